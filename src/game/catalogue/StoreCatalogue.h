#pragma once

#include <string>
#include <vector>

#include "engine/assets/Localization.h"
#include "engine/core/Fields.h"
#include "game/common/OfferTypes.h"
#include "platform/Store.h"

// One product of the store, as the stores and the web payment service know it.
struct StoreProduct {
    StoreProductNames Product = StoreProductNames::RemoveAds;
    // The store's identifier, which is also what a payment made on the web is granted by.
    std::string Id;
    platform::ProductKind Kind = platform::ProductKind::Consumable;
    // What the game takes it to be worth, in dollars, for the records.
    float Price = 0;
    // The price on the web payment path, in whole roubles, and what its receipt says.
    int Roubles = 0;
    std::string Description;
};
FIELDS(StoreProduct, Product, Id, Kind, Price, Roubles, Description);

// Every product of the store, one entry each, in the order of their names.
struct StoreCatalogue {
    static constexpr const char* AssetFile = "tuning/products.json";

    std::vector<StoreProduct> Products;

    const StoreProduct& Of(StoreProductNames product) const { return Products[IndexOf(product)]; }
    // Null for an identifier that no product has.
    const StoreProduct* WithId(std::string_view id) const;
    void AfterRead(const JsonIn& in) const;
};
FIELDS(StoreCatalogue, Products);

// A paid offer: what its window says and shows, what it gives besides what its kind unlocks, and
// how often it may come up.
struct OfferData {
    TextKey NameCode;
    TextKey DescCode;
    // The lines of what it holds, each with its count from `Counts` where that is above 0.
    std::vector<TextKey> BonusesDescriptionsCode;
    // The models that its window's picture is made of, the first one largest.
    std::vector<std::string> Picture;
    int GameCurrencyBonus = 0;
    int HardCurrencyBonus = 0;
    // Amounts that its kind's grant names by their place.
    std::vector<int> Counts;
    bool HasRemoveAds = false;
    // Seconds before the same offer comes up again by itself.
    bool HasCooldown = false;
    int Cooldown = 0;
    bool IgnoreOverallCooldown = false;
    bool ShowOnlyOncePerSession = false;
    bool HasSale = false;
    int SalePercent = 50;

    int Count(int index) const {
        return index < static_cast<int>(Counts.size()) ? Counts[index] : 0;
    }
};
FIELDS(OfferData, NameCode, DescCode, BonusesDescriptionsCode, Picture, GameCurrencyBonus,
       HardCurrencyBonus, Counts, HasRemoveAds, HasCooldown, Cooldown, IgnoreOverallCooldown,
       ShowOnlyOncePerSession, HasSale, SalePercent);

// The contents of every paid offer, one entry for each kind in the order of the kinds.
struct OfferCatalogue {
    static constexpr const char* AssetFile = "tuning/offers.json";

    std::vector<OfferData> Special;
    std::vector<OfferData> Starter;
    std::vector<OfferData> Smart;
    std::vector<OfferData> Initial;

    const OfferData& Of(SpecialOfferType type) const { return Special[IndexOf(type)]; }
    const OfferData& Of(StarterOfferType type) const { return Starter[IndexOf(type)]; }
    const OfferData& Of(SmartOfferType type) const { return Smart[IndexOf(type)]; }
    const OfferData& Of(InitialOfferType type) const { return Initial[IndexOf(type)]; }
    void AfterRead(const JsonIn& in) const;
};
FIELDS(OfferCatalogue, Special, Starter, Smart, Initial);

// How a player's purchases and interest in offers sort them.
struct InAppSettings {
    static constexpr const char* AssetFile = "tuning/in_app.json";

    // Dollars a purchase, on average, from which a payer counts as a big one.
    float WhaleAverageRevenue = 5;
    int MinimumDolphinIAPCount = 1;
    // Seconds that a player who has paid nothing looks at offers, on average, to count as keen.
    float AverageWatchOfferTimeDolphin = 4;
};
FIELDS(InAppSettings, WhaleAverageRevenue, MinimumDolphinIAPCount, AverageWatchOfferTimeDolphin);
