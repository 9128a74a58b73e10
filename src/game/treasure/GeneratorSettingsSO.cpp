/*
 * Turns the depth of a find into the two numbers that steer its rarity: how many finds pass before
 * a chance starts to grow, and by how much it then grows. Both blend in a straight line from a
 * surface value to one at MaxDepth, use depth without its sign, and stay at the deep value below
 * that.
 */
#include "game/treasure/GeneratorSettingsSO.h"

#include "engine/assets/JsonIn.h"

namespace {

template <class Pair>
Pair PairOf(CollectableRarity rarity, Pair rare, Pair epic, Pair legendary) {
    switch (rarity) {
        case CollectableRarity::Epic:
            return epic;
        case CollectableRarity::Legendary:
            return legendary;
        default:
            return rare;
    }
}

}  // namespace

int GeneratorSettingsSO::GetMinimumAmountForRarityOnDepth(CollectableRarity rarity,
                                                          float depth) const {
    if (rarity == CollectableRarity::Default) {
        return MinimumAmountToRare.y;
    }
    const Int2 pair =
        PairOf(rarity, MinimumAmountToRare, MinimumAmountToEpic, MinimumAmountToLegendary);
    const float deep = std::min(std::abs(depth), MaxDepth);
    const float towardsSurface = (MaxDepth - deep) / MaxDepth;
    // With the pair 8 and 2 and MaxDepth 1000, a depth of -250 gives 0.75 * 6 + 2 = 6.5, rounded
    // up to 7.
    const int amount = static_cast<int>(std::ceil(towardsSurface * (pair.x - pair.y) + pair.y));
    // The ends are sorted first because clamp needs low before high, and a pair may run either
    // way.
    return std::clamp(amount, std::min(pair.x, pair.y), std::max(pair.x, pair.y));
}

float GeneratorSettingsSO::GetExtraChanceForRarityOnDepth(CollectableRarity rarity,
                                                          float depth) const {
    if (rarity == CollectableRarity::Default) {
        return RareChanceIncreaseValue.x;
    }
    const Vec2 pair = PairOf(rarity, RareChanceIncreaseValue, EpicChanceIncreaseValue,
                             LegendaryChanceIncreaseValue);
    const float deep = std::min(std::abs(depth), MaxDepth);
    const float chance = pair.x + deep / MaxDepth * (pair.y - pair.x);
    return std::clamp(chance, std::min(pair.x, pair.y), std::max(pair.x, pair.y));
}

void GeneratorSettingsSO::AfterRead(const JsonIn& in) const {
    in.Require(MaximumDigToSpawn > MinimumDigToSpawn,
               "MaximumDigToSpawn must be more than MinimumDigToSpawn");
    // Both blends divide by it.
    in.Require(MaxDepth > 0, "MaxDepth must be above 0");
}
