/*
 * Ties level rewards to shop goods, reads the per-level tables and checks the settings once they
 * are read. The check of the level table calls Good() for its rewards, so it needs the shop
 * catalogue as well. Other code relies on these checks and uses the results without testing them
 * again.
 */
#include "game/progression/levels/LevelSettings.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonIn.h"
#include "game/catalogue/GoodData.h"
#include "game/common/GlobalConstants.h"

namespace {

// Any type but Lamp and Bomb falls through to Soda, so the answer means something only after
// IsGood(), which Good() tests first.
ShopCategories CategoryOf(PlayerLevelRewardTypes type) {
    switch (type) {
        case PlayerLevelRewardTypes::Lamp:
            return ShopCategories::Lamps;
        case PlayerLevelRewardTypes::Bomb:
            return ShopCategories::Bombs;
        default:
            return ShopCategories::Soda;
    }
}

}  // namespace

bool PlayerLevelReward::IsGood() const {
    using enum PlayerLevelRewardTypes;
    return Type == Lamp || Type == Bomb || Type == Soda;
}

const GoodData* PlayerLevelReward::Good() const {
    if (!IsGood()) {
        return nullptr;
    }
    for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
        // Hats are passed over even when category and model number match, and the first good left
        // wins.
        if (good.Category == CategoryOf(Type) && !good.IsHat() && good.Good.ModelNumber == Model) {
            return &good;
        }
    }
    return nullptr;
}

int PlayerLevelConfigSO::GetRequiredExp(int level) const {
    return ClampedAt(RequiredExp, level);
}

const PlayerLevelReward& PlayerLevelConfigSO::GetReward(int level) const {
    return ClampedAt(Rewards, level);
}

void PlayerLevelConfigSO::AfterRead(const JsonIn& in) const {
    // Both tables are indexed by level from 0, so this size covers levels 0 to MaxPlayerLevel - 1.
    in.Require(RequiredExp.size() == GlobalConstants::MaxPlayerLevel &&
                   Rewards.size() == GlobalConstants::MaxPlayerLevel,
               "there is a requirement and a reward for each level below the top");
    for (const int exp : RequiredExp) {
        // A requirement of 0 would be met with no experience at all, as the level system compares
        // with >=.
        in.Require(exp > 0, "a level takes some experience");
    }
    for (const PlayerLevelReward& reward : Rewards) {
        in.Require(!reward.IsGood() || reward.Good(), "a level's lamps, bombs or soda are sold");
        in.Require(!reward.IsKey() || IndexOf(reward.Rarity) < GlobalConstants::ChestTypesCount,
                   "there are keys of that rarity");
        in.Require(!reward.HasAmount() || reward.Amount > 0, "a level gives at least one");
    }
}

void PlayerLevelActionListSO::AfterRead(const JsonIn& in) const {
    for (const PlayerActionTypes action : EnumValues<PlayerActionTypes>()) {
        // GetExpPerAction indexes by the action alone and ignores the stored Action, so a
        // misplaced entry would pay one action the experience of another.
        in.Require(ExpPerActionData[IndexOf(action)].Action == action,
                   "the actions stand in the order of their kinds");
    }
}
