/*
 * Works out what a good is to the player and what its button costs, from the catalogue entry and
 * the player's record. The kinds are tried in a fixed order: stocked goods, currency packs, then
 * goods that are opened and levelled. The first two return early, so their open flag and level
 * keep the defaults. Nothing is written to the record, so the state can be asked for again after
 * each purchase.
 */
#include "game/stations/shop/GoodState.h"

#include "game/foundation/Roles.h"
#include "game/services/purchases/IAP.h"

PriceData ActualPrice(const PriceData& price) {
    return TutorialStatus::IsRunning() ? price : IAP::GetActualPrice(price);
}

const ShopCategoryData* ModelsOf(const GoodData& good, const ShopData& shop) {
    if (good.IsHat()) {
        return &shop.Hats;
    }
    return shop.GetData(good.Category);
}

GoodState GoodState::Of(const GoodData& good, const ShopData& shop) {
    GoodState state;
    const int model = good.Good.ModelNumber;
    if (const ShopConsumableData* stock =
            shop.GetConsumableData(good.IsHat() ? ShopCategories::Lamps : good.Category);
        stock && good.IsStocked()) {
        state.Stock = stock->GetCount(model);
        // The price follows GetBuyed() and not the stock left.
        PriceData price = good.Price.GetCurrencyPrice(stock->GetBuyed(model));
        // Seeds keep their price whatever the remote coefficient says.
        const bool isScaled = good.Price.IsNotIAP() && good.Category != ShopCategories::Plants;
        state.Price = isScaled ? ActualPrice(price) : price;
        return state;
    }
    if (good.IsCurrency()) {
        state.Price = {PriceType::IAP, ResourceTypes::Money, good.Price.IAPPrice};
        if (good.Price.IsNotIAP()) {
            state.Price = good.Price.CurrencyPrice;
        }
        return state;
    }
    const ShopCategoryData* models = ModelsOf(good, shop);
    state.IsOpen = good.OpenFromStart || (models && models->GetIsOpenForModel(model));
    state.Level = models ? models->GetLevelForModel(model) : 0;
    // With a MaxLevel of 5, an open good at level 5 loses its button, while one at level 4 is
    // offered the upgrade price for level 4.
    state.IsAtTop = state.IsOpen && state.Level >= good.Upgrade.MaxLevel;
    if (state.IsAtTop) {
        state.HasButton = false;
    } else if (state.IsOpen && !good.IsHat()) {
        state.Price = ActualPrice(good.Upgrade.GetPriceForLevel(state.Level));
        state.IsUpgrade = true;
    } else if (state.IsOpen) {
        // An open hat has no upgrades to sell.
        state.HasButton = false;
    } else {
        state.Price = good.Price.CurrencyPrice;
        if (good.Price.IsIAP()) {
            state.Price = {PriceType::IAP, ResourceTypes::Money, good.Price.IAPPrice};
        } else if (good.Price.IsNotIAP()) {
            state.Price = ActualPrice(state.Price);
        }
    }
    return state;
}
