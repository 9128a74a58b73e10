#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/common/ProgressTypes.h"
#include "game/common/TradeTypes.h"
#include "game/common/TreasureTypes.h"

struct GoodData;

// One day's reward: money, gems, consumables, a rope, a hat, a tool, a coupon, a level or a key.
struct DailyReward {
    DailyRewardTypes Type = DailyRewardTypes::SoftCurrency;
    // The good, for the types that give one; a tool is a shovel or a backpack.
    ShopCategories Category = ShopCategories::Shovels;
    int Model = 0;
    // The colour of a key.
    CollectableRarity Rarity = CollectableRarity::Default;
    int Count = 1;

    bool IsGood() const;
    bool HasRarity() const { return Type == DailyRewardTypes::Key; }
    bool HasCount() const;
    // Null for the types that give no good.
    const GoodData* Good() const;
};
FIELDS(DailyReward, Type, Category, Model, Rarity, Count);

// The calendar of daily rewards, a day an entry; missed days do not start it again.
struct DailyRewardConfigSO {
    static constexpr const char* AssetFile = "tuning/daily_rewards.json";

    std::vector<DailyReward> Rewards;

    const DailyReward& GetReward(int dayNumber) const { return ClampedAt(Rewards, dayNumber); }
    bool HasRewardForDay(int dayNumber) const {
        return dayNumber >= 0 && dayNumber < static_cast<int>(Rewards.size());
    }
    void AfterRead(const JsonIn& in) const;
};
FIELDS(DailyRewardConfigSO, Rewards);
