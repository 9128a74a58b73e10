#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "game/common/PlayerTypes.h"
#include "game/player/controls/VariableJoystick.h"

struct CursorImageData {
    // A pictogram of the icon font.
    std::string Icon;
    float Size = 26;
    Color Tint;
};
FIELDS(CursorImageData, Icon, Size, Tint);

struct CursorSettingsSO {
    static constexpr const char* AssetFile = "tuning/cursor.json";

    // In the order of `CursorIconTypes`.
    std::array<CursorImageData, EnumCount<CursorIconTypes>> Data;
};
FIELDS(CursorSettingsSO, Data);

// The touch controls: both sticks, the jump button, and the cursor that says what is in view.
class ControlUI final : public Component {
public:
    static ControlUI& Build(ui::Node& controls, ui::Node& hud);

    VariableJoystick& MoveJoystick() const { return *_moveJoystick; }
    VariableJoystick& RotateJoystick() const { return *_rotateJoystick; }
    // The line under the cursor that names what is in reach.
    const ui::Text& CursorText() const { return *_cursorText; }

    void Show();
    void Hide();
    void ShowJumpButton() { _jumpButton->SetActive(true); }
    void HideJumpButton() { _jumpButton->SetActive(false); }

private:
    void BuildCursor(ui::Node& parent);

    void OnEnable() override;
    void LateUpdate() override;
    void ListenToButtons();
    void ShowCloseBannerButton(bool isBannerShown);
    void PlaceCloseBannerButton(const ui::Rect& banner);
    void ListenToWhatIsInView();

    void OnStartLookAtSomething(CursorIconTypes type, const std::string& text);
    void OnStopLookAtSomething();
    void SetCursorPulse(bool pulses);
    void OnJump(float recoveryTime);

    Ref<VariableJoystick> _moveJoystick;
    Ref<VariableJoystick> _rotateJoystick;
    Ref<ui::Button> _jumpButton;
    Ref<ui::Button> _closeBannerButton;
    Ref<ui::Button> _dailyRewardButton;
    Ref<ui::Node> _cursor;
    Ref<ui::Text> _cursorImage;
    Ref<ui::Text> _cursorText;
    Ref<Animator> _cursorTextAnimator;
    bool _isTutorialActive = false;
    bool _isMiniGameActive = false;
    bool _isDailyRewardDue = false;
};
