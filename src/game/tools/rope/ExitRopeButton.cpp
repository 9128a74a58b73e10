/*
 * Offers a button while a rope exists and no mini game is open, and raises an event when it is
 * pressed; four events feed two flags, and `Set` decides from both.
 */
#include "game/tools/rope/ExitRopeButton.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "game/events/Foundation.h"
#include "game/events/Tools.h"
#include "game/widgets/Pieces.h"

void ExitRopeButton::Build(ui::Node& hud) {
    auto& group = hud.Put<ui::Group>("", ui::At(ui::Anchor::BottomRight, {-36, 545}, {270, 108}));
    group.SetPresent(false);
    auto& exit = group.Attach<ExitRopeButton>();
    exit._canvasGroup = group;
    exit._button =
        group.Put<ui::Button>("ExitRopeButton._button", ui::Fill(), Theme::Key(Theme::Green));
    Pieces::Pictogram(*exit._button, ui::At(ui::Anchor::Left, {24, 5}, Vec2(44)), Glyph::Up);
    exit._button->Put<ui::Text>("", ui::At(ui::Anchor::Right, {-18, 5}, {178, 76}),
                                Theme::Outlined.Sized(40), Localize("ExitRopeButton"));
}

void ExitRopeButton::OnEnable() {
    Listen(_button->OnClick, [] {
        events::ExitRopeButton::OnExitRopeButtonClicked.Raise();
        ClickFeedback();
    });
    Listen(events::RopeGenerator::OnCreateRope, [this] { Set(_hasRope, true); });
    Listen(events::RopeGenerator::OnDeleteRope, [this] { Set(_hasRope, false); });
    Listen(events::MiniGame::OnStartMiniGame, [this] { Set(_isStationOpen, true); });
    Listen(events::MiniGame::OnExitMiniGame, [this] { Set(_isStationOpen, false); });
}

// Takes the flag by reference so that one method serves both. A rope made while a station is open
// sets `_hasRope`, but the button stays hidden until the station closes.
void ExitRopeButton::Set(bool& condition, bool value) {
    condition = value;
    const bool isShown = _hasRope && !_isStationOpen;
    // Input changes at once, ahead of the fade, so a button that is fading out takes no press.
    _canvasGroup->SetTakesInput(isShown);
    Tween::Fade(*this, *_canvasGroup, isShown ? 1 : 0, 0.2f);
}
