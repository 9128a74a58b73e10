/*
 * Lays out the touch controls, the cursor and two extra buttons, and shows or hides them as the
 * game's events ask. Clicks go out as events, and what the player looks at comes in as events that
 * change the cursor's icon, text and pulse. Three flags, for the tutorial, a mini-game and a due
 * gift, are kept between events, and Show reads them to decide what may return. LateUpdate keeps
 * the close button beside the banner.
 */
#include "game/player/controls/ControlUI.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/widgets/Pieces.h"

namespace {

// The cursor is drawn at this size, and scaled to its icon's.
constexpr float CursorSize = 48;
constexpr float CloseBannerSize = 96;
// Between the banner and its close button, and between the button and the screen's edge.
constexpr float CloseBannerGap = 10;

}  // namespace

ControlUI& ControlUI::Build(ui::Node& controls, ui::Node& hud) {
    using namespace ui::Anchor;
    auto& panel = controls.Attach<ControlUI>();
    panel._rotateJoystick = VariableJoystick::BuildPad(controls, "ControlUI._rotateJoystick");
    panel._moveJoystick = VariableJoystick::BuildStick(controls, "ControlUI._moveJoystick");
    panel._jumpButton =
        Pieces::GlyphButton(controls, "ControlUI._jumpButton",
                            ui::At(BottomRight, {-345, 50}, Vec2(140)), Theme::Sand, Glyph::Jump);
    // Over every window, as the banner is, and kept clear as the banner is.
    auto& beside = World::Get().Scene().Add<ui::Canvas>(CanvasOrder::BannerButton);
    panel._closeBannerButton = Pieces::GlyphButton(
        beside, "ControlUI._closeBannerButton",
        ui::At(Bottom, {-310, CloseBannerGap}, Vec2(CloseBannerSize)), Theme::Red, Glyph::Close);
    panel._closeBannerButton->ClaimArea();
    panel._dailyRewardButton =
        Pieces::GlyphButton(hud, "ControlUI._dailyRewardButton",
                            ui::At(TopRight, {-150, -140}, Vec2(110)), Theme::Green, Glyph::Gift);
    panel.BuildCursor(controls);
    return panel;
}

void ControlUI::BuildCursor(ui::Node& parent) {
    _cursor = parent.Put("ControlUI._cursor", ui::Centered(Vec2(CursorSize)));
    _cursorImage = Pieces::Pictogram(*_cursor, ui::Centered(Vec2(CursorSize)), "");
    _cursorText = _cursor->Put<ui::Text>("ControlUI._cursorText", ui::Centered({620, 90}, {0, -78}),
                                         Theme::Outlined.Sized(34));
    _cursorTextAnimator = _cursorText->Attach<Animator>("pulse");
}

void ControlUI::OnEnable() {
    // Stays hidden until the reward system reports that a gift is due.
    _dailyRewardButton->SetActive(false);
    // A banner that stayed up through a trip keeps its button in the new place.
    const AdsSystem* ads = AdsSystem::Instance();
    ShowCloseBannerButton(ads && ads->IsBannerShown());
    // Starts with the empty icon, no text and no pulse.
    OnStopLookAtSomething();
    ListenToButtons();
    ListenToWhatIsInView();
    Listen(events::Tutorial::OnStartTutorial, [this] { _isTutorialActive = true; });
    // An update also counts as a running tutorial, so the flag does not depend on the start event
    // alone.
    Listen(events::Tutorial::OnUpdateTutorialState, [this] { _isTutorialActive = true; });
    Listen(events::Tutorial::OnFinishTutorial, [this] {
        // Cleared before Show, which reads the flag and would otherwise leave the sticks and the
        // jump button hidden. The same order matters when a mini-game ends.
        _isTutorialActive = false;
        Show();
    });
    Listen(events::MiniGame::OnStartMiniGame, [this] {
        _isMiniGameActive = true;
        Hide();
    });
    Listen(events::MiniGame::OnExitMiniGame, [this] {
        _isMiniGameActive = false;
        Show();
    });
}

void ControlUI::LateUpdate() {
    const AdsSystem* ads = AdsSystem::Instance();
    // Placed again on every late update while it is active, so it follows a banner that moves or
    // changes size. With no area reported, it stays where it was.
    if (_closeBannerButton->IsActive() && ads) {
        if (const std::optional<ui::Rect> banner = ads->BannerArea()) {
            PlaceCloseBannerButton(*banner);
        }
    }
}

// At the banner's left, or at its right where the screen's edge leaves no room.
void ControlUI::PlaceCloseBannerButton(const ui::Rect& banner) {
    const Vec2 screen = ui::Screen::Get().Size();
    const float size = CloseBannerSize;
    const float left = banner.Min.x - CloseBannerGap - size;
    // A banner starting at x 400 puts the button at 400 - 10 - 96 = 294. One starting at 100 would
    // put it at -6, so it goes 10 past the banner's right edge instead.
    const float x = left >= CloseBannerGap ? left : banner.Max.x + CloseBannerGap;
    // Centred on the banner's height but kept on the screen: a banner centred at 40 gives -8,
    // raised to 10. The inner max keeps the upper limit from falling below the lower one on a very
    // short screen, which std::clamp does not allow.
    const float y = std::clamp(banner.Center().y - size / 2, CloseBannerGap,
                               std::max(CloseBannerGap, screen.y - CloseBannerGap - size));
    _closeBannerButton->Place(ui::At(ui::Anchor::BottomLeft, {x, y}, Vec2(size)));
}

void ControlUI::ShowCloseBannerButton(bool isBannerShown) {
    // Until the tutorial is completed the button stays hidden, even beside a banner.
    _closeBannerButton->SetActive(isBannerShown && SaveSystem::Data().Tutorial.IsCompleted);
}

void ControlUI::ListenToButtons() {
    Listen(_jumpButton->OnClick, [this] {
        Tween::Punch(*this, *_jumpButton, 0.05f, 0.3f);
        VibrateSystem::TryToTaptic(TapticTypes::Light);
        events::ControlUI::OnJumpButtonClick.Raise();
    });
    // The button is locked by the jump itself and not by the click, so a click ignored while input
    // is paused doesn't cost the player the recovery time.
    Listen(events::FirstPersonCharacterInput::OnJump, &ControlUI::OnJump);

    Listen(_closeBannerButton->OnClick,
           [] { events::ControlUI::OnCloseBannerButtonClick.Raise(); });
    Listen(events::AdsSystem::OnShowBanner, [this] { ShowCloseBannerButton(true); });
    // Only beside a banner that shows: on its own it would close nothing.
    Listen(events::AdsSystem::OnHideBanner, [this] { ShowCloseBannerButton(false); });

    Listen(_dailyRewardButton->OnClick, [this] {
        events::ControlUI::OnDailyRewardButtonClick.Raise();
        // Forgotten as well as hidden, or the next Show would bring the button back.
        _isDailyRewardDue = false;
        _dailyRewardButton->SetActive(false);
        ClickFeedback();
    });
    Listen(events::DailyRewardSystem::OnInitializeDailyRewardStatus, [this](bool isDue) {
        _isDailyRewardDue = isDue;
        // A gift that falls due during a mini-game is only remembered; Show reveals it once the
        // game is over.
        _dailyRewardButton->SetActive(isDue && !_isMiniGameActive);
    });
}

void ControlUI::ListenToWhatIsInView() {
    Listen(events::InteractionHandler::OnStartLookAtSomething, &ControlUI::OnStartLookAtSomething);
    Listen(events::InteractionHandler::OnStopLookAtSomething, &ControlUI::OnStopLookAtSomething);
    // Collectables use the same handler, so the latest of the two sources decides the icon and the
    // text.
    Listen(events::Vision::OnLookAtCollectable, &ControlUI::OnStartLookAtSomething);
    Listen(events::Vision::OnStartLookAtGroundWithEmptyStamina, [this] { SetCursorPulse(true); });
    Listen(events::Vision::OnStartLookAtGround, [this] { SetCursorPulse(false); });
}

void ControlUI::OnStartLookAtSomething(CursorIconTypes type, const std::string& text) {
    // The icon type is the index into the settings, so their entries must follow the order of the
    // enum and cover each type passed in.
    const CursorImageData& image = Assets::Settings<CursorSettingsSO>().Data[IndexOf(type)];
    _cursorImage->SetText(image.Icon);
    _cursorImage->SetTint(image.Tint);
    // The icon is drawn at 48 and scaled from there: a size of 24 gives a scale of 0.5.
    _cursorImage->SetLocalScale(Vec3(image.Size / CursorSize));
    _cursorText->SetText(text);
}

void ControlUI::OnStopLookAtSomething() {
    OnStartLookAtSomething(CursorIconTypes::Empty, "");
    SetCursorPulse(false);
}

void ControlUI::SetCursorPulse(bool pulses) {
    _cursorTextAnimator->SetEnabled(pulses);
    if (!pulses) {
        // Switching the animator off may leave the text at whatever size the pulse had reached, so
        // its normal scale is put back.
        _cursorText->SetLocalScale(Vec3(1));
    }
}

void ControlUI::OnJump(float recoveryTime) {
    _jumpButton->SetInteractable(false);
    // The time comes with the event, so the one who raises the jump decides how long the button
    // rests.
    After(recoveryTime, [this] { _jumpButton->SetInteractable(true); });
}

void ControlUI::Show() {
    _cursor->SetActive(true);
    // Outside the condition below, so the gift's button and the cursor can return during the
    // tutorial.
    _dailyRewardButton->SetActive(_isDailyRewardDue && !_isMiniGameActive);
    // During the tutorial it is the controller that brings the sticks back.
    if (!_isTutorialActive && !_isMiniGameActive) {
        ShowJumpButton();
        _moveJoystick->Owner().SetActive(true);
        _rotateJoystick->Owner().SetActive(true);
    }
}

// A station's window has the screen to itself, the gift's button too.
void ControlUI::Hide() {
    // The flags are left alone here: callers set them first, and a later Show works out from them
    // what comes back.
    _cursor->SetActive(false);
    _dailyRewardButton->SetActive(false);
    HideJumpButton();
    _moveJoystick->Owner().SetActive(false);
    _rotateJoystick->Owner().SetActive(false);
}
