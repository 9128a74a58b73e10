/*
 * Answers for the price, kind and texts of a shop good, and checks the catalogue once it is read.
 * The questions about kind build on one another: IsUpgradable takes in all that HasInfo covers,
 * and IsStocked starts from IsConsumable, so a category added to the inner one changes the outer
 * one too.
 */
#include "game/catalogue/GoodData.h"

#include "engine/assets/JsonIn.h"
#include "engine/assets/Localization.h"

namespace {

// What an empty table charges, so that a missing price is seen and never free.
constexpr int MissingPrice = 9999;

}  // namespace

PriceData Price::GetCurrencyPrice(int buyedAmount) const {
    // The bound is included: with a StartPriceAmount of 3, the start price holds at 0 to 3 bought,
    // and CurrencyPrice begins at 4.
    return HasDynamicPrice && StartPriceAmount >= buyedAmount ? StartCurrencyPrice : CurrencyPrice;
}

PriceData UpgradeData::GetPriceForLevel(int level) const {
    if (UpgradePrices.empty()) {
        return {PriceType::GameCurrency, ResourceTypes::Money, MissingPrice};
    }
    // Levels past the table repeat the last price: with 3 prices, level 5 costs the third.
    // MaxLevel plays no part here.
    return UpgradePrices[std::clamp(level, 0, static_cast<int>(UpgradePrices.size()) - 1)];
}

bool GoodData::HasInfo() const {
    using enum ShopCategories;
    return Category == Shovels || Category == Drills || Category == Hoovers ||
           Category == Backpacks;
}

bool GoodData::IsUpgradable() const {
    using enum ShopCategories;
    return HasInfo() || Category == Ropes || Category == Radar;
}

bool GoodData::IsConsumable() const {
    using enum ShopCategories;
    return Category == Lamps || Category == Bombs || Category == Soda;
}

bool GoodData::IsStocked() const {
    // IsConsumable is true of a hat as well, since hats share the Lamps category, so they are
    // taken out here.
    return (IsConsumable() && !IsHat()) || Category == ShopCategories::Plants;
}

bool GoodData::IsCurrency() const {
    return Category == ShopCategories::Money || Category == ShopCategories::HardCurrency;
}

std::string GoodData::GetName() const {
    return Name.empty() ? "" : Localize(Name);
}

// Currency packs say it all with their amount.
std::string GoodData::GetDescription() const {
    return Desc.empty() ? "" : Localize(Desc);
}

void ShopCatalogue::AfterRead(const JsonIn& in) const {
    in.Require(!ToolCategories.empty() && !CurrencyCategories.empty(), "a shop needs a tab");
    for (const GoodData& good : Goods) {
        in.Require(good.Icon != nullptr, "every good needs an icon");
        in.Require(good.Good.ModelNumber >= 0 && good.Good.ModelNumber < 16,
                   "a model number must be within the records");
        in.Require(good.Good.Amount > 0, "a purchase must give something");
    }
}
