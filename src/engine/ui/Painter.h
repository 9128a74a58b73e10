#pragma once

#include <variant>

#include "engine/render/Camera.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Node.h"

struct Model;

namespace ui {

// A model's icon, or what a camera draws.
using Sprite = std::variant<std::monostate, const Model*, std::shared_ptr<const RenderTexture>>;

struct RoundedBox {
    Rect Area;
    float Radius = 0;
    Color Top;
    Color Bottom;
    float Border = 0;
    Color BorderColor;
    // The width over which its edge fades.
    float Blur = 0;
};

// What nodes draw with, in their own coordinates. The renderer supplies the strokes.
class Painter {
public:
    virtual ~Painter() = default;

    // The node and everything in it.
    void PaintTree(const Node& node);

    virtual void Box(const RoundedBox& box) = 0;
    virtual void Text(const TextLayout& layout, const TextStyle& style) = 0;
    virtual void Picture(const Sprite& sprite, const Rect& area, Color tint) = 0;

protected:
    // What holds for the node being painted.
    struct State {
        Mat3 ToScreen{1};
        Rect Clip{Vec2(-1e6f), Vec2(1e6f)};
        float Opacity = 1;
    };

    const State& Current() const { return _state; }

private:
    State _state;
};

}  // namespace ui
