/*
 * Builds the pause menu and runs it from opening to closing. The pause event leads to Show, which
 * refreshes the controls from the settings and the save and stops game time. Hide undoes this, and
 * most handlers do nothing unless _isActive is set between the two. Leaving the game or asking for
 * help when stuck goes through the confirmation window, which blocks the menu until it is
 * answered. As game time stands still while the menu is open, its own timers and movements run on
 * the real clock.
 */
#include "game/shell/pause/PauseUI.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/core/Time.h"
#include "engine/ui/Layouts.h"
#include "game/events/Shell.h"
#include "game/foundation/Roles.h"
#include "game/foundation/Settings.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"
#include "game/shell/ShellSettings.h"
#include "game/shell/pause/ConfirmationWindow.h"
#include "game/shell/pause/FeedBackButton.h"
#include "game/shell/pause/LeaderboardButton.h"
#include "game/shell/pause/SwitchButton.h"
#include "game/widgets/Pieces.h"
#include "game/widgets/StepSlider.h"
#include "platform/Device.h"

namespace {

using namespace ui::Anchor;

// Real seconds between saving on exit and closing the game.
constexpr float ExitDelay = 1;
// After the menu has faded, and only then, may an ad follow it.
constexpr float InterstitialDelay = 1;
const Vec2 ColumnButton{350, 96};

// Decides both whether the row of web links is shown and whether OpenPage does anything.
bool HasWebHost() {
    return !Assets::Settings<ShellSettings>().WebHost.empty();
}

}  // namespace

void PauseUI::Build(Object& scene) {
    auto& canvas = scene.Add<ui::Canvas>(CanvasOrder::Menu);
    auto& menu = canvas.Attach<PauseUI>();
    menu._canvas = canvas;
    Pieces::Backdrop(canvas, Theme::Flat(Color::Hex(0x2A1A0E).WithAlpha(0.55f), 0));
    menu._menuGroup = canvas.Put<ui::Group>("", ui::Fill());
    auto& card = menu._menuGroup->Put<ui::Panel>("", ui::Centered({1320, 940}), Theme::Card);
    card.KeepsClear = true;
    menu.BuildMenu(card);
    menu._confirmationWindow = ConfirmationWindow::Build(canvas);
    canvas.SetAlpha(0);
    canvas.SetShown(false);
    // The resting places can be read only once BuildMenu has placed the buttons, and must be read
    // before ResetTabs, which moves the buttons back to them.
    menu._defaultSettingPos = menu._settingsButton->Offset();
    menu._defaultAboutPos = menu._aboutButton->Offset();
    menu.ResetTabs();
}

ui::Button& PauseUI::MenuButton(ui::Node& parent, std::string name, const ui::Placement& place,
                                Color color, const char* textKey) {
    return Pieces::TextButton(parent, std::move(name), place, color, Localize(textKey));
}

void PauseUI::BuildMenu(ui::Node& card) {
    card.Put<ui::Text>("PauseUI._pauseHeader", ui::At(Top, {0, -30}, {800, 84}),
                       Theme::Ink.Sized(60), Localize("Pause_Header"));
    _continueButtonShort =
        Pieces::GlyphButton(card, "PauseUI._continueButtonShort",
                            ui::At(TopRight, {-30, -26}, Vec2(100)), Theme::Red, Glyph::Close);
    _settingsButton =
        MenuButton(card, "PauseUI._settingsButton", ui::At(TopLeft, {44, -130}, ColumnButton),
                   Theme::Sand, "Pause_Settings");
    _aboutButton =
        MenuButton(card, "PauseUI._aboutButton", ui::At(TopLeft, {44, -236}, ColumnButton),
                   Theme::Sand, "Menu_Main_AboutGame");

    // Room for four buttons: 4 times 96 plus 3 gaps of 10 makes 414. There are five entries, but
    // the save button and its done message take turns. Another entry that can be shown along with
    // the rest would need a taller column.
    auto& column = card.Put<ui::Stack>("", ui::At(TopLeft, {44, -356}, {ColumnButton.x, 414}),
                                       ui::Stack::Flow::Column, 10, Top);
    _saveButton = MenuButton(column, "PauseUI._saveButton", ui::Centered(ColumnButton), Theme::Sand,
                             "Pause_Save");
    auto& saved = column.Put<ui::Panel>("PauseUI._saveDoneMessage", ui::Centered(ColumnButton),
                                        Theme::Flat(Theme::Sand, 32));
    Pieces::Pictogram(saved, ui::At(Left, {34, 0}, Vec2(40)), Glyph::Check,
                      Theme::Ink.Tinted(Theme::Green));
    saved.Put<ui::Text>("", ui::At(Right, {-24, 0}, {280, 60}), Theme::Ink.Sized(36),
                        Localize("Pause_SaveDone"));
    _saveDoneMessage = saved;
    _stuckButton = MenuButton(column, "PauseUI._stuckButton", ui::Centered(ColumnButton),
                              Theme::Sand, "Pause_ImStucked");
    _leaderboardButton = LeaderboardButton::Build(column, ui::Centered(ColumnButton));
    _removeAdsButton = MenuButton(column, "PauseUI._removeAdsButton", ui::Centered(ColumnButton),
                                  Theme::Orange, "Pause_RemoveAds");
    auto& gleam = _removeAdsButton->Put("", ui::Fill({10, 14}, {0, 5}));
    // Cuts the gleam off at the edges of this strip, so that it is unseen while it waits outside.
    gleam.Clips = true;
    _shine = gleam.Put<ui::Panel>("", ui::At(Left, {0, 0}, {44, 120}),
                                  Theme::Flat(Colors::White.WithAlpha(0.4f), 10));
    _shine->SetLocalEuler({0, 0, -20});
    _exitButton = MenuButton(card, "PauseUI._exitButton",
                             ui::At(BottomLeft, {44, 44}, ColumnButton), Theme::Red, "Pause_Exit");
    _continueButton =
        MenuButton(card, "PauseUI._continueButton", ui::At(BottomRight, {-44, 40}, {790, 112}),
                   Theme::Green, "Pause_Continue");
    ui::Text::ShareSize({&Pieces::Caption(*_settingsButton), &Pieces::Caption(*_aboutButton),
                         &Pieces::Caption(*_saveButton), &Pieces::Caption(*_stuckButton),
                         &Pieces::Caption(*_removeAdsButton), &Pieces::Caption(*_exitButton)});

    // The three pages lie on top of each other in this panel. SelectTab and ResetTabs keep just
    // one of them shown.
    auto& pages = card.Put<ui::Panel>("", ui::At(TopRight, {-44, -130}, {790, 640}),
                                      Theme::Flat(Theme::Sand, 32));
    _restWindow = pages.Put("", ui::Fill());
    Pieces::Pictogram(*_restWindow, ui::Centered(Vec2(150), {0, 70}), Glyph::Pause,
                      Theme::Ink.Tinted(Theme::Brown.WithAlpha(0.35f)));
    _restWindow->Put<ui::Text>("PauseUI._restText", ui::Centered({660, 120}, {0, -100}),
                               Theme::Ink.Sized(38), Localize("Pause_Rest"));
    _settingsWindow = pages.Put("", ui::Fill());
    BuildSettingsPage(*_settingsWindow);
    _aboutWindow = pages.Put("", ui::Fill());
    BuildAboutPage(*_aboutWindow);
}

void PauseUI::BuildSettingsPage(ui::Node& page) {
    const Vec2 row{350, 100};
    _soundSwitch = SwitchButton::Build(page, "PauseUI._soundSwitch",
                                       ui::At(TopLeft, {30, -28}, row), Localize("Settings_Sound"));
    _musicSwitch =
        SwitchButton::Build(page, "PauseUI._musicSwitch", ui::At(TopRight, {-30, -28}, row),
                            Localize("Settings_Music"));
    _vibrateSwitch =
        SwitchButton::Build(page, "PauseUI._vibrateSwitch", ui::At(TopLeft, {30, -146}, row),
                            Localize("Settings_Vibrate"));
    _joystickSwitch =
        SwitchButton::Build(page, "PauseUI._joystickSwitch", ui::At(TopRight, {-30, -146}, row),
                            Localize("Pause_DynamicJoystick"));

    page.Put<ui::Text>("PauseUI._sensivityText", ui::At(TopLeft, {40, -268}, {560, 52}),
                       Theme::Ink.Sized(36).Aligned(Align::Left), Localize("Settings_Sensivity"));
    _sensivityValueText =
        page.Put<ui::Text>("PauseUI._sensivityValueText", ui::At(TopRight, {-40, -268}, {120, 52}),
                           Theme::Ink.Sized(40).Aligned(Align::Right));
    // Sensitivity is chosen in whole levels from 1 up to the limit set in SettingsData.
    _slider = StepSlider::Build(page, "PauseUI._slider", ui::At(TopLeft, {30, -318}, {730, 100}),
                                {1, SettingsData::MaxSensivityLevel}, Theme::Green);

    page.Put<ui::Text>("PauseUI._qualityText", ui::At(TopLeft, {40, -438}, {690, 52}),
                       Theme::Ink.Sized(36).Aligned(Align::Left), Localize("Settings_Quality"));
    // The order is low, normal, high. ListenToSettings and UpdateQualityButtons use the value of a
    // QualityTypes as the index, so these lists and the enum must stay in step.
    const std::array<const char*, 3> keys{"Settings_QualityLow", "Settings_QualityNormal",
                                          "Settings_QualityHigh"};
    const std::array<const char*, 3> names{
        "PauseUI._lowQualityButton", "PauseUI._mediumQualityButton", "PauseUI._highQualityButton"};
    for (size_t level = 0; level < keys.size(); ++level) {
        // The buttons start at 30, 280 and 530. Each is 230 wide, so the gaps are 20 and the last
        // ends at 760, which leaves the same margin of 30 on the right of the 790 page.
        const float x = 30 + static_cast<float>(level) * 250;
        _qualityButtons[level] = MenuButton(
            page, names[level], ui::At(TopLeft, {x, -496}, {230, 100}), Theme::Sand, keys[level]);
    }
    ui::Text::ShareSize({&Pieces::Caption(*_qualityButtons[0]),
                         &Pieces::Caption(*_qualityButtons[1]),
                         &Pieces::Caption(*_qualityButtons[2])});
}

void PauseUI::BuildAboutPage(ui::Node& page) {
    page.Put<ui::Text>("PauseUI._aboutGameHeader", ui::At(Top, {0, -26}, {730, 60}),
                       Theme::Ink.Sized(46), Localize("Menu_Main_AboutGame"));
    page.Put<ui::Text>("PauseUI._aboutGameDesc", ui::At(Top, {0, -92}, {730, 120}),
                       Theme::Ink.Sized(32), Localize("Menu_Main_AboutGameInfo"));
    // The height fits the list exactly: two headings of 44, three lines of 36 and four gaps of 2
    // make 204. A longer list needs more room.
    auto& credits = page.Put<ui::Stack>("", ui::At(Top, {0, -214}, {730, 204}),
                                        ui::Stack::Flow::Column, 2, Top);
    for (const char* key : {"Credits_Developers", "Credits_Tavik", "Credits_Rulo",
                            "Credits_SpecialThanks", "Credits_SpecialThanks_Jorvath"}) {
        // Compared as string_view, so that the texts are compared and not the pointers.
        const bool isHeading = std::string_view(key) == "Credits_Developers" ||
                               std::string_view(key) == "Credits_SpecialThanks";
        credits.Put<ui::Text>(std::string("PauseUI._") + key,
                              ui::Centered({730, isHeading ? 44.0f : 36.0f}),
                              Theme::Ink.Sized(isHeading ? 34 : 28), Localize(key));
    }
    // Two rows of links, so that each has room for a long word; the second holds the web pages.
    auto& links = page.Put<ui::Stack>("", ui::At(Bottom, {0, 16}, {730, 200}),
                                      ui::Stack::Flow::Column, 8, Bottom);
    const Vec2 row{730, 96};
    auto& first = links.Put<ui::Stack>("", ui::Centered(row), ui::Stack::Flow::Row, 16);
    auto& second = links.Put<ui::Stack>("", ui::Centered(row), ui::Stack::Flow::Row, 16);
    // Two links and the gap fill a row: 357 twice plus 16 is 730.
    const Vec2 link{357, 96};
    _rateButton =
        MenuButton(first, "PauseUI._rateButton", ui::Centered(link), Theme::Green, "Pause_RateUs");
    _feedbackButton = MenuButton(first, "PauseUI._feedbackButton", ui::Centered(link), Theme::Sand,
                                 "Pause_Feedback");
    _privacyButton = MenuButton(second, "PauseUI._privacyButton", ui::Centered(link), Theme::Sand,
                                "Settings_Privacy");
    _termsButton = MenuButton(second, "PauseUI._termsButton", ui::Centered(link), Theme::Sand,
                              "Settings_Terms");
    // Hides both links together when no host is set. This is decided once, as the page is built.
    second.SetShown(HasWebHost());
    ui::Text::ShareSize({&Pieces::Caption(*_rateButton), &Pieces::Caption(*_feedbackButton),
                         &Pieces::Caption(*_privacyButton), &Pieces::Caption(*_termsButton)});
    // An empty link means that no address is set, and a button for it would do nothing.
    _feedbackButton->SetShown(!FeedBackButton::MailLink().empty());
}

// Everything is attached at once, so that the menu works however soon it is opened.
void PauseUI::OnEnable() {
    Listen(events::GameUI::OnPauseClick, [this] { Show(); });
    ListenToButtons();
    ListenToSettings();
}

void PauseUI::ListenToButtons() {
    Listen(_saveButton->OnClick, &PauseUI::OnSave);
    Listen(_continueButton->OnClick, &PauseUI::OnContinue);
    Listen(_continueButtonShort->OnClick, &PauseUI::OnContinue);
    Listen(_stuckButton->OnClick, [this] { Ask(ConfirmationTypes::Stuck, *_stuckButton); });
    Listen(_exitButton->OnClick, [this] { Ask(ConfirmationTypes::Exit, *_exitButton); });
    Listen(_confirmationWindow->OnApprove, &PauseUI::OnApprove);
    // Gives the menu back the input that Ask took away. On approval OnApprove decides about this
    // instead.
    Listen(_confirmationWindow->OnCancel, [this] { _menuGroup->SetTakesInput(true); });
    Listen(_rateButton->OnClick, [this] {
        PressFeedback(*this, *_rateButton);
        PlayStoreServicesHandler::CallRateUs();
    });
    Listen(_removeAdsButton->OnClick, [this] {
        events::PauseUI::OnRemoveAds.Raise();
        PressFeedback(*this, *_removeAdsButton);
    });
    Listen(_feedbackButton->OnClick, [this] {
        PressFeedback(*this, *_feedbackButton);
        FeedBackButton::SendEmail();
    });
    Listen(_privacyButton->OnClick, [this] { OpenPage("/privacy.html"); });
    Listen(_termsButton->OnClick, [this] { OpenPage("/terms.html"); });
    Listen(_settingsButton->OnClick, [this] { SelectTab(true); });
    Listen(_aboutButton->OnClick, [this] { SelectTab(false); });
}

void PauseUI::ListenToSettings() {
    Listen(_soundSwitch->Click, [this] {
        Toggle(*_soundSwitch, Settings::Sound, Settings::UpdateSound,
               &events::PauseUI::OnChangeSound);
    });
    Listen(_musicSwitch->Click, [this] {
        Toggle(*_musicSwitch, Settings::Music, Settings::UpdateMusic,
               &events::PauseUI::OnChangeMusic);
    });
    Listen(_vibrateSwitch->Click, [this] {
        Toggle(*_vibrateSwitch, Settings::Vibrate, Settings::UpdateVibrate, nullptr);
    });
    Listen(_joystickSwitch->Click, [this] {
        if (_isActive) {
            Settings::UpdateJoystick(!Settings::Joystick());
            events::PauseUI::OnChangeJoystick.Raise(Settings::Joystick());
            ClickFeedback();
        }
    });
    Listen(_slider->OnValueChanged, [this](int level) {
        // Initialize sets the slider while _isActive is still false, so a change reported from
        // there is not written back to the settings.
        if (_isActive) {
            ShowSensitivity(level);
            Settings::UpdateSensitivty(level);
            events::PauseUI::OnChangeSensitivity.Raise();
        }
    });
    for (const QualityTypes quality : EnumValues<QualityTypes>()) {
        // The quality is captured by value, because the loop variable is gone by the time the
        // button is pressed.
        Listen(_qualityButtons[static_cast<size_t>(quality)]->OnClick,
               [this, quality] { ChooseQuality(quality); });
    }
}

// Flips a setting through its pair of functions and then reads it again, so the switch shows what
// was really stored: from true, update gets false and the button shows what get then returns. The
// changed event may be null, as it is for vibration, where there is nobody to tell.
void PauseUI::Toggle(SwitchButton& button, bool (*get)(), void (*update)(bool), Event<>* changed) {
    if (!_isActive) {
        return;
    }
    update(!get());
    button.SetState(get());
    ClickFeedback();
    if (changed) {
        changed->Raise();
    }
}

void PauseUI::Show() {
    // A second pause event while the menu is open must not reset the controls or announce the menu
    // again.
    if (_isActive) {
        return;
    }
    _canvas->SetShown(true);
    Window::Show();
    Initialize();
    // Stops the game's clock. Hide is what sets it going again, so each way back into the game has
    // to pass through Hide.
    Time::SetScale(0);
    events::PauseUI::OnEnterPauseUI.Raise();
}

// Brings each control in line with the settings and the save, since they may have changed since
// the menu was last open. The save button also comes back here after a save has replaced it with
// the done message.
void PauseUI::Initialize() {
    _saveButton->SetShown(true);
    _saveDoneMessage->SetShown(false);
    _slider->SetValue(Settings::SensivityLevel());
    // The number is taken from the slider and not from the settings, so the two agree on screen.
    ShowSensitivity(_slider->Value());
    _soundSwitch->SetState(Settings::Sound());
    _musicSwitch->SetState(Settings::Music());
    _vibrateSwitch->SetState(Settings::Vibrate());
    _joystickSwitch->SetState(Settings::Joystick());
    _leaderboardButton->UpdateLeaderboardScore();
    UpdateQualityButtons();
    // Set after the controls have their values, so that filling them in is not taken for the
    // player's input.
    _isActive = true;
    const SaveData& data = SaveSystem::Data();
    // The offer that answers the button may not be in the game yet.
    _removeAdsButton->SetShown(!data.IAP.IsSpecialOfferBuyed(SpecialOfferType::RemoveAds) &&
                               StoreStatus::IsOpen() && data.Ads.IsAdsEnabled &&
                               events::PauseUI::OnRemoveAds.IsHeard());
}

// Closes the menu in the reverse sense of Show. When the menu is not open it returns at once and
// so leaves the time scale alone, which other code may have set.
void PauseUI::Hide() {
    if (!_isActive) {
        return;
    }
    Window::Hide();
    _saveDoneMessage->SetShown(false);
    _isActive = false;
    _canvas->SetShown(false);
    // The next opening starts from the resting page, with both tab buttons back in place.
    ResetTabs();
    // Time runs again before the exit event goes out, so its listeners find the game moving.
    Time::SetScale(1);
    events::PauseUI::OnExitPauseUI.Raise();
}

// A gleam sweeps across the remove-ads button, then waits off its edge a while.
void PauseUI::Update() {
    if (!_isActive || !_removeAdsButton->IsVisible()) {
        return;
    }
    const float width = _shine->ParentNode()->Size().x;
    // For a strip 330 wide, the offset goes from -44 at 0 to 374 at 1, so the 44 wide gleam begins
    // just outside the left edge and ends beyond the right one.
    _shine->SetOffset({_shineEffect * (width + 88) - 44, 0});
    // Half a unit per real second makes a sweep of two seconds. Game time would not move it,
    // because it is stopped here.
    _shineEffect += 0.5f * Time::Delta(Clock::Real);
    if (_shineEffect >= 1) {
        // From -0.25 it takes half a second to get back to 0, and that is the wait between two
        // sweeps.
        _shineEffect = -0.25f;
    }
}

void PauseUI::ShowSensitivity(int level) {
    _sensivityValueText->SetText(std::to_string(level));
}

void PauseUI::ChooseQuality(QualityTypes quality) {
    if (quality == Settings::Quality()) {
        return;
    }
    // Stored before the event and the repaint, because UpdateQualityButtons reads the choice back
    // from Settings and listeners may do the same.
    Settings::UpdateQuality(quality);
    events::PauseUI::OnQualityButtonClick.Raise();
    UpdateQualityButtons();
    ClickFeedback();
}

// The chosen level stands out; pressing it again does nothing.
void PauseUI::UpdateQualityButtons() {
    const auto chosen = static_cast<size_t>(Settings::Quality());
    // A quality without a button leaves the styles as they were.
    if (chosen >= _qualityButtons.size()) {
        return;
    }
    for (size_t level = 0; level < _qualityButtons.size(); ++level) {
        _qualityButtons[level]->Style = Theme::Key(level == chosen ? Theme::Yellow : Theme::Sand);
    }
}

// Swaps the button for the done message and saves. The button is gone until the next opening, so
// the player can save by hand once each time the menu is opened.
void PauseUI::OnSave() {
    if (!_isActive || !_saveButton->IsInteractable()) {
        return;
    }
    _saveDoneMessage->SetShown(true);
    _saveButton->SetShown(false);
    SaveSystem::Save(true);
    SoundSystem::TryToClick();
}

// Serves both continue buttons and the approved way out of a hole. The check of _isActive lets
// just the first of several quick presses through, so one closing asks for one ad.
void PauseUI::OnContinue() {
    if (!_isActive) {
        return;
    }
    // Repeats the sensitivity event on the way out, while the menu is still open, even if the
    // slider was not moved.
    events::PauseUI::OnChangeSensitivity.Raise();
    Hide();
    PressFeedback(*this, *_continueButton);
    AfterReal(InterstitialDelay,
              [] { AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnExitPause); });
}

// Opens the question over the menu. The tabs go back to rest first, so after a refusal the player
// returns to the resting page.
void PauseUI::Ask(ConfirmationTypes type, ui::Button& button) {
    ResetTabs();
    _confirmationWindow->Init(type);
    // Only the question answers fingers until it is gone.
    _menuGroup->SetTakesInput(false);
    PressFeedback(*this, button);
}

// Carries out the approved question, which the window still knows by its type although it has
// already closed.
void PauseUI::OnApprove() {
    if (_confirmationWindow->Type() == ConfirmationTypes::Stuck) {
        // The menu is about to close, but its group would stay deaf at the next opening if the
        // input were not given back here.
        _menuGroup->SetTakesInput(true);
        OnContinue();
        // Raised after OnContinue has closed the menu and restarted time, so the rescue happens in
        // a running game.
        events::PauseUI::OnPlayerStuck.Raise();
    } else {
        // The menu takes no more fingers while the game closes.
        SaveSystem::Save(true);
        // Must count real time, as the menu is still open and game time stands still.
        AfterReal(ExitDelay, [] { platform::Device::Get().Close(); });
    }
}

// Shows one of the two pages in place of the resting one, and marks its button by colour and by a
// slide to the side. The other button slides back to its resting place.
void PauseUI::SelectTab(bool isSettings) {
    _settingsWindow->SetShown(isSettings);
    _aboutWindow->SetShown(!isSettings);
    _restWindow->SetShown(false);
    const auto slide = [this](ui::Button& button, Vec2 rest, bool isSelected) {
        // Ends a slide that is still under way on this button, so that two do not pull at it at
        // once.
        Tween::KillCompleted(button);
        // Measured from the resting place and not from where the button is now, so pressing the
        // same tab again does not push it further out.
        const Vec2 to = rest + Vec2(isSelected ? ButtonOffsetX : 0, 0);
        Tween::LocalMove(*this, button, {to, 0}, ButtonAnimationTime).OnReal();
    };
    slide(*_settingsButton, _defaultSettingPos, isSettings);
    slide(*_aboutButton, _defaultAboutPos, !isSettings);
    _settingsButton->Style = Theme::Key(isSettings ? Theme::Yellow : Theme::Sand);
    _aboutButton->Style = Theme::Key(isSettings ? Theme::Sand : Theme::Yellow);
    PressFeedback(*this, isSettings ? *_settingsButton : *_aboutButton);
}

// Returns to the resting page without any movement. Build, Hide and Ask all use it, so it has to
// work from any state of the tabs.
void PauseUI::ResetTabs() {
    _settingsWindow->SetShown(false);
    _aboutWindow->SetShown(false);
    _restWindow->SetShown(true);
    // The slides must be stopped before the offsets are set, or a running one would carry its
    // button away again.
    Tween::Kill(*_settingsButton);
    Tween::Kill(*_aboutButton);
    _settingsButton->SetOffset(_defaultSettingPos);
    _aboutButton->SetOffset(_defaultAboutPos);
    _settingsButton->Style = Theme::Key(Theme::Sand);
    _aboutButton->Style = Theme::Key(Theme::Sand);
}

// The path is joined to the host as it is, so it has to bring its own leading slash, as
// "/privacy.html" does.
void PauseUI::OpenPage(const char* path) {
    if (HasWebHost()) {
        ClickFeedback();
        platform::Device::Get().OpenLink(Assets::Settings<ShellSettings>().WebHost + path);
    }
}
