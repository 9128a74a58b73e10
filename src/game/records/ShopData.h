#pragma once

#include <array>

#include "game/common/PlayerTypes.h"
#include "game/common/TradeTypes.h"
#include "game/records/Basics.h"

// The models of one line of equipment. A model number out of range means the nearest model.
struct ShopCategoryData {
    static constexpr int MaxLimit = 16;

    std::array<bool, MaxLimit> IsOpen{};
    std::array<int, MaxLimit> Levels{};
    // -1 for none.
    int ChoosenModel = -1;

    static ShopCategoryData WithFirstModel() { return {.IsOpen = {true}, .ChoosenModel = 0}; }

    bool HasSomethingOpen() const;
    int GetMaxOpenedModel() const;
    void SetIsOpenForModel(int model, bool status) { ClampedAt(IsOpen, model) = status; }
    bool GetIsOpenForModel(int model) const { return ClampedAt(IsOpen, model); }
    int GetLevelForModel(int model) const { return ClampedAt(Levels, model); }
    int GetActualLevelForModel(int model) const { return GetLevelForModel(model); }
    int GetActualLevel() const { return GetLevelForModel(ChoosenModel); }
    // A migrated record can hold a level above the top.
    bool IsModelOnMax(int model) const;

    void AfterRead(const JsonIn&);
};
FIELDS(ShopCategoryData, IsOpen, Levels, ChoosenModel);

// The stock of one kind of consumable, by model.
struct ShopConsumableData {
    static constexpr int MaxLimit = 16;

    std::array<int, MaxLimit> Amounts{};
    // How many were ever bought.
    std::array<int, MaxLimit> Buyed{};

    int GetCount(int model) const { return ClampedAt(Amounts, model); }
    int GetBuyed(int model) const { return ClampedAt(Buyed, model); }
    void Add(int model, int count);
    void Buy(int model, int count);
    void Use(int model, int count) { Add(model, -count); }
    int GetNotEmptyCount() const;
    // The model that comes `number`-th among those in stock; 0 when there are fewer.
    int GetOrderedNotEmptyNumber(int number) const;

    void AfterRead(const JsonIn&);
};
FIELDS(ShopConsumableData, Amounts, Buyed);

// Everything that the shops sell, as far as the player has it.
struct ShopData {
    ShopCategoryData Shovels = ShopCategoryData::WithFirstModel();
    ShopCategoryData Drills;
    ShopCategoryData Hoovers;
    ShopCategoryData Backpacks = ShopCategoryData::WithFirstModel();
    ShopConsumableData Lamps;
    ShopConsumableData Bombs;
    ShopCategoryData Ropes = ShopCategoryData::WithFirstModel();
    ShopCategoryData Hats;
    ShopConsumableData Soda;
    ShopConsumableData Plants;
    int FreeUpgradesCoupon = 0;
    ShopCategoryData Radar = ShopCategoryData::WithFirstModel();

    // Null for a category that has no record of that kind. `Lamps` is a consumable, though the shop
    // opens hats under it too.
    ShopCategoryData* GetData(ShopCategories category);
    ShopConsumableData* GetConsumableData(ShopCategories category);
    const ShopCategoryData* GetData(ShopCategories category) const {
        return const_cast<ShopData&>(*this).GetData(category);
    }
    const ShopConsumableData* GetConsumableData(ShopCategories category) const {
        return const_cast<ShopData&>(*this).GetConsumableData(category);
    }
    ShopCategoryData& GetDataHat() { return Hats; }
    // The line of tools of that kind in hand, or null for what is not such a tool.
    ShopCategoryData* ToolsOf(HandObjectsTypes type);
    const ShopCategoryData* ToolsOf(HandObjectsTypes type) const {
        return const_cast<ShopData&>(*this).ToolsOf(type);
    }

    void OpenGood(ShopCategories category, int modelNumber);
    void UpgradeGood(ShopCategories category, int modelNumber);
    void AddConsumable(ShopCategories category, int modelNumber, int count);

    bool HasFreeUpgradeCoupon() const { return FreeUpgradesCoupon > 0; }
    void SpendCoupon() { FreeUpgradesCoupon = std::max(FreeUpgradesCoupon, 1) - 1; }

    void TryToRecalculateUpgrades();
    void AfterRead(const JsonIn&) { FreeUpgradesCoupon = std::max(FreeUpgradesCoupon, 0); }
};
FIELDS(ShopData, Shovels, Drills, Hoovers, Backpacks, Lamps, Bombs, Ropes, Hats, Soda, Plants,
       FreeUpgradesCoupon, Radar);
