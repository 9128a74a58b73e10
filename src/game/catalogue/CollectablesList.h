#pragma once

#include <optional>
#include <vector>

#include "game/catalogue/CollectableSO.h"

// Every find in one fixed order: a find's number, which saves store, is its place here. It also
// picks an ordinary find for a dig, likeliest the one whose depth is nearest the dig's.
struct CollectablesList {
    static constexpr const char* AssetFile = "tuning/collectables.json";

    std::vector<const CollectableSO*> Collectables;
    // The depth of each rarity's cycle, in metres: its finds come round again every so deep.
    float MaxDefaultDepth = 60;
    float MaxRareDepth = 120;
    float MaxEpicDepth = 200;
    float MaxLegendaryDepth = 300;

    float GetMaxDepth(CollectableRarity rarity) const;

    // Null when no find qualifies. `lastSpawned` holds the keys of the latest ordinary finds.
    // The radar's pick-up is drawn only while it can be seen and taken.
    const CollectableSO* GetCollectableWithRarityAndDepth(
        CollectableRarity rarity, const std::vector<std::string>& lastSpawned,
        bool canBeSignWithText, bool canBeBattery, bool canBeRadar, float depth,
        SceneNames scene) const;
    // The weights of the candidates at that depth, adding up to 1.
    std::vector<float> CalculateChances(CollectableRarity rarity,
                                        const std::vector<const CollectableSO*>& collectables,
                                        float depth) const;

    // Null for a key or a number that no find has.
    const CollectableSO* GetCollectableByKey(std::string_view key) const;
    const CollectableSO* GetCollectableByNumber(int number) const;
    // None for a find that is not in the list.
    std::optional<int> GetCollectableNumber(const CollectableSO& config) const;
    bool HasType(CollectableTypes type) const;

    // Containers, keys and the like, which the album does not show.
    static bool NotForCollectionAlbum(CollectableTypes type);
    // The kinds that come only from generators of their own, never as an ordinary find.
    static bool IsSpecialKind(CollectableTypes type);

    void AfterRead(const JsonIn& in) const;
};
FIELDS(CollectablesList, Collectables, MaxDefaultDepth, MaxRareDepth, MaxEpicDepth,
       MaxLegendaryDepth);
