#pragma once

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

// A window onto content larger than itself, which a finger drags and flicks. It takes over a finger
// that starts to drag on anything inside it.
class ScrollView final : public Node {
public:
    // The content scrolls as far as the children of its children reach.
    explicit ScrollView(Stack::Flow flow);

    Node& Content() const { return _content; }
    // Carries a flick on; called every tick.
    void Glide();

private:
    void OnFingerDown(const Touch& touch) override;
    void OnFingerDrag(const Touch& touch) override;
    void OnFingerUp(const Touch&) override { _isHeld = false; }
    void OnFingerLost(const Touch&) override { _isHeld = false; }
    void ScrollBy(float distance);
    float ContentLength() const;

    Node& _content;
    // The way the content moves to show more of itself.
    Vec2 _onwards;
    Vec2 _lastTouch{0};
    float _speed = 0;
    bool _isHeld = false;
};

}  // namespace ui
