#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "game/common/TreasureTypes.h"

struct CollectableRarityColors {
    CollectableRarity Rarity = CollectableRarity::Default;
    ::Color Color;
};
FIELDS(CollectableRarityColors, Rarity, Color);

// The colour of each rarity: of a freed find's outline and of its row in the windows.
struct CollectableRarityColorsSO {
    static constexpr const char* AssetFile = "tuning/rarities.json";

    std::vector<::CollectableRarityColors> CollectableRarityColors;

    // White for a rarity that has none.
    ::Color GetColor(CollectableRarity rarity) const;
    // Eight upper-case digits, red first and alpha last, without "#".
    std::string GetHEXColor(CollectableRarity rarity) const;
    std::string GetLocalizedName(CollectableRarity rarity) const;
};
FIELDS(CollectableRarityColorsSO, CollectableRarityColors);
