#pragma once

#include <optional>

#include "engine/ui/Node.h"

namespace ui {

// A named node as somebody outside the game sees it.
struct Widget {
    // With "#0", "#1" and so on where several share a name.
    std::string Name;
    Node* Source = nullptr;
    // The part of it that is seen: a scroll view or a mask may cut some of it away.
    Rect Area;
    Rect Whole;
    // Its own text and that of the unnamed nodes in it.
    std::string Text;
    bool IsInteractable = false;
    bool Overflows = false;
    // The height of an em of its smallest text, or 0 when it has none.
    float TextSize = 0;
};

// In the order they are drawn.
std::vector<Widget> VisibleWidgets();
std::optional<Widget> FindWidget(std::string_view name);
// A finger at its centre would land on it, or on something in it.
bool IsReachable(const Widget& widget);

}  // namespace ui
