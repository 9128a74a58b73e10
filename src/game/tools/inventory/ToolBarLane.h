#pragma once

#include "engine/ui/Node.h"
#include "engine/ui/Screen.h"

// Where the tool bars lie: along the bottom between the move stick and the jump button, or above
// the jump button when the screen is too narrow for the tool bar there.
namespace ToolBarLane {

inline constexpr float ButtonSize = 96;
inline constexpr float Spacing = 6;
inline constexpr float Margin = 8;
// What the move stick and the jump button take of the bottom, and the mode buttons above them.
inline constexpr float LeftClearance = 360;
inline constexpr float RightClearance = 500;
inline constexpr float ModeButtonsClearance = 492;
inline constexpr float BigButtonClearance = 330;
inline constexpr float EdgeClearance = 16;
inline constexpr float Bottom = 14;
inline constexpr float AboveJumpButton = 206;
inline constexpr float RowHeight = ButtonSize + 2 * Margin + 28;

inline float WidthOf(int buttons) {
    return buttons * ButtonSize + std::max(buttons - 1, 0) * Spacing + 2 * Margin;
}

struct Span {
    float Left = 0;
    float Right = 0;
};

// Where a bar of that width lies across the screen in its row.
inline Span SpanOf(float width, int row, bool isLifted) {
    const float screen = ui::Screen::Get().Size().x;
    const float lane = screen - LeftClearance - RightClearance;
    const float farthestRight =
        isLifted ? screen - (row == 0 ? BigButtonClearance : ModeButtonsClearance) : screen;
    const float right = std::min(LeftClearance + (lane + width) / 2, farthestRight);
    return {std::max(right - width, row == 0 ? LeftClearance : EdgeClearance), right};
}

// The top of what a layer above claims of the bottom of the screen under the tool bar, an
// advertising banner say; 0 when nothing is claimed there.
inline float ClaimedFloor(const ui::Node& bar, Span toolBar) {
    float floor = 0;
    for (const ui::Rect& claim : ui::Screen::Get().ClaimedOver(bar)) {
        if (claim.Min.y <= Bottom && claim.Min.x < toolBar.Right && claim.Max.x > toolBar.Left) {
            floor = std::max(floor, claim.Max.y);
        }
    }
    return floor;
}

// `row` 0 is the tool bar, 1 the bar of models above it; both rise together, above whatever is
// claimed below the tool bar too. Risen, the tool bar keeps clear of the move stick and the big
// button, and the bar above it of the mode buttons.
inline void Place(ui::Node& bar, float width, int row, float toolBarWidth) {
    const float screen = ui::Screen::Get().Size().x;
    const bool isLifted = toolBarWidth > screen - LeftClearance - RightClearance;
    const float floor =
        isLifted ? AboveJumpButton : Bottom + ClaimedFloor(bar, SpanOf(toolBarWidth, 0, false));
    const float bottom = floor + row * RowHeight;
    const auto [left, right] = SpanOf(width, row, isLifted);
    bar.SetSize({width, bar.Size().y});
    bar.SetOffset({left + width / 2 - screen / 2, bottom});
}

}  // namespace ToolBarLane
