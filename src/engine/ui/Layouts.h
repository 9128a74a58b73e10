#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/Node.h"

namespace ui {

// Lines its shown children up, each at its own size, and gathers them at one of its anchors.
class Stack final : public Node {
public:
    enum class Flow { Row, Column };

    Stack(Flow flow, float spacing, Vec2 gravity = Anchor::Center)
        : _flow(flow), _spacing(spacing), _gravity(gravity) {}

    void SetFlow(Flow flow, float spacing) {
        _flow = flow;
        _spacing = spacing;
    }

private:
    void Arrange() override;

    Flow _flow;
    float _spacing;
    Vec2 _gravity;
};

// Fills rows of equal cells from the top left.
class Grid final : public Node {
public:
    Grid(int columns, Vec2 cell, Vec2 spacing)
        : _columns(columns), _cell(cell), _spacing(spacing) {}

private:
    void Arrange() override;

    int _columns;
    Vec2 _cell;
    Vec2 _spacing;
};

// A slim bar along the edge of a scroll view, whose thumb shows how much of the content is in sight
// and where.
struct ScrollBarStyle {
    Color Track;
    Color Thumb;
    float Width = 10;
    // From the view's edge.
    float Inset = 6;
};

// A window onto content larger than itself, which a finger drags and flicks. It takes over a finger
// that starts to drag on anything inside it. With a bar, it shows that there is more to see.
class ScrollView final : public Node {
public:
    // The content scrolls as far as the children of its children reach.
    explicit ScrollView(Stack::Flow flow, std::optional<ScrollBarStyle> bar = std::nullopt);

    Node& Content() const { return _content; }
    // Carries a flick on; called every tick.
    void Glide();
    // Back to the beginning of the content, as when new content comes in.
    void ScrollToStart() { _content.SetOffset(_home); }
    // Some of the content lies beyond its edges.
    bool Overflows() const { return Hidden() > 0.5f; }
    bool ShowsBar() const { return _bar && Overflows(); }
    // Across, or else down.
    bool IsRow() const { return _onwards.x != 0; }

private:
    // Content that has shrunk since it was scrolled comes back within reach.
    void Arrange() override { ScrollBy(0); }
    void PaintOver(Painter& painter) const override;
    // How far the content reaches past its far edge when it is not scrolled.
    float Hidden() const;
    float Scrolled() const;

    void OnFingerDown(const Touch& touch) override;
    void OnFingerDrag(const Touch& touch) override;
    void OnFingerUp(const Touch&) override { _isHeld = false; }
    void OnFingerLost(const Touch&) override { _isHeld = false; }
    void ScrollBy(float distance);
    float ContentLength() const;

    Node& _content;
    std::optional<ScrollBarStyle> _bar;
    // Where the content stands when it is not scrolled.
    Vec2 _home{0};
    // The way the content moves to show more of itself.
    Vec2 _onwards;
    Vec2 _lastTouch{0};
    float _speed = 0;
    bool _isHeld = false;
};

}  // namespace ui
