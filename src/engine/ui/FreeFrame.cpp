/*
 * Finds the part of the screen that controls leave free. A walk down the node tree gathers the
 * rectangles that fingers aim at, and FreeFrame cuts them off the screen one after another. Each
 * cut is chosen for one control alone, so their order can change the result.
 */
#include "engine/ui/FreeFrame.h"

#include <algorithm>
#include <array>

#include "engine/ui/Controls.h"

namespace ui {

namespace {

bool IsSeen(const Node& node) {
    const auto* graphic = dynamic_cast<const Graphic*>(&node);
    return node.IsVisible() && (!graphic || graphic->Alpha() > 0);
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

// With the labels and badges that stand beside it.
Rect Carried(const Node& node) {
    Rect area = node.ScreenRect();
    for (const Node* child : node.ShownChildren()) {
        if (IsSeen(*child)) {
            area = Union(area, Carried(*child));
        }
    }
    return area;
}

void CollectControls(const Node& node, std::vector<Rect>& areas) {
    if (!IsSeen(node)) {
        return;
    }
    if (node.CatchesTouches) {
        const auto* touchArea = dynamic_cast<const TouchArea*>(&node);
        if (!touchArea) {
            areas.push_back(Carried(node));
        } else if (touchArea->Face && IsSeen(*touchArea->Face)) {
            areas.push_back(touchArea->Face->ScreenRect());
        }
        // The walk stops at a control: a button's rectangle already spans its seen children, and a
        // touch area counts by its face alone.
        return;
    }
    for (const Node* child : node.ShownChildren()) {
        CollectControls(*child, areas);
    }
}

float AreaOf(const Rect& rect) {
    // Without the test, a rectangle inverted both ways, say -10 by -20, would count as 200.
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

}  // namespace

std::vector<Rect> ControlAreas(const Node& root) {
    std::vector<Rect> areas;
    CollectControls(root, areas);
    return areas;
}

Rect FreeFrame(Rect screen, std::span<const Rect> controls, float margin) {
    Rect frame = screen;
    for (const Rect& control : controls) {
        const Rect kept{control.Min - margin, control.Max + margin};
        if (frame.Within(kept).IsEmpty()) {
            continue;
        }
        // The frame to the right of it, to its left, above it and below it.
        const std::array<Rect, 4> cuts{
            Rect{{kept.Max.x, frame.Min.y}, frame.Max}, Rect{frame.Min, {kept.Min.x, frame.Max.y}},
            Rect{{frame.Min.x, kept.Max.y}, frame.Max}, Rect{frame.Min, {frame.Max.x, kept.Min.y}}};
        // On a screen of 1000 by 500, with a margin of 10 and a control from 0,0 to 90,90, the
        // right leaves 450000, above leaves 400000 and the others nothing, so the right is kept.
        frame = *std::ranges::max_element(cuts, {}, AreaOf);
    }
    return frame;
}

}  // namespace ui
