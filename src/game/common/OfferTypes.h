/*
 * Names the ad placements, the store's products and the kinds of offer. The product list and the
 * four lists of offer types double as indexes: the catalogues look an entry up by the place of its
 * member, so the order here and the order in the asset tables have to change together. Products
 * and offers are separate lists, and similar names in them do not stand at the same places.
 */
#pragma once

#include "engine/core/Enum.h"

// The members' names are the placements that the ad services are told.
NAMED_ENUM(InterstitialPlacementTypes, AdPause, OnExitPause, OnExitSell, OnExitBuy, OnCollect,
           OnRefresh, OnRefreshDrill, OnRefreshHoover, OnOpenChest, OnExitChangeLocation,
           OnExitDinosaur, OnExitCollectionAlbum, OnCloseSkillsWindow, OnCloseTaskRewardWindow,
           OnOpenGift, OnClaimDailyReward, OnPourPlant, OnCollectPlant, OnStartRepairDrillingRig,
           OnFuelDrillingRig, OnActivateDrillingRig);
NAMED_ENUM(RewardedPlacementTypes, SellAll, FreeMoney, InfiniteDrillStamina, ExtraShovelPower,
           ExtraBackpackSize, InfiniteStamina, InfiniteHooverStamina, DefaultChestKey,
           FreeHardCurrency, ExtraHardCurrency, ExtraGiftSpawn, ExtraBone, CollectionExtraReward,
           LevelUpRewardX2, TaskRewardX2, RV_GiftBox, OutsideDecor, Fertilize, OpenLocation,
           HouseDecor, InfiniteRadarStamina, SpeedUpRepairDrillingRig, DrillingRigPowerfulLaunch);
NAMED_ENUM(BannerPlacementTypes, Banner_Default);

// The products table must follow this order exactly, which is checked as it is read. The order is
// not by level everywhere: `Hoover3` comes after `Hoover6`.
NAMED_ENUM(StoreProductNames, RemoveAds, ShopMoney1, ShopMoney2, ShopMoney3, ShopMoney4,
           SpecialOfferMoney, EliteDrill, EliteShovel, InfiniteBackpack, InfiniteStamina, MoneyKing,
           InfiniteDrill, StarterToolsSet, Morshu, EliteHoover, InfiniteHooverBag, LordOfTheKeys,
           HardCurrency1, HardCurrency2, HardCurrency3, HardCurrency4, Crystallizer, ToolsPack3,
           ToolsPack4, ToolsPack5, ToolsPack6, Shovel3, Shovel4, Shovel5, Shovel6, Drill3, Drill4,
           Drill5, Drill6, Hoover4, Hoover5, Hoover6, Hoover3, MinerHat2, MinerHat3, ChipsSmallSize,
           ChipsMediumSize, ChipsLargeSize, CrystallsSmallSize, CrystallsMediumSize,
           CrystallsLargeSize, SuperEnergyBooster, SuperBackpack, SuperDrillBattery, SuperHooverBag,
           ShovelSpeed, Lamps, Bombs, Keys, Smart_Offer_Start_1, Smart_Offer_Low_1,
           Smart_Offer_Low_2, Smart_Offer_Base_1, Smart_Offer_Base_2, Smart_Offer_High_1,
           Smart_Offer_High_2, Smart_Offer_High_3, Smart_Offer_High_4, Smart_Offer_High_5,
           Smart_Offer_Mega_1, Smart_Offer_Mega_2, Smart_Offer_Great_1, Smart_Offer_Great_2,
           Smart_Offer_Giga, ShovelAccelerator, SodaPack, RemoveAdsExtra, InitialOfferPremium,
           Seeds, Seeds_Sale_50, Fertilizer, Fertilizer_Sale_50, InfiniteRadar, MasterMechanic,
           PowerfulDrillLaunch);
// Stops the build when a member is added or dropped, as a reminder that the products table needs
// the same number of entries.
static_assert(EnumCount<StoreProductNames> == 80);

NAMED_ENUM(OfferTypes, Special, Starter, Smart);
// Reading the offers checks only how many there are. Two members swapped here without swapping
// their entries would pass that check and show each other's contents.
NAMED_ENUM(SpecialOfferType, RemoveAds, Money, InfiniteBackpack, InfiniteStamina, InfiniteDrill,
           BigMoney, Morshu, InfiniteHoover, LordOfTheKeys, HardCurrency, ShovelAccelerator, Soda,
           RemoveAdsExtra, Seeds, SeedsSale50, Fertilize, FertilizeSale50, InfiniteRadar,
           DrillingRigMechanic, DrillingRigPowerfulLaunch);
// Hoovers run from level 3 to 6 here, unlike in the products, so an offer cannot be turned into
// its product by adding a fixed distance.
NAMED_ENUM(StarterOfferType, ToolsPackLevel2, ToolsPackLevel3, ToolsPackLevel4, ToolsPackLevel5,
           ToolsPackLevel6, ShovelLevel3, ShovelLevel4, ShovelLevel5, ShovelLevel6, DrillLevel3,
           DrillLevel4, DrillLevel5, DrillLevel6, HooverLevel3, HooverLevel4, HooverLevel5,
           HooverLevel6, MinerHatLevel2, MinerHatLevel3, Chips_Small, Chips_Medium, Chips_Large,
           Hard_Small, Hard_Medium, Hard_Large, EnergyX3, BackpackX3, DrillEnergyX3, HooverEnergyX3,
           ShovelSpeedX2, Lamps, Bombs, Keys);
// The names match those of products, but `Great` stands before `Mega` here and after it there.
// Convert by name, not by place.
NAMED_ENUM(SmartOfferType, Smart_Offer_Start_1, Smart_Offer_Low_1, Smart_Offer_Low_2,
           Smart_Offer_Base_1, Smart_Offer_Base_2, Smart_Offer_High_1, Smart_Offer_High_2,
           Smart_Offer_High_3, Smart_Offer_High_4, Smart_Offer_High_5, Smart_Offer_Great_1,
           Smart_Offer_Great_2, Smart_Offer_Mega_1, Smart_Offer_Mega_2, Smart_Offer_Giga);
// With one member, the `Initial` list of the offer catalogue must hold exactly one entry.
NAMED_ENUM(InitialOfferType, Premium);
NAMED_ENUM(PlayerPayingBehaviourTypes, Fry, Dolphin, Whale);
