#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/Enum.h"

// What kind of thing an object is to cameras, rays and triggers.
NAMED_ENUM(Layer, Default, Ground, Character, Item, Interactive, Zone, Overlay, Preview);

class LayerMask {
public:
    constexpr LayerMask() = default;

    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            Add(layer);
        }
    }

    constexpr void Add(Layer layer) { _bits |= 1u << IndexOf(layer); }
    constexpr bool Has(Layer layer) const { return (_bits >> IndexOf(layer) & 1) != 0; }

private:
    uint32_t _bits = 0;
};

namespace Layers {
// What does not move out of the way.
inline constexpr LayerMask Solid{Layer::Default, Layer::Ground};
// What the main camera shows.
inline constexpr LayerMask Visible{Layer::Default, Layer::Ground, Layer::Character, Layer::Item,
                                   Layer::Interactive};
}  // namespace Layers

class JsonIn;

// A list of layer names.
bool Read(const JsonIn& in, LayerMask& value);
