#include "engine/ui/Node.h"

#include "engine/ui/Screen.h"

namespace ui {

void Node::Place(const Placement& placement) {
    _anchorMin = placement.AnchorMin;
    _anchorMax = placement.AnchorMax;
    _extraSize = placement.Size;
    SetOffset(placement.Position);
}

Vec2 Node::Size() const {
    const Node* parent = ParentNode();
    if (!parent) {
        return Screen::Get().Size();
    }
    return _anchorMin == _anchorMax ? _extraSize
                                    : parent->Size() * (_anchorMax - _anchorMin) + _extraSize;
}

Mat3 Node::ToScreen() const {
    const Node* parent = ParentNode();
    Vec2 center = Size() / 2.0f;
    if (parent) {
        const Vec2 anchor = (_anchorMin + _anchorMax) / 2.0f - 0.5f;
        center = (parent->Size() - _extraSize) * anchor + Offset();
    }
    const Vec3 right = LocalRotation() * Axis::Right;
    const Mat3 local{Vec3(right.x, right.y, 0) * LocalScale().x,
                     Vec3(-right.y, right.x, 0) * LocalScale().y, Vec3(center, 1)};
    return parent ? parent->ToScreen() * local : local;
}

Rect Node::ScreenRect() const {
    const Mat3 matrix = ToScreen();
    const Vec2 half = Size() / 2.0f;
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {Vec2(matrix[2]) - reach, Vec2(matrix[2]) + reach};
}

bool Node::IsShownSelf() const {
    return _isShown && IsActive();
}

bool Node::IsVisible() const {
    return IsShownSelf() && Opacity() > 0 && (!ParentNode() || ParentNode()->IsVisible());
}

bool Node::IsInteractable() const {
    return AcceptsInput() && (!ParentNode() || ParentNode()->IsInteractable());
}

std::vector<Node*> Node::ShownChildren() const {
    std::vector<Node*> shown;
    for (const auto& child : Children()) {
        auto* node = dynamic_cast<Node*>(child.get());
        if (node && node->IsShownSelf()) {
            shown.push_back(node);
        }
    }
    return shown;
}

Canvas::Canvas(int order) : _order(order) {
    Screen::Get().Add(*this);
}

Canvas::~Canvas() {
    Screen::Get().Remove(*this);
}

}  // namespace ui
