/*
 * Names the kinds of reminder and holds the thresholds that Notificator compares with the saved
 * record. A kind may need several of them at once, such as playtime and money for a new location.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

// The names are part of the localization keys, as in Notification_Digs_Header, and go along with
// each scheduled notification, so renaming a kind changes both.
NAMED_ENUM(NotificationTypes, Depth, Digs, Bombs, Bones, Chests, Lamps, Decor, OpenLocation,
           OpenNextLocation, SellItems, AboutPortal, AboutScan, AboutSoda, AboutUpgradeBackpack,
           AboutDrill, AboutHoover, UpgradeLevel, Tasks, DailyRewards, UpgradeShovel, UpgradeDrill,
           UpgradeHoover, CollectItems, UseIAPTool, OpenCollection);

// When each kind of reminder becomes worth sending. Playtimes are seconds, depths scene metres
// and money whole units.
struct NotificationConfigSO {
    static constexpr const char* AssetFile = "tuning/notifications.json";

    int Depth = 1;
    int DigCount = 10;
    int MinBombCount = 5;
    int MinBonesCount = 2;
    int LampCount = 5;
    int MinSellItemsAmount = 30;
    // Half an hour of play; the next location asks for a full hour.
    int MinPlaytimeToNewLocation = 1800;
    int MinCurrencyToNewLocation = 5000;
    int MinPlaytimeToNextLocation = 3600;
    int MinCurrencyToNextLocation = 10000;
    int MinDepthToPortal = 30;
    int MinDepthToScan = 20;
    int MinDepthToSoda = 10;
    int PlaytimeToCheckBackpack = 1800;
    int MinPlaytimeToScan = 2400;
    int MinPlaytimeToSoda = 1200;
    int PlaytimeToOfferDrill = 2400;
    int PlaytimeToOfferHoover = 3000;
    int MinPlayerLevel = 10;
    int MinDayTasksCompletedCount = 3;
    int MinDailyRewardDay = 3;
    int MinCollectedCount = 50;
    // Against an album of 120, the 40 finds that first allow the reminder are told to the player
    // as 33 percent.
    int MinCollectionSize = 40;
    // How many finds the album holds in all.
    int AlbumSize = 120;
};
FIELDS(NotificationConfigSO, Depth, DigCount, MinBombCount, MinBonesCount, LampCount,
       MinSellItemsAmount, MinPlaytimeToNewLocation, MinCurrencyToNewLocation,
       MinPlaytimeToNextLocation, MinCurrencyToNextLocation, MinDepthToPortal, MinDepthToScan,
       MinDepthToSoda, PlaytimeToCheckBackpack, MinPlaytimeToScan, MinPlaytimeToSoda,
       PlaytimeToOfferDrill, PlaytimeToOfferHoover, MinPlayerLevel, MinDayTasksCompletedCount,
       MinDailyRewardDay, MinCollectedCount, MinCollectionSize, AlbumSize);
