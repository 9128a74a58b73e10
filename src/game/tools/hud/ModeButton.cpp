/*
 * Builds the mode buttons and keeps the on/off state they share. A press goes through Switch,
 * which records the state, redraws and raises the button's own event, while Adopt does the same
 * without the event. Derived classes say when a button is available or can be pressed, and
 * UpdateView combines that with the station and tutorial flags.
 */
#include "game/tools/hud/ModeButton.h"

#include "engine/assets/Localization.h"
#include "engine/core/Lifecycle.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Progression.h"
#include "game/events/Shell.h"
#include "game/events/Tools.h"
#include "game/tools/hud/ModeButtons.h"
#include "game/tools/stamina/StaminaUI.h"
#include "game/widgets/Pieces.h"

// Slots run leftwards in steps of 152, so slot 2 sits at -354 and neighbours of width 124 have 28
// between them.
template <class Button>
ui::Node& ModeButton::Build(ui::Node& hud, const std::string& name, int slot, const char* glyph,
                            const char* labelKey) {
    auto& group =
        hud.Put<ui::Group>("", ui::At(ui::Anchor::BottomRight, {-50 - slot * 152, 360}, Vec2(124)));
    ModeButton& mode = group.Attach<Button>();
    mode._canvasGroup = group;
    mode._button =
        Pieces::GlyphButton(group, name + "._button", ui::Centered(Vec2(124)), Theme::Sand, glyph);
    mode._button->Put<ui::Text>("", ui::At(ui::Anchor::Bottom, {0, -24}, {146, 36}),
                                Theme::Outlined.Sized(28), Localize(labelKey));
    return group;
}

void ModeButton::BuildAll(ui::Node& hud) {
    // The first two never show together.
    Build<AutoDiggingButton>(hud, "AutoDiggingButton", 0, Glyph::Repeat, "AutoDigButton");
    Build<ActivateModeButton>(hud, "ActivateModeButton", 0, Glyph::Power, "ActivateOnOffButton");
    StaminaUI::BuildRadarBar(
        Build<RadarModeButton>(hud, "RadarModeButton", 1, Glyph::Radar, "ActivateOnOffButton"));
    Build<HatLightModeButton>(hud, "HatLightModeButton", 2, Glyph::Lamp, "ActivateOnOffButton");
}

void ModeButton::OnEnable() {
    // Makes a listener that stores a fixed value in one flag and redraws. The flag is held by
    // reference, so it must be a member and not a local variable.
    const auto set = [this](bool& flag, bool value) {
        return [this, &flag, value] {
            flag = value;
            UpdateView();
        };
    };
    Listen(events::MiniGame::OnStartMiniGame, set(_isStationOpen, true));
    Listen(events::MiniGame::OnExitMiniGame, set(_isStationOpen, false));
    Listen(events::Tutorial::OnStartTutorial, set(_isTutorialActive, true));
    Listen(events::Tutorial::OnFinishTutorial, set(_isTutorialActive, false));
    // The press is felt even when it can't switch anything.
    Listen(_button->OnClick, [this] {
        PressFeedback(*this, *_button);
        if (CanBePressed()) {
            Switch(!_onOffStatus);
        }
    });
    UpdateView();
}

// Derived classes choose this by calling it from OnEnable. A button that is already off raises
// nothing, and nothing here turns one back on when the interruption ends.
void ModeButton::SwitchOffWhenInterrupted() {
    const auto switchOff = [this] {
        if (_onOffStatus) {
            Switch(false);
        }
    };
    Listen(events::RopeMiniGame::OnStartRope, switchOff);
    Listen(events::AdsSystem::OnShowInterstitial, switchOff);
    Listen(events::PauseUI::OnEnterPauseUI, switchOff);
    Listen(events::Application::OnFocusChanged, [switchOff](bool hasFocus) {
        if (!hasFocus) {
            switchOff();
        }
    });
}

void ModeButton::Switch(bool isOn) {
    // The new state is in place before the event goes out, so a listener that leads back to this
    // button finds it up to date.
    Adopt(isOn);
    _onStatusChanged.Raise(isOn);
}

void ModeButton::Adopt(bool isOn) {
    _onOffStatus = isOn;
    UpdateView();
}

// Nothing polls the conditions, so a change in what IsAvailable or CanBePressed reads shows when
// this is next called.
void ModeButton::UpdateView() {
    _canvasGroup->SetPresent(IsAvailable() && !_isStationOpen && !_isTutorialActive);
    _button->Style = Theme::Key(_onOffStatus ? Theme::Green : Theme::Sand, Theme::Round);
    // A press would change nothing, so it looks as a disabled button does.
    _button->SetTint(Colors::White.Shaded(CanBePressed() ? 1 : ui::Button::DisabledShade));
}
