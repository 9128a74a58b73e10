#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"
#include "game/tools/stamina/StaminaUI.h"

// The energy bar. It warns when energy runs low, and offers to make it infinite.
class StaminaPanel final : public StaminaUI {
public:
    StaminaPanel() : StaminaUI(StaminaLine::Energy) {}

    static void Build(ui::Node& hud);

private:
    void OnEnable() override;
    void OnChangeValue(float value) override;
    void OnBuyInfinite() override;
    void UpdateSpecialOfferButtonState(float value);

    Ref<ui::Text> _warningText;
    Ref<ui::Button> _infiniteStaminaOfferButton;
    Ref<ui::Node> _taskBoostEffect;
    bool _lastSpecialOfferButtonStatus = false;
};
