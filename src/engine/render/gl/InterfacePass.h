#pragma once

#include <functional>

#include "engine/render/gl/IconAtlas.h"
#include "engine/render/gl/QuadBatch.h"

namespace gl {

// Draws the canvases.
class InterfacePass final : private ui::Painter {
public:
    using TextureFinder =
        std::function<const Texture&(const std::shared_ptr<const RenderTexture>&)>;

    InterfacePass(Device& device, GlyphAtlas& glyphs, TextureFinder findTexture)
        : _device(device), _quads(glyphs), _findTexture(std::move(findTexture)) {}

    // Comes first in a frame, since it may have to draw new icons.
    void Gather();
    void Draw();

private:
    void Box(const ui::RoundedBox& box) override { Batch().AddBox(box); }
    void Text(const TextLayout& layout, const TextStyle& style) override {
        Batch().AddText(layout, style);
    }
    void Picture(const ui::Sprite& sprite, const ui::Rect& area, Color tint) override;

    // The batch, set up for the node being painted.
    QuadBatch& Batch();

    Device& _device;
    QuadBatch _quads;
    IconAtlas _icons;
    TextureFinder _findTexture;
};

}  // namespace gl
