#pragma once

#include <string>
#include <vector>

#include "game/catalogue/CollectableSO.h"

// So many of one find, in a reward set.
struct ChestRewardCollectable {
    const CollectableSO* Collectable = nullptr;
    int Amount = 1;
};
FIELDS(ChestRewardCollectable, Collectable, Amount);

// What one opening spills, in this order.
struct ChestRewardSO {
    std::vector<ChestRewardCollectable> Collectables;
};
FIELDS(ChestRewardSO, Collectables);

// The reward sets of one kind of container, by rarity: an opening draws one of its rarity's.
struct ChestRewardListSO {
    static constexpr const char* AssetFolder = "rewards";

    std::string Name;
    std::vector<ChestRewardSO> DefaultRewards;
    std::vector<ChestRewardSO> RareRewards;
    std::vector<ChestRewardSO> EpicRewards;

    // A legendary container draws from the default sets. Null when there are none to draw from:
    // the container then gives nothing.
    const ChestRewardSO* GetRandomChestReward(CollectableRarity type) const;
};
FIELDS(ChestRewardListSO, DefaultRewards, RareRewards, EpicRewards);
