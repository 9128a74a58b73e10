#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "game/progression/RewardPicture.h"
#include "game/progression/daily/DailyRewardSettings.h"

// One day of the daily rewards' calendar: claimed, today's, or still to come.
class DailyRewardCell final : public Component {
public:
    static DailyRewardCell& Build(ui::Node& parent, const ui::Placement& place);

    void Initialize(const DailyReward& reward, DailyRewardStatus status, int number);
    // Also the look of today's reward in the window.
    static void ShowPicture(RewardPicture& picture, const DailyReward& reward);

private:
    void OnEnable() override;

    Ref<ui::Button> _button;
    Ref<ui::Text> _day;
    Ref<ui::Text> _amount;
    Ref<ui::Node> _pastState;
    std::optional<RewardPicture> _icon;
    int _number = 0;
};
