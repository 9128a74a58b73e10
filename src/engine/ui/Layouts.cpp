/*
 * Places the children of rows, columns and grids, and scrolls content by moving its offset. A
 * scroll view keeps its position nowhere but in that offset: it is read back as the distance from
 * `_home` along `_onwards`, and every change made through ScrollBy() is clamped to what is hidden.
 * Drags set the speed, and Glide() wears it down and carries it on after the finger lifts.
 */
#include "engine/ui/Layouts.h"

#include "engine/ui/Painter.h"
#include "engine/ui/Screen.h"

namespace ui {

void Stack::Arrange() {
    const int axis = _flow == Flow::Row ? 0 : 1;
    std::vector<Node*> children = ShownChildren();
    // A column reads from the top, which is the far end of y.
    if (_flow == Flow::Column) {
        std::reverse(children.begin(), children.end());
    }
    // Starts one spacing short to cancel the one added after the last child: three children of 100
    // with a spacing of 10 come to -10 + 3 * 110 = 320.
    float length = -_spacing;
    for (const Node* child : children) {
        length += child->Size()[axis] + _spacing;
    }
    // Gravity shares out the room left over: 320 in a stack of 500 starts at 0, 90 or 180 for a
    // gravity of 0, 0.5 or 1.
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
        // In three columns, child 4 falls in column 1 of row 1. The row is negated because y is up
        // and rows run downwards.
        child->Place(At(Anchor::TopLeft,
                        Vec2(number % _columns, -(number / _columns)) * (_cell + _spacing), _cell));
        ++number;
    }
}

ScrollView::ScrollView(Stack::Flow flow, std::optional<ScrollBarStyle> bar)
    : _content(Put("", Fill())),
      _bar(bar),
      _onwards(flow == Stack::Flow::Row ? Vec2(-1, 0) : Vec2(0, 1)) {
    CatchesTouches = true;
    Clips = true;
    // The content keeps clear of the bar, along the bottom of a row or down the right of a column.
    if (_bar) {
        const float gutter = _bar->Width + 2 * _bar->Inset;
        const Vec2 across = IsRow() ? Vec2(0, 1) : Vec2(-1, 0);
        // A bar 10 wide with an inset of 6 needs a gutter of 22. In a column the content becomes
        // 22 narrower and its centre moves 11 to the left, so its left edge stays where it was.
        _home = across * gutter / 2.0f;
        _content.Place({Anchor::BottomLeft, Anchor::TopRight, _home, -glm::abs(across) * gutter});
    }
}

void ScrollView::OnFingerDown(const Touch& touch) {
    _isHeld = true;
    _speed = 0;
    _lastTouch = touch.Position;
    Screen::Get().KeepGliding(*this);
}

void ScrollView::OnFingerDrag(const Touch& touch) {
    // The exchange yields the previous position while storing the new one. Projecting on
    // `_onwards` makes the speed positive towards the end of the content, and drops movement
    // across it.
    _speed = glm::dot(touch.Position - std::exchange(_lastTouch, touch.Position), _onwards);
    ScrollBy(_speed);
}

void ScrollView::Glide() {
    // Under a finger at rest the speed fades fast, to about a sixth in five ticks, so pausing
    // before lifting does not send the content flying.
    _speed *= _isHeld ? 0.7f : 0.93f;
    // While the finger is down, OnFingerDrag() has already moved the content, and moving it here
    // too would count the drag twice.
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
            // Both rectangles move with the content, so the scrolled distance cancels out of the
            // length.
            length = std::max(
                length, _onwards.x < 0 ? rect.Max.x - content.Min.x : content.Max.y - rect.Min.y);
        }
    }
    return length;
}

float ScrollView::Scrolled() const {
    return glm::dot(_content.Offset() - _home, _onwards);
}

float ScrollView::Hidden() const {
    return std::max(ContentLength() - std::abs(glm::dot(Size(), _onwards)), 0.0f);
}

void ScrollView::ScrollBy(float distance) {
    _content.SetOffset(_home + _onwards * std::clamp(Scrolled() + distance, 0.0f, Hidden()));
}

// Along the bottom of a row, down the right of a column; the thumb runs the way the content does.
void ScrollView::PaintOver(Painter& painter) const {
    if (!ShowsBar()) {
        return;
    }
    const bool isRow = IsRow();
    const int along = isRow ? 0 : 1;
    const Vec2 half = Size() / 2.0f;
    Rect track{-half + _bar->Inset, half - _bar->Inset};
    if (isRow) {
        track.Max.y = track.Min.y + _bar->Width;
    } else {
        track.Min.x = track.Max.x - _bar->Width;
    }
    const float shown = std::abs(glm::dot(Size(), _onwards));
    const float whole = shown + Hidden();
    const float length = track.Size()[along];
    // A view of 600 over content of 900 gets a thumb two thirds as long as its track, and never
    // less than three bar widths.
    const float thumbLength = std::max(length * shown / whole, _bar->Width * 3);
    // ShowsBar() has made sure that Hidden() is above 0.5, so this does not divide by zero.
    const float travelled = Scrolled() / Hidden();
    Rect thumb = track;
    if (isRow) {
        thumb.Min.x = track.Min.x + (length - thumbLength) * travelled;
        thumb.Max.x = thumb.Min.x + thumbLength;
    } else {
        thumb.Max.y = track.Max.y - (length - thumbLength) * travelled;
        thumb.Min.y = thumb.Max.y - thumbLength;
    }
    const float radius = _bar->Width / 2;
    painter.Box({.Area = track, .Radius = radius, .Top = _bar->Track, .Bottom = _bar->Track});
    painter.Box({.Area = thumb, .Radius = radius, .Top = _bar->Thumb, .Bottom = _bar->Thumb});
}

}  // namespace ui
