/*
 * Names the kinds and states of the player's progress, from skills and tasks to rewards, the
 * tutorial and achievements. `TutorialStep` joins a tutorial state to the interactions it permits.
 * The places of player actions and the numbers of achievements are relied on outside the enums, so
 * inserting a member in the middle of either shifts the meaning of those after it.
 */
#pragma once

#include <vector>

#include "game/common/PlayerTypes.h"

// `GlobalConstants::SkillsAmount` has to match these four; it splits 160 player levels into at
// most 40 for each skill.
NAMED_ENUM(PlayerSkillTypes, Strength, Endurance, Luck, Dexterity);

// Some names recur among the player actions at other places: `ThrowLamp` is 11 here and 2 there.
NAMED_ENUM(TaskTypes, DigCount, DiveMeters, DrinkSoda, SellItemsCount, SellItemsPrice, CollectItems,
           SpendAllEnergy, SpendAllDrillEnergy, SpendAllHooverEnergy, ExplodeBomb, UsePortal,
           ThrowLamp, UseScanBomb, PlaceBone, WatchCollectionAlbum, UpgradeShovel, UpgradeDrill,
           UpgradeHoover, UpgradeBackpack, OpenChest, FullBackpack, GainNewLevel);
NAMED_ENUM(TaskSystemStates, Initialize, ActiveTasks, WaitForClaimReward, IsRewardActive,
           IsRewardComplete);
NAMED_ENUM(TaskRewardTypes, Experience, ShovelSpeed, StaminaSpeed, Backpack, SellPrice);

// What earns experience; also the place of each in the table of experience.
NAMED_ENUM(PlayerActionTypes, Dig, Explode, ThrowLamp, OpenPortal, Collect, OpenChest, PlaceBone,
           UpgradeDecor, Rewarded, BuyTool, UpgradeTool, RefillEnergy, RefillDrill, RefillHoover,
           OpenGift, OpenSafe, OpenPiggy, UseSoda, PourPlant, ConsumePlant);
NAMED_ENUM(PlayerLevelRewardTypes, SoftCurrency, HardCurrency, Lamp, Bomb, Soda, RestoreEnergy,
           ChestKey);
// Not interchangeable with the level rewards, though both begin alike: `Soda` is 10 here and 4
// there.
NAMED_ENUM(DailyRewardTypes, SoftCurrency, HardCurrency, Lamp, Bomb, Rope, Hat, Tool, Coupon,
           LevelUp, Key, Soda);
NAMED_ENUM(DailyRewardStatus, Claimed, Active, Future);

NAMED_ENUM(TutorialStates, ControlRotation, ControlMovement, GoToDigZone, StartDigging, DigItem,
           CollectItem, GoToSellStation, OpenSellStation, SellItem, CloseSellStation,
           GoToShopStation, OpenShopStation, UpgradeShovel, CloseShopStation, FinishTutorial);
// Three states go to a place but share one `TriggerCollision`, so states and actions do not line
// up by number.
NAMED_ENUM(TutorialActionsTypes, Rotate, Move, TriggerCollision, StartDig, Dig, Collect, EnterSell,
           Sell, ExitSell, EnterShop, Upgrade, ExitShop, FinishOkButton);

// What the rest of the game knows of a step of the tutorial.
struct TutorialStep {
    // A step left at its defaults is the first state and, with an empty list, permits no
    // interaction.
    TutorialStates State = TutorialStates::ControlRotation;
    // The only things that the player may do during it.
    std::vector<::InteractionTypes> InteractionTypes;
};

// The achievements; a save keeps those reported by these numbers.
NAMED_ENUM(AchievementNames, TheBeginningoftheHole, Legendary, SmallPuddle, BumpintheRoad, Ravine,
           Pit, Well, Bunker, BigDaddy, BeginnerDetonator, ExperiencedDetonator, LightBulb,
           DiscoHole, BeginnerCollector, YoungCollector, AdultCollector, ExperiencedCollector,
           RespectableCollector, HooverMaster, Backpack, CrystallCollector, FindFirstChest,
           OpenFirstChest, OpenFirstGift, OpenEpicChest, ThrowFatMan, RopeLover, RopeSkin,
           BuyAnyHat);
