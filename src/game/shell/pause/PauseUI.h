/*
 * Declares the pause window: static `Build` makes it under a scene, `Show` and `Hide` override the
 * `Window` calls, and private helpers build the menu card and its settings and about pages. The
 * window keeps references to the controls it must read or repaint later. Its own flag `_isActive`
 * says whether it is up.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "game/bases/Window.h"
#include "game/common/WorldTypes.h"

class ConfirmationWindow;
class LeaderboardButton;
class StepSlider;
class SwitchButton;

// The pause menu, the one window that stops the game: the player's settings, saving, the way out
// of a hole, and quitting.
class PauseUI final : public Window {
public:
    static constexpr float ButtonOffsetX = 50;
    static constexpr float ButtonAnimationTime = 0.3f;

    static void Build(Object& scene);

    void Show() override;
    void Hide() override;
    // Reads the window's own flag, which starts false, so a newly made window counts as not
    // active.
    bool IsActive() const { return _isActive; }

private:
    void OnEnable() override;
    void Update() override;
    void BuildMenu(ui::Node& card);
    void BuildSettingsPage(ui::Node& page);
    void BuildAboutPage(ui::Node& page);
    ui::Button& MenuButton(ui::Node& parent, std::string name, const ui::Placement& place,
                           Color color, const char* textKey);
    void Initialize();
    void ListenToButtons();
    void ListenToSettings();
    // `get` and `update` are plain function pointers, so only free functions, static methods or
    // lambdas that capture nothing fit here; the setting has to be reachable without an object.
    void Toggle(SwitchButton& button, bool (*get)(), void (*update)(bool), Event<>* changed);
    void ShowSensitivity(int level);
    void ChooseQuality(QualityTypes quality);
    void UpdateQualityButtons();
    void OnSave();
    void OnContinue();
    void Ask(ConfirmationTypes type, ui::Button& button);
    void OnApprove();
    void SelectTab(bool isSettings);
    void ResetTabs();
    void OpenPage(const char* path);

    Ref<ui::Canvas> _canvas;
    Ref<ui::Group> _menuGroup;
    Ref<ConfirmationWindow> _confirmationWindow;
    Ref<LeaderboardButton> _leaderboardButton;
    Ref<ui::Button> _saveButton;
    Ref<ui::Button> _continueButton;
    Ref<ui::Button> _continueButtonShort;
    Ref<ui::Button> _feedbackButton;
    Ref<ui::Button> _stuckButton;
    Ref<ui::Button> _rateButton;
    Ref<ui::Button> _exitButton;
    Ref<ui::Button> _removeAdsButton;
    Ref<ui::Button> _settingsButton;
    Ref<ui::Button> _aboutButton;
    Ref<ui::Button> _privacyButton;
    Ref<ui::Button> _termsButton;
    // The size is fixed, so a fourth quality button needs a larger array as well.
    std::array<Ref<ui::Button>, 3> _qualityButtons;
    Ref<SwitchButton> _soundSwitch;
    Ref<SwitchButton> _musicSwitch;
    Ref<SwitchButton> _vibrateSwitch;
    Ref<SwitchButton> _joystickSwitch;
    Ref<StepSlider> _slider;
    Ref<ui::Text> _sensivityValueText;
    Ref<ui::Node> _saveDoneMessage;
    Ref<ui::Node> _settingsWindow;
    Ref<ui::Node> _aboutWindow;
    Ref<ui::Node> _restWindow;
    // With `_shineEffect` starting at -0.25, the gleam begins left of the button: 100 units out on
    // one 400 wide.
    Ref<ui::Panel> _shine;
    // Where the gleam is along the remove-ads button, from its left edge (0) to its right (1).
    float _shineEffect = -0.25f;
    Vec2 _defaultSettingPos{0};
    Vec2 _defaultAboutPos{0};
    bool _isActive = false;
};
