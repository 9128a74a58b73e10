#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "game/common/PlayerTypes.h"
#include "game/widgets/Theme.h"

// The small pieces that windows and the HUD are put together from. Each adds itself to `parent`.
namespace Pieces {

// A thick button with a word on it.
ui::Button& TextButton(ui::Node& parent, std::string name, const ui::Placement& place, Color color,
                       std::string caption);
// The word on such a button, or on any node whose first text is its word.
ui::Text& Caption(ui::Node& button);
// Moves a text button's caption clear of a sign at its left edge, `room` units wide, or back.
void KeepCaptionClear(ui::Text& caption, float room);
// A round button with a pictogram on it.
ui::Button& GlyphButton(ui::Node& parent, std::string name, const ui::Placement& place, Color color,
                        const char* glyph);
ui::Text& Pictogram(ui::Node& parent, const ui::Placement& place, const char* glyph,
                    const TextStyle& style = Theme::Outlined);
ui::Image& Icon(ui::Node& parent, const ui::Placement& place, std::string_view model);

// A list that a finger scrolls, with the bar that shows when it goes on.
ui::ScrollView& ScrollList(ui::Node& parent, std::string name, const ui::Placement& place,
                           ui::Stack::Flow flow);

// A trough that fills the parent. Returns the part that fills up, which starts `iconRoom` to the
// right, clear of an icon that stands over the trough's left end.
ui::Panel& Bar(ui::Node& parent, std::string fillerName, Color color, float iconRoom = 0);
// How far a HUD bar's icon reaches over its left end.
constexpr float BarIconRoom = 30;

// The round button that offers a bar without limit, standing just past the bar's right end.
ui::Button& BarEndButton(ui::Node& bar, std::string name);

// Covers the whole parent and keeps fingers from what is behind it.
ui::Panel& Backdrop(ui::Node& parent, const ui::PanelStyle& style);

// A glint for a button that clips what it holds, hidden until it is swept.
ui::Panel& Shine(ui::Button& button);
// Moves the glint by one tick: `effect` runs from -0.25 before the button to 1 past it, and
// starts again.
void SweepShine(ui::Node& shine, const ui::Node& button, float& effect, float speed);

}  // namespace Pieces

// How a pressed button answers: it swells, the device ticks, and it clicks.
void PressFeedback(Component& owner, ui::Node& button, float punch = 0.1f,
                   TapticTypes taptic = TapticTypes::Light);
// The same without the swell.
void ClickFeedback(TapticTypes taptic = TapticTypes::Light);
