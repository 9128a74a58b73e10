#pragma once

#include "game/catalogue/PriceData.h"
#include "game/records/Basics.h"

// The currencies, and the finds in the backpack.
struct PlayerResourceData {
    std::map<ResourceTypes, int> Resources = ForEach<ResourceTypes, int>();
    // By item key. A key is here only while its count is above 0.
    std::map<std::string, int> Collectables;

    int Money() const { return ValueOr(Resources, ResourceTypes::Money); }
    int HardCurrency() const { return ValueOr(Resources, ResourceTypes::HardCurrency); }

    // Totals stop at the limits of an int.
    void AddCurrency(int value, ResourceTypes type);
    bool IsEnoughCurrency(int value, ResourceTypes type) const {
        return ValueOr(Resources, type) >= value;
    }
    bool IsEnoughCurrency(const PriceData& price) const {
        return IsEnoughCurrency(price.Price, price.CurrencyType);
    }
    bool TryToRemoveCurrency(int value, ResourceTypes type);
    bool TryToRemoveCurrency(const PriceData& price) {
        return TryToRemoveCurrency(price.Price, price.CurrencyType);
    }
    // Without a check.
    void RemoveCurrency(ResourceTypes type, int value);
    void RemoveCurrency(const PriceData& price) { RemoveCurrency(price.CurrencyType, price.Price); }

    void AddCollectable(const std::string& collectableKey);
    // All of that item.
    void RemoveCollectable(const std::string& collectableKey);
    // One of that item.
    void RemoveCollectableAmount(const std::string& collectableKey);
    void ClearCollectables();

    void AfterRead(const JsonIn&);
};
FIELDS(PlayerResourceData, Resources, Collectables);

// Whoever grants a currency as earnings says so here as well.
namespace GlobalEventsManager {

void EarnSoftCurrency(int amount);
void EarnHardCurrency(int amount);

}  // namespace GlobalEventsManager
