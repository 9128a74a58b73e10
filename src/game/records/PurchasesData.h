#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "game/common/OfferTypes.h"
#include "game/records/Basics.h"

// Whether ads are on, and the seconds left of each boost that an ad gave.
struct AdsData {
    bool IsAdsEnabled = true;
    int InfiniteStaminaTimer = 0;
    int InfiniteDrillStaminaTimer = 0;
    int ExtraShovelTimer = 0;
    bool X2BackpackEnabled = false;
    int InfiniteHooverStaminaTimer = 0;
    int InfiniteBackpackTimer = 0;
    int InfiniteRadarStaminaTimer = 0;

    void AfterRead(const JsonIn&) {
        for (int* timer :
             {&InfiniteStaminaTimer, &InfiniteDrillStaminaTimer, &ExtraShovelTimer,
              &InfiniteHooverStaminaTimer, &InfiniteBackpackTimer, &InfiniteRadarStaminaTimer}) {
            *timer = std::max(*timer, 0);
        }
    }
};
FIELDS(AdsData, IsAdsEnabled, InfiniteStaminaTimer, InfiniteDrillStaminaTimer, ExtraShovelTimer,
       X2BackpackEnabled, InfiniteHooverStaminaTimer, InfiniteBackpackTimer,
       InfiniteRadarStaminaTimer);

struct SmartOfferShowResult {
    SmartOfferType ShowedType = SmartOfferType::Smart_Offer_Start_1;
    bool IsPurchased = false;
};
FIELDS(SmartOfferShowResult, ShowedType, IsPurchased);

// A payment made on the web that is not final yet, and the identifier of what it pays for.
struct OpenPayment {
    std::string PaymentId;
    std::string ProductId;
};
FIELDS(OpenPayment, PaymentId, ProductId);

// What has been bought. Each array is indexed by its kind of offer, with room to spare.
struct PurchasesData {
    static constexpr int SpecialOffersCount = 32;
    static constexpr int SmartOffersCount = 32;
    static constexpr int StarterOffersCount = 48;
    static constexpr int InitialOffersCount = 8;

    std::array<int, SpecialOffersCount> SpecialOffers{};
    std::array<int, StarterOffersCount> StarterOffers{};
    // Each refusal takes one off.
    std::array<int, StarterOffersCount> StarterOffersRejects{};
    std::array<int, SmartOffersCount> SmartOffers{};
    std::array<int, InitialOffersCount> InitialOffers{};
    // The oldest first.
    std::vector<StarterOfferType> LastShowedStarterOffers;
    std::optional<SmartOfferShowResult> SmartOfferResult;
    PlayerPayingBehaviourTypes Type = PlayerPayingBehaviourTypes::Fry;
    // Every payment that has been granted, by its id, so that none is granted twice.
    std::vector<std::string> Transactions;
    std::vector<OpenPayment> OpenPayments;

    bool IsGranted(std::string_view transactionId) const {
        return std::find(Transactions.begin(), Transactions.end(), transactionId) !=
               Transactions.end();
    }
    bool IsSpecialOfferBuyed(SpecialOfferType type) const {
        return SpecialOffers[IndexOf(type)] > 0;
    }
    bool IsStarterOfferBuyed(StarterOfferType type) const {
        return StarterOffers[IndexOf(type)] > 0;
    }
    bool IsInitialOfferBuyed(InitialOfferType type) const {
        return InitialOffers[IndexOf(type)] > 0;
    }

    bool IsInfiniteBackpack() const {
        return IsSpecialOfferBuyed(SpecialOfferType::InfiniteBackpack);
    }
    bool IsInfiniteStamina() const {
        return IsSpecialOfferBuyed(SpecialOfferType::InfiniteStamina);
    }
    bool IsInfiniteDrillStamina() const {
        return IsSpecialOfferBuyed(SpecialOfferType::InfiniteDrill);
    }
    bool IsInfiniteHooverStamina() const {
        return IsSpecialOfferBuyed(SpecialOfferType::InfiniteHoover);
    }
    bool IsInfiniteRadarStamina() const {
        return IsSpecialOfferBuyed(SpecialOfferType::InfiniteRadar);
    }
    bool IsInfiniteShovelSpeed() const {
        return IsSpecialOfferBuyed(SpecialOfferType::ShovelAccelerator);
    }
    bool IsDrillingRigMechanic() const {
        return IsSpecialOfferBuyed(SpecialOfferType::DrillingRigMechanic);
    }
    bool IsPowerfulDrillingRig() const {
        return IsSpecialOfferBuyed(SpecialOfferType::DrillingRigPowerfulLaunch);
    }
    bool IsBoosterBackpack() const { return IsStarterOfferBuyed(StarterOfferType::BackpackX3); }

    void OnBuySpecialOffer(SpecialOfferType type) { Increment(SpecialOffers[IndexOf(type)]); }
    void OnBuyStarterOffer(StarterOfferType type) { StarterOffers[IndexOf(type)] = 1; }
    void OnBuySmartOffer(SmartOfferType type);
    void OnCloseSmartOffer(SmartOfferType type) { SmartOfferResult = {type, false}; }
    void OnShowStarterOffer(StarterOfferType type);
};
FIELDS(PurchasesData, SpecialOffers, StarterOffers, StarterOffersRejects, SmartOffers,
       InitialOffers, LastShowedStarterOffers, SmartOfferResult, Type, Transactions, OpenPayments);

// For each offer, the seconds that its window stayed open, every time it was shown.
struct OfferWatchBehaviourData {
    template <class Offer>
    using Watcher = std::map<Offer, std::vector<float>>;

    Watcher<SpecialOfferType> SpecialOfferWatcher = ForEach<SpecialOfferType, std::vector<float>>();
    Watcher<StarterOfferType> StarterOfferWatcher = ForEach<StarterOfferType, std::vector<float>>();
    Watcher<SmartOfferType> SmartOfferWatcher = ForEach<SmartOfferType, std::vector<float>>();
    Watcher<InitialOfferType> InitialOfferWatcher = ForEach<InitialOfferType, std::vector<float>>();

    void AddSpecialOfferWatchData(SpecialOfferType type, float watchTime) {
        SpecialOfferWatcher[type].push_back(watchTime);
    }
    void AddStarterOfferWatchData(StarterOfferType type, float watchTime) {
        StarterOfferWatcher[type].push_back(watchTime);
    }
    void AddSmartOfferWatchData(SmartOfferType type, float watchTime) {
        SmartOfferWatcher[type].push_back(watchTime);
    }
    void AddInitialOfferWatchData(InitialOfferType type, float watchTime) {
        InitialOfferWatcher[type].push_back(watchTime);
    }

    // For the whole family that the argument belongs to: the sum of each offer's mean, divided by
    // the number of times any of them was shown.
    float GetAverageWatchPlaytime(SpecialOfferType) const;
    float GetAverageWatchPlaytime(StarterOfferType) const;
    float GetAverageWatchPlaytime(SmartOfferType) const;
    float GetAverageWatchPlaytime(InitialOfferType) const;
};
FIELDS(OfferWatchBehaviourData, SpecialOfferWatcher, StarterOfferWatcher, SmartOfferWatcher,
       InitialOfferWatcher);
