/*
 * Declares the named enumerations for places, resources, settings, stations, house and outside
 * decor, plants and the drilling rig; it holds no logic.
 */
#pragma once

#include "engine/core/Enum.h"

// Saves store the numbers of all these enumerations: add members only at the end.

// Each is also the name of the location's scene.
NAMED_ENUM(SceneNames, Game, Game02, Game03, Game04, Game05, Game06, Game07);
NAMED_ENUM(ResourceTypes, Money, HardCurrency);
NAMED_ENUM(QualityTypes, Low, Middle, High);
NAMED_ENUM(ConfirmationTypes, Exit, Stuck);
NAMED_ENUM(Languages, Russian, German, English, Spanish, Turkish, Portuguese, French, Polish,
           Italian, Romanian, Indonesian, Chinese, Korean, Japanese);

// The kinds of station.
NAMED_ENUM(MiniGames, Sell, Buy, Rope, Stamina, DrillStamina, HooverStamina, Chest, ChangeLocation,
           UpgradeHouseDecor, OpenHouseRoom, Safe, Dinosaur, Collection, Album, UpgradeOutsideDecor,
           Plant, DrillingRig);

NAMED_ENUM(PortalTypes, Ground, Underground);
// The order is the reverse of `PortalTypes`: by number, `EnterUnderground` lines up with `Ground`,
// not with `Underground`.
NAMED_ENUM(UsingPortalPipelineSteps, EnterUnderground, EnterGround);

NAMED_ENUM(HouseRoomTypes, MainRoom, Garage, Kitchen, Bathroom, Bedroom);
// Each name holds a room and a number within it: three groups for the main room, two for each
// other room. `Main_Room` here is `MainRoom` in `HouseRoomTypes`, so the names do not match as
// text.
NAMED_ENUM(HouseDecorGroupTypes, Main_Room_1, Main_Room_2, Main_Room_3, Garage_1, Garage_2,
           Kitchen_1, Kitchen_2, Bathroom_1, Bathroom_2, Bedroom_1, Bedroom_2);
NAMED_ENUM(OutsideDecorTypes, Fence, Paths, HouseWalls);

NAMED_ENUM(PlantTypes, Pepper, Cabbage, Carrot, Eggplant, Ginger, Tomato, Plant7, Plant8, Plant9,
           Plant10, Plant11, Plant12);
NAMED_ENUM(PlantGrowStates, Free, WaitForPouring, Growing, GrowingFertilized, Completed);
NAMED_ENUM(DrillingRigStates, WaitingForRepair, RepairIsActive, WaitingForFuel, WaitingForActivate,
           ActiveDrilling);
