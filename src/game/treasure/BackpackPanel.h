#pragma once

#include "engine/ui/Controls.h"

// The backpack's bar on the HUD, beside the energy. It says plainly when the backpack is full,
// shows a rewarded boost or a bought bottomless backpack, and offers the bottomless one.
class BackpackPanel final : public Component {
public:
    static void Build(ui::Node& hud);

private:
    void OnEnable() override;
    void OnChangeValue(float value);
    void UpdateFiller();
    void UpdateSpecialOfferButtonState();
    void ShowRewardedBoost(bool isRunning);
    void OnBuyInfiniteBackpack();
    void OnBackpackPanelClick();
    void Hide();
    void ReleaseHide();

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Button> _panelButton;
    Ref<ui::Panel> _filler;
    Ref<ui::Text> _warningText;
    Ref<ui::Node> _rewardedInfiniteSign;
    Ref<ui::Text> _rewardedTimerText;
    Ref<ui::Node> _specialOfferInfiniteState;
    Ref<ui::Button> _infiniteBackpackOfferButton;
    Ref<ui::Node> _taskBoostEffect;
    TaskHandle _fillTween;
    TaskHandle _fillCall;
    float _lastValue = -1;
    int _hideCallCounter = 0;
    bool _isBackpackSpecialOfferBuyed = false;
    bool _lastSpecialOfferButtonStatus = false;
};
