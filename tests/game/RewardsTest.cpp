/*
 * Draws from a hand-built reward list many times over and checks that each draw stays within the
 * sets its rarity should use, or is null when there are none.
 */
#include "game/catalogue/ChestRewardListSO.h"
#include "support/EngineTest.h"

namespace {

using enum CollectableRarity;

ChestRewardSO SetOf(int amount) {
    return {{{.Collectable = nullptr, .Amount = amount}}};
}

// The draw needs the engine's dice.
class ChestRewardListTest : public EngineTest {};

}  // namespace

TEST_F(ChestRewardListTest, ARewardSetIsDrawnFromItsRarityAndANoneFromAnEmptyList) {
    const ChestRewardListSO list{
        .DefaultRewards = {SetOf(1), SetOf(2)}, .RareRewards = {SetOf(3)}, .EpicRewards = {}};
    // Legendary has no sets of its own in this list and is expected to fall back to the default
    // ones.
    const std::pair<CollectableRarity, std::vector<int>> cases[] = {
        {Default, {1, 2}}, {Legendary, {1, 2}}, {Rare, {3}}, {Epic, {}}};
    for (const auto& [rarity, amounts] : cases) {
        SCOPED_TRACE(NameOf(rarity));
        // The draw is random, so it is repeated; only membership is checked, not that both default
        // sets turn up.
        for (int draw = 0; draw < 20; ++draw) {
            const ChestRewardSO* drawn = list.GetRandomChestReward(rarity);
            if (amounts.empty()) {
                EXPECT_EQ(drawn, nullptr);
            } else {
                ASSERT_NE(drawn, nullptr);
                EXPECT_THAT(amounts, testing::Contains(drawn->Collectables[0].Amount));
            }
        }
    }
}
