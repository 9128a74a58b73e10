#pragma once

#include "engine/ui/Node.h"

// Room that a window keeps in its header for the money and gems. They stand there, side by side,
// while it is the window on top, so that they never lie over its frame or its title.
class CounterDock final : public ui::Node {
public:
    // One counter: its icon, its number and its "+" button.
    static constexpr Vec2 CounterSize{352, 96};
    static constexpr float Spacing = 16;
    static constexpr Vec2 Room{2 * CounterSize.x + Spacing, CounterSize.y};

    // With its top left corner at `corner` from the top left of `parent`.
    static CounterDock& Build(ui::Node& parent, Vec2 corner);
    // The dock of the topmost window that shows one, if any does.
    static const CounterDock* OnTop();
};
