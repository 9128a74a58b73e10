#pragma once

#include "engine/core/Fields.h"
#include "game/common/TradeTypes.h"
#include "game/common/WorldTypes.h"

struct PriceData {
    ::PriceType PriceType = ::PriceType::GameCurrency;
    ResourceTypes CurrencyType = ResourceTypes::Money;
    // For a rewarded price, the number of ads to watch.
    int Price = 0;

    bool IsGameCurrency() const { return PriceType == ::PriceType::GameCurrency; }
};
FIELDS(PriceData, PriceType, CurrencyType, Price);
