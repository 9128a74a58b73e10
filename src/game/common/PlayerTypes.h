#pragma once

#include "engine/core/Enum.h"

// What the player holds. Nothing carries `DrillingRig`; it only names who dug.
NAMED_ENUM(HandObjectsTypes, Shovel, Drill, Hoover, Lamp, Bomb, Soda, Plants, Radar, DrillingRig);

// What a tap on the interaction button will do.
NAMED_ENUM(InteractionTypes, Empty, Collect, Dig, Sell, Buy, Rope, Stamina, DrillStamina, Throw,
           HooverStamina, OpenChest, Transfer, OpenHouseRoom, UpgradeHouseDecor, OpenSafe, Explore,
           Drink, OutsideDecor, PlantSeed, Fertilize, CollectPlant, PourPlant, Eat, Repair,
           SpeedUpRepair, Fuel, Launch);

NAMED_ENUM(CursorIconTypes, Empty, Active, Ad, IAP);
NAMED_ENUM(SurfaceType, Ground, Dirt, Wood, Concrete, Carpet, Metal, Water, Snow, Leafes, Bushes,
           Sand, SpongeBob, Squidward);
NAMED_ENUM(TapticTypes, Light, Medium, Heavy, Click, VeryLight, VeryVeryLight, Explode, Ringtone);
