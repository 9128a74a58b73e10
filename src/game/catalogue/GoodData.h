#pragma once

#include <array>

#include "engine/model/Model.h"
#include "game/catalogue/PriceData.h"
#include "game/common/OfferTypes.h"
#include "game/common/TreasureTypes.h"

// How a shop card is paid.
struct Price {
    PriceType Type = PriceType::GameCurrency;
    // Bought through the store when the type is `IAP`.
    StoreProductNames IAPName = StoreProductNames::RemoveAds;
    // What the store purchase is worth, for the records.
    int IAPPrice = 0;
    // A consumable may start cheaper, while no more than `StartPriceAmount` have been bought.
    bool HasDynamicPrice = false;
    PriceData StartCurrencyPrice;
    int StartPriceAmount = 0;
    // What opens a tool, or what a consumable costs.
    PriceData CurrencyPrice;
    // The card's text while the good is not open.
    std::string DescForOpen;

    bool IsIAP() const { return Type == PriceType::IAP; }
    bool IsNotIAP() const { return Type == PriceType::GameCurrency; }
    PriceData GetCurrencyPrice(int buyedAmount) const;
};
FIELDS(Price, Type, IAPName, IAPPrice, HasDynamicPrice, StartCurrencyPrice, StartPriceAmount,
       CurrencyPrice, DescForOpen);

// What a good gives.
struct Good {
    GoodTypes Type = GoodTypes::None;
    // Where it is kept in the category's record.
    int ModelNumber = 0;
    // Its rank among the category's models.
    int PriorityNumber = 0;
    // Units a purchase gives.
    int Amount = 1;
};
FIELDS(Good, Type, ModelNumber, PriorityNumber, Amount);

// The upgrades of a tool: one price a level, from the level it stands at.
struct UpgradeData {
    std::string DescForUpgrade;
    std::vector<PriceData> UpgradePrices;
    int MaxLevel = 5;

    PriceData GetPriceForLevel(int level) const;
};
FIELDS(UpgradeData, DescForUpgrade, UpgradePrices, MaxLevel);

// One card of a shop.
struct GoodData {
    ShopCategories Category = ShopCategories::Shovels;
    ShopPanelSizes PanelSize = ShopPanelSizes::Default;
    CollectableRarity Rarity = CollectableRarity::Default;
    std::string Name;
    std::string Desc;
    const Model* Icon = nullptr;
    ::Price Price;
    ::Good Good;
    UpgradeData Upgrade;
    // Open even while the record says otherwise.
    bool OpenFromStart = false;
    // Can be the model in use; among lamps, it marks a hat.
    bool CanBeChoosen = false;
    bool IsRecommended = false;
    bool HasSaleProfit = false;
    int ProfitPercent = 0;

    bool HasInfo() const;
    bool IsUpgradable() const;
    bool IsHat() const { return Category == ShopCategories::Lamps && CanBeChoosen; }
    bool IsConsumable() const;
    // Bought by the unit and kept in stock.
    bool IsStocked() const;
    bool IsCurrency() const;
    std::string GetName() const;
    std::string GetDescription() const;
};
FIELDS(GoodData, Category, PanelSize, Rarity, Name, Desc, Icon, Price, Good, Upgrade, OpenFromStart,
       CanBeChoosen, IsRecommended, HasSaleProfit, ProfitPercent);

// A tab of a shop.
struct ShopCategory {
    ShopCategories Category = ShopCategories::Shovels;
    std::string LocalizationCode;
    // On the tab.
    const Model* Icon = nullptr;
};
FIELDS(ShopCategory, Category, LocalizationCode, Icon);

// How the cards of a tab are laid out, in interface units.
struct ShopPanelSettings {
    std::array<Vec2, 3> Sizes{Vec2{300, 330}, Vec2{400, 690}, Vec2{425, 727}};
    float StartOffset = 100;
    float FinishOffset = 100;
    float BetweenOffset = 10;
    float HeightOffsetBetweenSmall = 100;

    Vec2 SizeOf(ShopPanelSizes size) const { return Sizes[IndexOf(size)]; }
};
FIELDS(ShopPanelSettings, Sizes, StartOffset, FinishOffset, BetweenOffset,
       HeightOffsetBetweenSmall);

// Everything the shops sell, in the order the cards stand.
struct ShopCatalogue {
    static constexpr const char* AssetFile = "tuning/goods.json";

    std::vector<GoodData> Goods;
    // The tabs of the tool shop and of the currency shop; the first opens first.
    std::vector<ShopCategory> ToolCategories;
    std::vector<ShopCategory> CurrencyCategories;
    ShopPanelSettings Panels;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(ShopCatalogue, Goods, ToolCategories, CurrencyCategories, Panels);
