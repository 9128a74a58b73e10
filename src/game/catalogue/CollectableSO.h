#pragma once

#include <string>

#include "engine/model/Model.h"
#include "game/common/TreasureTypes.h"
#include "game/common/WorldTypes.h"

// One kind of thing that can be found: what it is, what it weighs and what it fetches. Its name in
// assets/items is its key, which the backpack counts it by.
struct CollectableSO {
    static constexpr const char* AssetFolder = "items";

    std::string Name;
    CollectableRarity Rarity = CollectableRarity::Default;
    CollectableTypes Type = CollectableTypes::DefaultCollectable;
    // Left out, they are "Collectable_<key>_Name" and "Collectable_<key>_Desc".
    std::string LocalizedName;
    std::string LocalizedDesc;
    int SellPrice = 1;
    ResourceTypes SellCurrency = ResourceTypes::Money;
    // Picking it up pays its price at once.
    bool AutoSell = false;
    // On the distance from the dig at which it is buried.
    float OffsetOnSpawn = 1;
    float Weight = 1;
    // The radius in metres that must be clear of ground before it comes free.
    float Size = 1;
    const ::Model* Model = nullptr;
    // Metres below the turf where it is likeliest.
    float RequiredDepth = 1;
    // It is found only in its home location.
    bool IsUnique = false;
    SceneNames Scene = SceneNames::Game;
    // The text key that a sign shows.
    std::string SignText;
    // The model in the soda or plant stock that picking up a can or a plant adds to.
    int StockModel = 0;
    // What a seed grows into.
    PlantTypes Seed = PlantTypes::Pepper;

    const std::string& CollectableKey() const { return Name; }
    bool NeedBackPack() const;
    bool DontNeedBackPack() const { return !NeedBackPack(); }
    bool CanBeScanned() const;
    std::string GetLocalizedName() const;
    std::string GetLocalizedDesc() const;

    void AfterRead(const JsonIn& in);
};
FIELDS(CollectableSO, Rarity, Type, LocalizedName, LocalizedDesc, SellPrice, SellCurrency, AutoSell,
       OffsetOnSpawn, Weight, Size, Model, RequiredDepth, IsUnique, Scene, SignText, StockModel,
       Seed);
