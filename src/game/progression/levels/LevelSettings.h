#pragma once

#include <array>
#include <vector>

#include "engine/core/Fields.h"
#include "game/common/ProgressTypes.h"
#include "game/common/TreasureTypes.h"

struct GoodData;

// What reaching a level gives: money, gems, lamps, bombs, soda, full energy or chest keys.
struct PlayerLevelReward {
    PlayerLevelRewardTypes Type = PlayerLevelRewardTypes::SoftCurrency;
    // The model of the lamp, bomb or soda among the shop's goods.
    int Model = 0;
    // The colour of a key.
    CollectableRarity Rarity = CollectableRarity::Default;
    int Amount = 0;

    bool IsGood() const;
    bool IsKey() const { return Type == PlayerLevelRewardTypes::ChestKey; }
    bool HasAmount() const { return Type != PlayerLevelRewardTypes::RestoreEnergy; }
    // The shop's good for lamps, bombs and soda; null for the rest.
    const GoodData* Good() const;
};
FIELDS(PlayerLevelReward, Type, Model, Rarity, Amount);

// Experience a level takes, and what it gives, from level 0 on.
struct PlayerLevelConfigSO {
    static constexpr const char* AssetFile = "tuning/levels.json";

    std::vector<int> RequiredExp;
    std::vector<PlayerLevelReward> Rewards;

    // Levels past the tables take their last entry.
    int GetRequiredExp(int level) const;
    const PlayerLevelReward& GetReward(int level) const;
    void AfterRead(const JsonIn& in) const;
};
FIELDS(PlayerLevelConfigSO, RequiredExp, Rewards);

struct ExpPerAction {
    PlayerActionTypes Action = PlayerActionTypes::Dig;
    float Experience = 0;
};
FIELDS(ExpPerAction, Action, Experience);

// Experience each action earns, in the order of `PlayerActionTypes`.
struct PlayerLevelActionListSO {
    static constexpr const char* AssetFile = "tuning/experience.json";

    std::array<ExpPerAction, EnumCount<PlayerActionTypes>> ExpPerActionData;

    float GetExpPerAction(PlayerActionTypes action) const {
        return ExpPerActionData[IndexOf(action)].Experience;
    }
    void AfterRead(const JsonIn& in) const;
};
FIELDS(PlayerLevelActionListSO, ExpPerActionData);
