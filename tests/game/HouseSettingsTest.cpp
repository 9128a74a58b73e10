/*
 * Checks that house prices asked for outside their lists still give a usable price, and when an
 * upgrade counts as complete.
 */
#include <gtest/gtest.h>

#include "game/places/house/HouseSettings.h"

TEST(HouseSettingsTest, PricesBeyondTheirListsTakeTheLastOrTheDefault) {
    const HouseRoomSettingsSO rooms{.RoomsPrices = {{HouseRoomTypes::Kitchen, {.Price = 700}}}};
    EXPECT_EQ(rooms.GetPrice(HouseRoomTypes::Kitchen).Price, 700);
    const PriceData missing = rooms.GetPrice(HouseRoomTypes::Bedroom);
    EXPECT_EQ(std::tuple(missing.Price, missing.CurrencyType, missing.PriceType),
              std::tuple(100, ResourceTypes::Money, PriceType::GameCurrency));

    // Levels are held to the list, so 7 gives the third price and -1 the first; three prices make
    // level 3 the maximum.
    const HouseUpgradeSettingsSO group{.UpgradePrices = {{.Price = 1}, {.Price = 2}, {.Price = 3}}};
    EXPECT_EQ(group.GetPrice(7).Price, 3);
    EXPECT_EQ(group.GetPrice(-1).Price, 1);
    EXPECT_EQ(group.GetIcon(1), nullptr);
    EXPECT_TRUE(group.IsOnMax(3));
    EXPECT_FALSE(group.IsOnMax(2));
}
