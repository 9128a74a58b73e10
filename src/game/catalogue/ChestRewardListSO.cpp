/*
 * Draws one reward set at random from the vector of the wanted rarity. The result points into that
 * vector, so it holds only while the vector is unchanged.
 */
#include "game/catalogue/ChestRewardListSO.h"

#include "engine/core/Random.h"

const ChestRewardSO* ChestRewardListSO::GetRandomChestReward(CollectableRarity type) const {
    const std::vector<ChestRewardSO>& sets = type == CollectableRarity::Epic   ? EpicRewards
                                             : type == CollectableRarity::Rare ? RareRewards
                                                                               : DefaultRewards;
    if (sets.empty()) {
        return nullptr;
    }
    return &sets[Random::Range(0, static_cast<int>(sets.size()))];
}
