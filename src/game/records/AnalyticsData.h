/*
 * Keeps a save's statistics: lifetime counters, the stretches of play, and a stamp of who wrote
 * the record. A purchase or a rewarded view is counted in its own map entry and in the total by
 * one call, so that the two stay in step. The stretches are held in a list whose last entry is the
 * current one; updating it first makes sure that this entry exists.
 */
#pragma once

#include "game/common/OfferTypes.h"
#include "game/common/ProgressTypes.h"
#include "game/records/Basics.h"

// Counters over the whole life of a save.
struct AnalyticsData {
    int SessionCount = 0;
    int Playtime = 0;
    int IAPCount = 0;
    int RewardedCount = 0;
    int InterstitialCount = 0;
    int BannerCount = 0;
    int DigCount = 0;
    int MoneyEarned = 0;
    int MoneySpend = 0;
    int HardCurrencyEarned = 0;
    int HardCurrencySpend = 0;
    float MaxPlayerDepth = 0;
    int CollectedCount = 0;
    int ThrowBombsLastSession = 0;
    int ThrowBombsOverall = 0;
    int ThrowLampsLastSession = 0;
    int ThrowLampsOverall = 0;
    int RefillStamina = 0;
    int RefillDrill = 0;
    int RefillHoover = 0;
    int OpenChests = 0;
    int UseRope = 0;
    int UpgradeHouseDecor = 0;
    int SellItemsAmount = 0;
    int UsePortals = 0;
    int UseScanBomb = 0;
    int UseSoda = 0;
    int CompleteAllDayTasks = 0;
    float Revenue = 0;
    int PlantSeedsAmount = 0;
    int PlantCollectAmount = 0;
    std::map<StoreProductNames, int> IAP;
    std::map<RewardedPlacementTypes, int> RV;
    // Those that the game services have taken.
    std::vector<AchievementNames> Achievements;

    // The entry is made at 0 on the first purchase of a product, so no product has to be
    // registered beforehand. Writing to the map directly would leave IAPCount behind.
    void AddIAP(StoreProductNames product) {
        Increment(IAP[product]);
        Increment(IAPCount);
    }

    void AddRewarded(RewardedPlacementTypes placement) {
        Increment(RV[placement]);
        Increment(RewardedCount);
    }

    void AddRevenue(float revenue) { Revenue += revenue; }
    // Reads without adding an entry: a product never bought gives 0 and stays out of the map.
    int GetIAP(StoreProductNames product) const { return ValueOr(IAP, product); }
    int GetRewarded(RewardedPlacementTypes placement) const { return ValueOr(RV, placement); }
};
FIELDS(AnalyticsData, SessionCount, Playtime, IAPCount, RewardedCount, InterstitialCount,
       BannerCount, DigCount, MoneyEarned, MoneySpend, HardCurrencyEarned, HardCurrencySpend,
       MaxPlayerDepth, CollectedCount, ThrowBombsLastSession, ThrowBombsOverall,
       ThrowLampsLastSession, ThrowLampsOverall, RefillStamina, RefillDrill, RefillHoover,
       OpenChests, UseRope, UpgradeHouseDecor, SellItemsAmount, UsePortals, UseScanBomb, UseSoda,
       CompleteAllDayTasks, Revenue, PlantSeedsAmount, PlantCollectAmount, IAP, RV, Achievements);

struct PlaySessionData {
    DateTime Enter;
    // Game time since the app started, as of the last save.
    float Playtime = 0;
};
FIELDS(PlaySessionData, Enter, Playtime);

// One entry for each stretch of play. Every load of the record begins a new one.
class PlaySessionsData {
public:
    std::vector<PlaySessionData> Sessions;

    // Adds at most one entry in the life of this object, however often the scene is entered. The
    // new entry starts with a playtime of 1, which the first update replaces.
    void OnEnterGameScene() {
        if (!_hasEntry) {
            Sessions.push_back({Calendar::Now(), 1});
        }
        _hasEntry = true;
    }

    // The playtime is a running total and is therefore assigned, not added: updates with 40 and
    // then 95 leave 95 in the same entry. The call before it gives back() an entry to work on,
    // even if no scene was entered first.
    void UpdateSession(float playtime) {
        OnEnterGameScene();
        Sessions.back().Playtime = playtime;
    }

private:
    // Left out of FIELDS on purpose of the count: it tells whether this object has begun its
    // entry, not whether the stored list has any.
    bool _hasEntry = false;
};
FIELDS(PlaySessionsData, Sessions);

// Which device wrote the record, when, and with which version of the game.
struct CloudSaveData {
    std::string DeviceID;
    int64_t LastSaveTimestamp = 0;
    std::string Version;
};
FIELDS(CloudSaveData, DeviceID, LastSaveTimestamp, Version);
