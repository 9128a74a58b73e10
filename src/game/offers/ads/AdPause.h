#pragma once

#include "engine/ui/Controls.h"

// The break that comes after long play without any ad: its button shows an interstitial and
// pays for the time.
class AdPause final : public Component {
public:
    static constexpr float FadeTime = 1;
    static constexpr int Reward = 100;

    static AdPause& Build(Object& scene);

private:
    void OnEnable() override;
    void TryToShow();
    void OnContinue();
    void Hide();

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Button> _continueButton;
    TaskHandle _fade;
    bool _isActive = false;
    bool _isPauseActive = false;
};
