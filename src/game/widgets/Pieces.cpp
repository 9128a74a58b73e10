/*
 * Puts styled nodes under a parent, which owns them, and returns the node that the caller goes on
 * to change. What stands on a thick button is shifted by 5 units to sit in the middle of its face.
 * The glint takes two calls: Shine makes it, and SweepShine moves it by a phase that the caller
 * keeps between ticks.
 */
#include "game/widgets/Pieces.h"

#include "engine/animation/Tween.h"
#include "engine/core/Ensure.h"
#include "engine/model/Model.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/sound/SoundSystem.h"

namespace {

// The middle of a thick button's face is above the middle of the button.
const Vec2 OnFace{0, 5};
constexpr Vec2 CaptionMargin{22, 16};

// Within the face, past `room` units at the left.
ui::Placement CaptionPlace(float room) {
    // Half the room goes to the margins and half to the shift, so only the left edge moves: a room
    // of 40 gives margins of 42 shifted by 20, which is 62 at the left and still 22 at the right.
    return ui::Fill(CaptionMargin + Vec2(room / 2, 0), OnFace + Vec2(room / 2, 0));
}

}  // namespace

ui::Button& Pieces::TextButton(ui::Node& parent, std::string name, const ui::Placement& place,
                               Color color, std::string caption) {
    auto& button = parent.Put<ui::Button>(std::move(name), place, Theme::Key(color));
    const TextStyle& style = color == Theme::Sand ? Theme::Ink : Theme::Outlined;
    // The letters are sized from the placement, not from the finished button, so `place` must
    // carry a real height rather than stretch with the parent.
    button.Put<ui::Text>("", CaptionPlace(0), style.Sized(place.Size.y * 0.42f),
                         std::move(caption));
    return button;
}

void Pieces::KeepCaptionClear(ui::Text& caption, float room) {
    // Placed afresh from `room` alone, so repeated calls do not add up and 0 restores the first
    // place.
    caption.Place(CaptionPlace(room));
}

ui::Button& Pieces::GlyphButton(ui::Node& parent, std::string name, const ui::Placement& place,
                                Color color, const char* glyph) {
    auto& button = parent.Put<ui::Button>(std::move(name), place, Theme::Key(color, Theme::Round));
    Pictogram(button, ui::Centered(button.Size() * 0.48f, OnFace), glyph,
              color == Theme::Sand ? Theme::Ink : Theme::Outlined);
    return button;
}

ui::Text& Pieces::Caption(ui::Node& button) {
    // Only direct children are searched, and the first text wins. A pictogram is a text too, so a
    // sign must be put on after the caption.
    for (const auto& child : button.Children()) {
        if (auto* text = dynamic_cast<ui::Text*>(child.get())) {
            return *text;
        }
    }
    Abort("a text button has its caption");
}

ui::Text& Pieces::Pictogram(ui::Node& parent, const ui::Placement& place, const char* glyph,
                            const TextStyle& style) {
    return parent.Put<ui::Text>("", place, style.Sized(place.Size.y), glyph);
}

ui::Image& Pieces::Icon(ui::Node& parent, const ui::Placement& place, std::string_view model) {
    return parent.Put<ui::Image>("", place, &Model::Named(model));
}

ui::ScrollView& Pieces::ScrollList(ui::Node& parent, std::string name, const ui::Placement& place,
                                   ui::Stack::Flow flow) {
    return parent.Put<ui::ScrollView>(std::move(name), place, flow, Theme::ScrollBar);
}

ui::Panel& Pieces::Bar(ui::Node& parent, std::string fillerName, Color color, float iconRoom) {
    parent.Put<ui::Panel>("", ui::Fill(),
                          ui::PanelStyle{.Face = Theme::Cream,
                                         .Radius = Theme::Round,
                                         .Border = 5,
                                         .BorderColor = Theme::Brown,
                                         .Shadow = 8});
    // With an icon room of 30 the side margins are 25 and the shift is 15, so the trough starts at
    // 40 and ends 10 short of the right. The filler shares this placement to lie exactly over it.
    const ui::Placement trough = ui::Fill({10 + iconRoom / 2, 10}, {iconRoom / 2, 0});
    parent.Put<ui::Panel>("", trough, Theme::Flat(Color::Hex(0x6B4A32)));
    return parent.Put<ui::Panel>(std::move(fillerName), trough, Theme::Glossy(color));
}

ui::Button& Pieces::BarEndButton(ui::Node& bar, std::string name) {
    constexpr float Side = 96;
    // Clear of the wider invisible button that a bar may carry over itself.
    constexpr float Gap = 16;
    auto& button =
        bar.Put<ui::Button>(std::move(name), ui::At(ui::Anchor::Right, {Side + Gap, 0}, Vec2(Side)),
                            Theme::Key(Theme::Orange, Theme::Round));
    Icon(button, ui::Fill({16, 16}, {0, 5}), "icon_infinity");
    return button;
}

ui::Panel& Pieces::Backdrop(ui::Node& parent, const ui::PanelStyle& style) {
    // The negative margin takes it 4 units past the parent on each side, so that no strip is left
    // bare at the rim.
    auto& backdrop = parent.Put<ui::Panel>("", ui::Fill(-4), style);
    backdrop.CatchesTouches = true;
    return backdrop;
}

ui::Panel& Pieces::Shine(ui::Button& button) {
    button.Clips = true;
    const float height = button.Size().y;
    // Twice as tall as the button, so that it still spans the face when it leans; clipping cuts
    // off the rest.
    auto& shine =
        button.Put<ui::Panel>("", ui::At(ui::Anchor::Left, {0, 0}, {height * 0.6f, height * 2}),
                              Theme::Flat({1, 1, 1, 0.28f}, 0));
    shine.SetEuler({0, 0, -20});
    shine.SetShown(false);
    return shine;
}

void Pieces::SweepShine(ui::Node& shine, const ui::Node& button, float& effect, float speed) {
    // Stretches the phase from -0.25 to 1 over the button's width, so a phase of 0 is a fifth of
    // the way along. At a speed of 0.2 a whole sweep takes 1.25 / 0.2 = 6.25 seconds.
    shine.SetOffset({(effect + 0.25f) / 1.25f * button.Size().x, 0});
    effect += speed * Time::Delta(Clock::Real);
    if (effect >= 1) {
        effect = -0.25f;
    }
}

void PressFeedback(Component& owner, ui::Node& button, float punch, TapticTypes taptic) {
    Tween::Punch(owner, button, punch, 0.2f).OnReal();
    ClickFeedback(taptic);
}

void ClickFeedback(TapticTypes taptic) {
    VibrateSystem::TryToTaptic(taptic);
    SoundSystem::TryToClick();
}
