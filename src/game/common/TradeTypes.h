#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(PriceType, GameCurrency, IAP, Rewarded);
NAMED_ENUM(ShopTypes, Tools, Consumables, Currency);
// Hats are sold under `Lamps`.
NAMED_ENUM(ShopCategories, Shovels, Drills, Hoovers, Backpacks, Lamps, Ropes, Bombs, Soda, Money,
           HardCurrency, Plants, Radar);
