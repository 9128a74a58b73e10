#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/common/TreasureTypes.h"

// When and where a dig buries a find, and how the rarer ones grow likelier. Distances called
// squared are compared with the square of the distance.
struct GeneratorSettingsSO {
    static constexpr const char* AssetFile = "tuning/generator.json";

    // The digs since the last find must be more than this before anything is buried.
    int MinimumDigToSpawn = 5;
    // At this many, a dig always buries something.
    int MaximumDigToSpawn = 50;
    Vec2 OffsetOfSpawn{0.27f, 0.54f};
    // Squared.
    float MinDistanceBetweenCollectables = 2;
    // Finds of rarity Default there must be between two signs.
    int MinOffsetBetweenSignsWithText = 3;
    // The highest a find is buried.
    float MinimumOffsetFromGround = -1.8f;
    float LastCollectablesMemorySize = 3;
    float RequiredDelayToSpawnBwExplosions = 10;
    float DecreaseSizeOfChanceToSpawnOnExplosion = 0.2f;
    // Where the rarity values reach their deep ends.
    float MaxDepth = 1000;
    // Finds before a rarity's chance starts to grow, at the surface and at `MaxDepth`.
    Int2 MinimumAmountToRare{8, 2};
    // How much it grows a find, at the surface and at `MaxDepth`.
    Vec2 RareChanceIncreaseValue{0.02f, 0.1f};
    Int2 MinimumAmountToEpic{10, 5};
    Vec2 EpicChanceIncreaseValue{0.01f, 0.05f};
    Int2 MinimumAmountToLegendary{9, 7};
    Vec2 LegendaryChanceIncreaseValue{0.02f, 0.05f};
    float MinimalDepthToSpawnHardCurrency = 1;
    float BaseChanceIncreaseHardCurrency = 0.1f;
    float ExplodeChanceIncreaseHardCurrency = 0.2f;
    float HardCurrencyOffsetOfSpawn = 2;
    int MaxLoadedCollectablesAmount = 100;

    int GetMinimumAmountForRarityOnDepth(CollectableRarity rarity, float depth) const;
    float GetExtraChanceForRarityOnDepth(CollectableRarity rarity, float depth) const;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(GeneratorSettingsSO, MinimumDigToSpawn, MaximumDigToSpawn, OffsetOfSpawn,
       MinDistanceBetweenCollectables, MinOffsetBetweenSignsWithText, MinimumOffsetFromGround,
       LastCollectablesMemorySize, RequiredDelayToSpawnBwExplosions,
       DecreaseSizeOfChanceToSpawnOnExplosion, MaxDepth, MinimumAmountToRare,
       RareChanceIncreaseValue, MinimumAmountToEpic, EpicChanceIncreaseValue,
       MinimumAmountToLegendary, LegendaryChanceIncreaseValue, MinimalDepthToSpawnHardCurrency,
       BaseChanceIncreaseHardCurrency, ExplodeChanceIncreaseHardCurrency, HardCurrencyOffsetOfSpawn,
       MaxLoadedCollectablesAmount);

// How likely a dig buries one special kind of find: the chance grows by `AdditiveSpawnChance`
// with each ordinary find since the kind last came.
struct SpecificItemGeneratorSettingsSO {
    // Metres below the turf.
    float MinimalDepthToSpawn = 0;
    float StartSpawnChance = 0;
    float AdditiveSpawnChance = 0;
    // The chance of each rarity, from Default up.
    std::vector<float> RaritySpawnChances;
};
FIELDS(SpecificItemGeneratorSettingsSO, MinimalDepthToSpawn, StartSpawnChance, AdditiveSpawnChance,
       RaritySpawnChances);

// The special kinds, each tried only once the item list holds definitions of it.
struct SpecificGeneratorsSettings {
    static constexpr const char* AssetFile = "tuning/special_finds.json";

    SpecificItemGeneratorSettingsSO Chest;
    SpecificItemGeneratorSettingsSO ChestKey;
    SpecificItemGeneratorSettingsSO RvGifts;
    SpecificItemGeneratorSettingsSO Trash;
    SpecificItemGeneratorSettingsSO Piggy;
    SpecificItemGeneratorSettingsSO Safe;
    SpecificItemGeneratorSettingsSO Soda;
    SpecificItemGeneratorSettingsSO PlantSeed;
};
FIELDS(SpecificGeneratorsSettings, Chest, ChestKey, RvGifts, Trash, Piggy, Safe, Soda, PlantSeed);
