#pragma once

#include "engine/ui/Controls.h"
#include "game/bases/Window.h"
#include "game/widgets/RewardedButtonPanel.h"

// Tells what boost the day's tasks have earned, and gives it plainly or, after an ad, for twice
// as long.
class TaskRewardWindow final : public Window {
public:
    static constexpr float FadeTime = 0.2f;

    static TaskRewardWindow& Build(ui::Node& canvas);

private:
    void OnEnable() override;
    void ShowUI() override;
    void HideUI() override;

    void OnTaskClaimButtonClick();
    void Initialize();
    void OnClaimButtonClicked();

    Ref<ui::Text> _headerText;
    Ref<ui::Text> _yourRewardtext;
    Ref<ui::Text> _rewardText;
    Ref<ui::Text> _rewardBurnText;
    Ref<ui::Button> _claimButton;
    Ref<RewardedButtonPanel> _x2Reward;
    bool _isOpen = false;
};
