#pragma once

#include <optional>

#include "engine/ui/Controls.h"
#include "game/bases/Window.h"
#include "game/progression/RewardPicture.h"
#include "game/progression/levels/LevelSettings.h"
#include "game/widgets/RewardedButtonPanel.h"

// Shows what the new level gives, and hands it over once, or doubled after an ad.
class LevelUpWindow final : public Window {
public:
    static constexpr float FadeTime = 0.2f;

    static LevelUpWindow& Build(ui::Node& canvas);

    // What the reward reads as: "x3", or what it does.
    static std::string RewardCaption(const PlayerLevelReward& reward);

private:
    void OnEnable() override;
    void ShowUI() override;
    void HideUI() override;

    void OnLevelUpButtonClick(const PlayerLevelReward& reward, int level);
    void Initialize();
    void UpgradeReward();
    void OnClaimButtonClicked();

    Ref<ui::Text> _headerText;
    Ref<ui::Text> _levelUpText;
    Ref<ui::Text> _rewardHeaderText;
    Ref<ui::Text> _skillPointText;
    Ref<ui::Text> _rewardText;
    std::optional<RewardPicture> _rewardIcon;
    Ref<ui::Button> _claimButton;
    Ref<RewardedButtonPanel> _x2Reward;
    PlayerLevelReward _reward;
    int _level = 0;
    bool _isOpen = false;
};
