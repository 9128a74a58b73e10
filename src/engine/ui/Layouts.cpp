#include "engine/ui/Layouts.h"

#include "engine/ui/Screen.h"

namespace ui {

void Stack::Arrange() {
    const int axis = _flow == Flow::Row ? 0 : 1;
    std::vector<Node*> children = ShownChildren();
    // A column reads from the top, which is the far end of y.
    if (_flow == Flow::Column) {
        std::reverse(children.begin(), children.end());
    }
    float length = -_spacing;
    for (const Node* child : children) {
        length += child->Size()[axis] + _spacing;
    }
    float start = (Size()[axis] - length) * _gravity[axis];
    for (Node* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner = (Size() - size) * _gravity;
        corner[axis] = start;
        child->Place(At(Anchor::BottomLeft, corner, size));
        start += size[axis] + _spacing;
    }
}

void Grid::Arrange() {
    int number = 0;
    for (Node* child : ShownChildren()) {
        child->Place(At(Anchor::TopLeft,
                        Vec2(number % _columns, -(number / _columns)) * (_cell + _spacing), _cell));
        ++number;
    }
}

ScrollView::ScrollView(Stack::Flow flow)
    : _content(Put("", Fill())), _onwards(flow == Stack::Flow::Row ? Vec2(-1, 0) : Vec2(0, 1)) {
    CatchesTouches = true;
    Clips = true;
}

void ScrollView::OnFingerDown(const Touch& touch) {
    _isHeld = true;
    _speed = 0;
    _lastTouch = touch.Position;
    Screen::Get().KeepGliding(*this);
}

void ScrollView::OnFingerDrag(const Touch& touch) {
    _speed = glm::dot(touch.Position - std::exchange(_lastTouch, touch.Position), _onwards);
    ScrollBy(_speed);
}

void ScrollView::Glide() {
    _speed *= _isHeld ? 0.7f : 0.93f;
    if (!_isHeld && std::abs(_speed) > 0.2f) {
        ScrollBy(_speed);
    }
}

float ScrollView::ContentLength() const {
    const Rect content = _content.ScreenRect();
    float length = 0;
    for (const Node* layout : _content.ShownChildren()) {
        for (const Node* item : layout->ShownChildren()) {
            const Rect rect = item->ScreenRect();
            length = std::max(
                length, _onwards.x < 0 ? rect.Max.x - content.Min.x : content.Max.y - rect.Min.y);
        }
    }
    return length;
}

void ScrollView::ScrollBy(float distance) {
    const float hidden = std::max(ContentLength() - std::abs(glm::dot(Size(), _onwards)), 0.0f);
    _content.SetOffset(_onwards *
                       std::clamp(glm::dot(_content.Offset(), _onwards) + distance, 0.0f, hidden));
}

}  // namespace ui
