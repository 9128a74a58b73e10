/*
 * Classifies a calendar day's reward, finds the shop good behind it and checks the calendar after
 * it is read. AfterRead relies on Good, which gives null when type, category and model do not lead
 * to one catalogue entry. Code that shows a reward can therefore dereference Good for any type
 * where IsGood holds.
 */
#include "game/progression/daily/DailyRewardSettings.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonIn.h"
#include "game/catalogue/GoodData.h"
#include "game/common/GlobalConstants.h"

namespace {

// The category that a type's good must be of; a tool may be of two.
bool FitsCategory(DailyRewardTypes type, ShopCategories category) {
    using enum DailyRewardTypes;
    switch (type) {
        case Lamp:
        // Hats are filed under the lamps' category in the catalogue; Good tells the two apart with
        // IsHat.
        case Hat:
            return category == ShopCategories::Lamps;
        case Bomb:
            return category == ShopCategories::Bombs;
        case Soda:
            return category == ShopCategories::Soda;
        case Rope:
            return category == ShopCategories::Ropes;
        case Tool:
            return category == ShopCategories::Shovels || category == ShopCategories::Backpacks;
        default:
            return false;
    }
}

}  // namespace

bool DailyReward::IsGood() const {
    using enum DailyRewardTypes;
    return Type == Lamp || Type == Bomb || Type == Rope || Type == Hat || Type == Tool ||
           Type == Soda;
}

bool DailyReward::HasCount() const {
    using enum DailyRewardTypes;
    return Type == SoftCurrency || Type == HardCurrency || Type == Lamp || Type == Bomb ||
           Type == Soda;
}

const GoodData* DailyReward::Good() const {
    // A day whose type and category disagree, such as Bomb with Ropes, gives null even if that
    // model exists in the category.
    if (!IsGood() || !FitsCategory(Type, Category)) {
        return nullptr;
    }
    const bool isHat = Type == DailyRewardTypes::Hat;
    for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
        // Category and model number are not enough: a lamp and a hat may both be model 3 under
        // Lamps.
        if (good.Category == Category && good.IsHat() == isHat && good.Good.ModelNumber == Model) {
            return &good;
        }
    }
    return nullptr;
}

// A reward that could not be given stops the start, rather than a day that gives nothing.
void DailyRewardConfigSO::AfterRead(const JsonIn& in) const {
    in.Require(!Rewards.empty(), "there is a reward for the first day at least");
    for (const DailyReward& reward : Rewards) {
        in.Require(!reward.IsGood() || reward.Good(),
                   "a day's good is sold in the shop, and a tool is a shovel or a backpack");
        // The rarity serves as an index, so the highest one accepted is ChestTypesCount - 1.
        in.Require(!reward.HasRarity() || IndexOf(reward.Rarity) < GlobalConstants::ChestTypesCount,
                   "there are keys of that rarity");
        in.Require(reward.Count > 0, "a day gives at least one");
    }
}
