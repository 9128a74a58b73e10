#pragma once

#include <vector>

#include "game/catalogue/CollectableSO.h"

// The finds that come beside the ordinary ones: a gift box after an interstitial, a rewarded gift
// box standing ready on the lawn, and gems for persistent digging.
struct SideGeneratorsSettings {
    static constexpr const char* AssetFile = "tuning/side_generators.json";

    // By depth band: entry i for depths around i × 10 m.
    std::vector<const CollectableSO*> GiftBoxes;
    // Game seconds after an interstitial before its gift box may be buried.
    float SpawnAfterInterCooldown = 60;
    // The highest dig, in metres, that may bury such a gift box.
    float MinimumDigDepth = -3;
    // A rewarded gift box, and the mean seconds before it is put out.
    const CollectableSO* GroundGift = nullptr;
    float DelayToSpawnGroundGift = 45;
    const CollectableSO* HardCurrency = nullptr;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(SideGeneratorsSettings, GiftBoxes, SpawnAfterInterCooldown, MinimumDigDepth, GroundGift,
       DelayToSpawnGroundGift, HardCurrency);
