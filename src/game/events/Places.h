#pragma once

// Portals, the house, the garden and the drilling rig.

#include <vector>

#include "engine/core/Event.h"
#include "game/common/ToolTypes.h"
#include "game/common/WorldTypes.h"

class Collectable;
class Object;
struct DrillingRigSaveData;

namespace events {

namespace PortalSystem {
inline Event<> OnCancelOpenTeleport;
}  // namespace PortalSystem

namespace Portal {
// Cuts along the point's forward, with a brush of that size.
inline Event<const Object&, float> OnDigSignal;
inline Event<bool> OnChangeCloseUpStatus;
// 0 at the portal, 1 at the close-up distance and beyond.
inline Event<float> OnChangeCloseUpDistance;
}  // namespace Portal

namespace PortalTeleport {
// The end that the player entered.
inline Event<PortalTypes> OnUsePortalTeleport;
}  // namespace PortalTeleport

namespace Door {
inline Event<> OnPlayerStartsOpenDoorFromInside;
inline Event<> OnPlayerStartsOpenDoorFromOutside;
inline Event<> OnDoorClosedAndPlayerInside;
inline Event<> OnDoorClosedAndPlayerOutside;
}  // namespace Door

namespace HouseDoorStation {
inline Event<HouseRoomTypes> OnOpenRoom;
inline Event<ResourceTypes> OnNotEnoughCurrency;
}  // namespace HouseDoorStation

namespace HouseDecorUpgradeStation {
inline Event<> OnStartDecorUpgrade;
inline Event<> OnFinishDecorUpgrade;
inline Event<> OnUpgradeHouseDecor;
}  // namespace HouseDecorUpgradeStation

namespace OutsideDecorUpgradeStation {
inline Event<> OnEnterOutsideDecorStation;
inline Event<> OnFinishOutsideDecorStation;
}  // namespace OutsideDecorUpgradeStation

namespace OutsideDecorMiniGameUI {
inline Event<OutsideDecorTypes> OnChangeActiveCategory;
inline Event<OutsideDecorTypes, int> OnChangeActiveSkin;
inline Event<ResourceTypes> OnNotEnoughCurrency;
}  // namespace OutsideDecorMiniGameUI

namespace OutsideDecorUIOptionButton {
inline Event<int> OnOptionButtonClicked;
inline Event<int> OnBuyButtonClicked;
}  // namespace OutsideDecorUIOptionButton

namespace PlantsHolder {
// Every tick, with the seconds of effect left.
inline Event<PlantTypes, float> OnUpdateConsumeTimer;
inline Event<PlantTypes> OnEmptyConsumeTimer;
}  // namespace PlantsHolder

namespace Plant {
inline Event<const std::vector<::Collectable*>&> OnSpawnPlantCollectables;
}  // namespace Plant

namespace PlantCell {
inline Event<> OnDontHaveAnySeeds;
inline Event<ResourceTypes> OnNotEnoughCurrency;
inline Event<> OnEnterPlantCell;
inline Event<PlantTypes> OnPlantSeed;
inline Event<PlantTypes> OnPlantCollect;
inline Event<> OnFirstPour;
inline Event<> OnFertilize;
}  // namespace PlantCell

namespace PlantSeedPanel {
inline Event<PlantTypes> OnPlantButtonClicked;
}  // namespace PlantSeedPanel

namespace ConsumablePlant {
inline Event<> OnStartEat;
// After its timer in the record has been raised.
inline Event<PlantTypes> OnUseFood;
}  // namespace ConsumablePlant

namespace DrillingRig {
// From that point, in that direction.
inline Event<const DigToolData&, Vec3, Vec3> OnDigSignal;
inline Event<> OnFinishActiveDrilling;
inline Event<> OnReadyToTeleport;
}  // namespace DrillingRig

namespace DrillingRigStation {
inline Event<const DrillingRigSaveData&> OnStartRepair;
inline Event<> OnSpeedUpRepair;
inline Event<ResourceTypes> OnNotEnoughCurrency;
}  // namespace DrillingRigStation

namespace DrillingRigStationUI {
inline Event<> OnPowerfulLaunchClick;
inline Event<> OnDirectionButtonClick;
}  // namespace DrillingRigStationUI

}  // namespace events
