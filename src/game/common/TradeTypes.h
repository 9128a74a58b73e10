#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(PriceType, GameCurrency, IAP, Rewarded);
NAMED_ENUM(ShopTypes, Tools, Consumables, Currency);
// Hats are sold under `Lamps`.
NAMED_ENUM(ShopCategories, Shovels, Drills, Hoovers, Backpacks, Lamps, Ropes, Bombs, Soda, Money,
           HardCurrency, Plants, Radar);
NAMED_ENUM(ShopPanelSizes, Small, Default, Big);
NAMED_ENUM(EarnSpeedTypes, Early, Middle, Late);
// Only the two currencies change what a good does; the numbers are fixed, not in category order.
NAMED_ENUM(GoodTypes, None = 0, GameCurrency = 1, Lamp1 = 2, Lamp2 = 3, Bomb1 = 4, Bomb2 = 5,
           Bomb3 = 6, HardCurrency = 7, Bomb4 = 8, Bomb5 = 9, Lamp3 = 10, Lamp4 = 11, Bomb6 = 12,
           Soda1 = 13, Soda2 = 14, Soda3 = 15, Bomb7 = 16, Bomb8 = 17, Bomb9 = 18);
