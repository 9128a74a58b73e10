#pragma once

// Finds, containers, collections and the backpack.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/common/TreasureTypes.h"
#include "game/common/WorldTypes.h"

class Collectable;
struct CollectableSO;

namespace events {

namespace Collectable {
inline Event<::Collectable&> OnCollect;
// Of what rarity the freed find is.
inline Event<CollectableRarity> OnFreeCollectable;
}  // namespace Collectable

namespace BatteryCollectable {
inline Event<> OnCollectDrillBattery;
}  // namespace BatteryCollectable

namespace CollectableHouseTrash {
inline Event<::Collectable&> OnCollectHouseTrash;
}  // namespace CollectableHouseTrash

namespace CollectableTrash {
inline Event<::Collectable&> OnDeactivateTrash;
inline Event<> OnBlowByHoover;
}  // namespace CollectableTrash

namespace RadarCollectable {
inline Event<> OnCollectRadar;
}  // namespace RadarCollectable

namespace PlantCollectable {
inline Event<::Collectable&> OnCollectPlant;
}  // namespace PlantCollectable

namespace PlantSeedCollectable {
inline Event<::Collectable&> OnCollectPlantSeed;
}  // namespace PlantSeedCollectable

namespace SodaCollectable {
inline Event<::Collectable&> OnCollectSoda;
}  // namespace SodaCollectable

namespace CollectablesGenerator {
inline Event<> OnShowAlbumTutorial;
// Whether the album already held it.
inline Event<const CollectableSO&, bool> OnCollectItem;
}  // namespace CollectablesGenerator

namespace GroundGiftCollectablesGenerator {
inline Event<::Collectable&> OnDestroyGroundCollectable;
}  // namespace GroundGiftCollectablesGenerator

namespace CollectableGift {
inline Event<::Collectable&> OnOpenGiftBox;
}  // namespace CollectableGift

namespace RV_CollectableGift {
inline Event<> OnOpenRewardedGift;
}  // namespace RV_CollectableGift

namespace Radar_CollectableGift {
inline Event<> OnOpenRadarGiftBox;
}  // namespace Radar_CollectableGift

namespace CollectablePiggy {
inline Event<::Collectable&> OnOpenPiggyBank;
}  // namespace CollectablePiggy

namespace CollectableSafe {
inline Event<::Collectable&> OnOpenSafe;
}  // namespace CollectableSafe

namespace CollectableSafeMiniGame {
inline Event<> OnStartSafeMiniGame;
inline Event<> OnFinishSafeMiniGame;
}  // namespace CollectableSafeMiniGame

namespace CollectionAlbumStation {
inline Event<> OnEnterCollectionAlbumStation;
inline Event<> OnExitCollectionAlbumStation;
}  // namespace CollectionAlbumStation

namespace CollectionAlbumStationUI {
inline Event<SceneNames> OnCollectionComplete;
inline Event<> OnChangePage;
}  // namespace CollectionAlbumStationUI

namespace CollectionAlbumCell {
inline Event<const CollectableSO&> OnItemClick;
}  // namespace CollectionAlbumCell

namespace CollectionAlbumInfoWindow {
// The find whose copy is to be turned.
inline Event<const CollectableSO&> OnSpawnCollectionItem;
inline Event<> OnDestroyCollectionItem;
inline Event<Vec3> OnRotate;
}  // namespace CollectionAlbumInfoWindow

namespace CollectionCompleteWindow {
// And how many times the reward is taken.
inline Event<CollectionTypes, int> OnGetRewardClick;
}  // namespace CollectionCompleteWindow

namespace CollectableBone {
inline Event<> OnCollectBone;
inline Event<::Collectable&> OnCollectBoneCollectable;
}  // namespace CollectableBone

namespace DinosaurStation {
inline Event<> OnEnterDinosaurStation;
inline Event<> OnExitDinosaurStation;
inline Event<> OnPlaceBone;
// And how many are now installed.
inline Event<SceneNames, int> OnCollectBone;
inline Event<SceneNames> OnCollectionComplete;
}  // namespace DinosaurStation

namespace DinosaurStationUI {
inline Event<Vec3> OnRotateSignal;
inline Event<Vec3> OnPlaceSignal;
}  // namespace DinosaurStationUI

namespace BackpackHandler {
inline Event<float> OnChangeBackpackLoad;
// True while there is room.
inline Event<bool> OnChangeBackpackStatus;
}  // namespace BackpackHandler

namespace BackpackPanel {
inline Event<> OnSpecialOfferButtonClick;
inline Event<> OnFullBackpackPanelClick;
}  // namespace BackpackPanel

namespace ChestCollectable {
inline Event<CollectableRarity> OnCollectChest;
inline Event<::Collectable&> OnCollectChestCollectable;
}  // namespace ChestCollectable

namespace ChestKeyCollectable {
inline Event<CollectableRarity> OnCollectKey;
inline Event<::Collectable&> OnCollectKeyCollectable;
}  // namespace ChestKeyCollectable

namespace Chest {
inline Event<> OnDontHaveKey;
// And its place in the zone.
inline Event<CollectableRarity, int> OnCompleteOpenChest;
}  // namespace Chest

}  // namespace events
