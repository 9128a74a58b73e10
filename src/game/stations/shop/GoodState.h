#pragma once

#include "game/catalogue/GoodData.h"
#include "game/records/ShopData.h"

// Where a good stands for the player, and what its buy button offers. The cards, the info window
// and the buy flow all read it from here, so that they never disagree on a price.
struct GoodState {
    bool IsOpen = false;
    int Level = 0;
    bool IsAtTop = false;
    // In stock, for what is bought by the unit.
    int Stock = 0;
    bool HasButton = true;
    PriceData Price;
    bool IsUpgrade = false;

    static GoodState Of(const GoodData& good, const ShopData& shop);
};

// The price charged: raw while the tutorial runs, else after the remote coefficient.
PriceData ActualPrice(const PriceData& price);
// Where the open flags and levels of the good are kept; null for what is kept in stock.
const ShopCategoryData* ModelsOf(const GoodData& good, const ShopData& shop);
