#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "game/common/OfferTypes.h"

// When the special offers come up: each period counts the moments of a location visit.
struct SpecialOfferSettings {
    float DelayToShowSpecialOfferOnStart = 2;
    // Real seconds after an interstitial.
    float DelayToShowRemoveAdsOffer = 2;
    int RemoveAdsOfferEveryXAds = 3;
    int InfiniteBackpackEveryXFullState = 3;
    int InfiniteStaminaEveryXFullState = 5;
    int InfiniteDrillStaminaEveryXFullState = 5;
    int InfiniteHooverStaminaEveryXFullState = 3;
    int InfiniteRadarStaminaEveryXFullState = 3;
    int CooldownBetweenSpecialOffers = 60;
    int MorshuEveryXThrowable = 5;
    float MorshuDelayBeforeShow = 2.2f;
    int MorshuMaxLampBombsCount = 5;
    int ChestKeysEveryXCount = 2;
    int SodaPackEveryXRestores = 3;
    int SodaPackEveryXUseSoda = 6;
    int MaxSodaAmountToShow = 3;
    int SeedsOfferEveryXPlants = 2;
    int FertilizeOfferEveryXFertilizing = 2;
    // Real seconds before the remove-ads offer can be turned down.
    float NoThanksDelay = 1;
    // The pedlar's greeting and farewell, for the languages he speaks.
    const Sound* MorshuOpen = nullptr;
    const Sound* MorshuClose = nullptr;
    std::vector<std::string> MorshuLanguages;
};
FIELDS(SpecialOfferSettings, DelayToShowSpecialOfferOnStart, DelayToShowRemoveAdsOffer,
       RemoveAdsOfferEveryXAds, InfiniteBackpackEveryXFullState, InfiniteStaminaEveryXFullState,
       InfiniteDrillStaminaEveryXFullState, InfiniteHooverStaminaEveryXFullState,
       InfiniteRadarStaminaEveryXFullState, CooldownBetweenSpecialOffers, MorshuEveryXThrowable,
       MorshuDelayBeforeShow, MorshuMaxLampBombsCount, ChestKeysEveryXCount, SodaPackEveryXRestores,
       SodaPackEveryXUseSoda, MaxSodaAmountToShow, SeedsOfferEveryXPlants,
       FertilizeOfferEveryXFertilizing, NoThanksDelay, MorshuOpen, MorshuClose, MorshuLanguages);

// What makes a starter offer fit, and how it ranks among the others that fit.
struct StarterOfferSettings {
    int MininumDepthToShowMinerHatStartOffer = -5;
    float DelayToShowStarterOffer = 3;
    int MinSoftToShowSmallChips = 5000;
    int MinPlaytimeToShowSmallChips = 0;
    int MinSoftToShowMediumChips = 10000;
    int MinPlaytimeToShowMediumChips = 900;
    int MinSoftToShowLargeChips = 50000;
    int MinPlaytimeToShowLargeChips = 1800;
    int RequiredSoftRewarded = 5;
    int MinHardToShowSmallCrystals = 50;
    int MinHardToShowMediumCrystals = 100;
    int MinHardToShowLargeCrystals = 200;
    int RequiredHardRewarded = 3;
    int RequiredEnergyRewarded = 2;
    int RequiredBackpackRewarded = 2;
    int RequiredDrillRewarded = 2;
    int RequiredHooverRewarded = 2;
    int RequiredShovelSpeedRewarded = 2;
    int RequiredUsedLamps = 6;
    int RequiredUsedBombs = 6;
    int RequiredOpenedChests = 3;
};
FIELDS(StarterOfferSettings, MininumDepthToShowMinerHatStartOffer, DelayToShowStarterOffer,
       MinSoftToShowSmallChips, MinPlaytimeToShowSmallChips, MinSoftToShowMediumChips,
       MinPlaytimeToShowMediumChips, MinSoftToShowLargeChips, MinPlaytimeToShowLargeChips,
       RequiredSoftRewarded, MinHardToShowSmallCrystals, MinHardToShowMediumCrystals,
       MinHardToShowLargeCrystals, RequiredHardRewarded, RequiredEnergyRewarded,
       RequiredBackpackRewarded, RequiredDrillRewarded, RequiredHooverRewarded,
       RequiredShovelSpeedRewarded, RequiredUsedLamps, RequiredUsedBombs, RequiredOpenedChests);

// One link of the chain of smart offers: what follows an offer bought, and one turned down.
struct SmartOfferConditionSetting {
    SmartOfferType Type = SmartOfferType::Smart_Offer_Start_1;
    SmartOfferType NextTypeOnYes = SmartOfferType::Smart_Offer_Start_1;
    SmartOfferType NextTypeOnNo = SmartOfferType::Smart_Offer_Start_1;
};
FIELDS(SmartOfferConditionSetting, Type, NextTypeOnYes, NextTypeOnNo);

struct SmartOfferSettings {
    float DelayToShowSmartOffer = 2;
    int StartPlaytimeToShow = 600;
    int CallToShowEveryNShopExit = 2;
    int Cooldown = 600;
    float ChanceToShowStarterOffer = 0.8f;
    float RevenueLimitToShowOnlySmart = 10;
    std::vector<SmartOfferConditionSetting> Conditions;
};
FIELDS(SmartOfferSettings, DelayToShowSmartOffer, StartPlaytimeToShow, CallToShowEveryNShopExit,
       Cooldown, ChanceToShowStarterOffer, RevenueLimitToShowOnlySmart, Conditions);

struct InitialOfferSettings {
    float DelayToShowInitialOfferOnStart = 1.5f;
};
FIELDS(InitialOfferSettings, DelayToShowInitialOfferOnStart);

// The HUD button that brings back the last offer turned down.
struct OfferPopupSettings {
    float ShowTime = 0.3f;
    // Real seconds before it comes back after a tap.
    float RecallCooldown = 60;
};
FIELDS(OfferPopupSettings, ShowTime, RecallCooldown);

// The cover over the screen while a purchase starts, so that no second tap starts another.
struct PaymentBlockerSettings {
    float DisplayTime = 1;
    float TargetAlpha = 0.55f;
};
FIELDS(PaymentBlockerSettings, DisplayTime, TargetAlpha);

struct OfferSettings {
    static constexpr const char* AssetFile = "tuning/offer_settings.json";

    SpecialOfferSettings Special;
    StarterOfferSettings Starter;
    SmartOfferSettings Smart;
    InitialOfferSettings Initial;
    OfferPopupSettings Popup;
    PaymentBlockerSettings Blocker;
    // Every offer window opens with it.
    const Sound* OfferOpen = nullptr;
};
FIELDS(OfferSettings, Special, Starter, Smart, Initial, Popup, Blocker, OfferOpen);
