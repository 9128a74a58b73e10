#pragma once

#include "engine/scene/Component.h"

struct DailyReward;
struct SaveData;

// Hands out one reward of the calendar a day, after the tutorial: it says when one is due, and
// grants it when it is claimed.
class DailyRewardSystem final : public Component {
public:
    static constexpr int ClaimsBeforeReview = 2;

    static bool IsDue(const SaveData& save);

private:
    void OnEnable() override;
    void Initialize(const SaveData& save);
    void ProcceedDailyReward();
    static void Grant(const DailyReward& reward);
};
