#pragma once

// Start-up, saving, scene changes, the records and what all stations share.

#include <array>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "game/common/ProgressTypes.h"
#include "game/common/WorldTypes.h"

struct SaveData;

namespace events {

namespace SaveSystem {
// Live state is to be copied into the record now.
inline Event<> OnPrepareToSave;
// The starting signal of every location.
inline Event<SaveData&> OnFinishLoading;
// After a write that succeeded: whether the HUD should say so.
inline Event<bool> OnSave;
// The first of a run of failed writes.
inline Event<> OnSaveFailed;
}  // namespace SaveSystem

namespace GameController {
inline Event<SceneNames> OnLoadScene;
inline Event<SceneNames> OnStartTransferLocation;
}  // namespace GameController

namespace QualitySystem {
inline Event<QualityTypes> OnSetQualityLevel;
}  // namespace QualitySystem

namespace GlobalEventsManager {
inline Event<int> OnEarnSoftCurrency;
inline Event<int> OnEarnHardCurrency;
}  // namespace GlobalEventsManager

namespace MiniGame {
inline Event<MiniGames> OnStartMiniGame;
inline Event<MiniGames> OnExitMiniGame;
}  // namespace MiniGame

namespace PlayerResourceData {
// The new total.
inline Event<ResourceTypes, int> OnChangeResource;
inline Event<const std::map<std::string, int>&> OnChangeCollectables;
}  // namespace PlayerResourceData

namespace ShopData {
inline Event<> OnUpgradeShovel;
inline Event<> OnUpgradeDrill;
inline Event<> OnUpgradeHoover;
inline Event<> OnUpgradeRadar;
inline Event<> OnUpgradeBackpack;
}  // namespace ShopData

namespace ShopConsumableData {
// Whatever added to the stock of a consumable or took from it.
inline Event<> OnChangeAmount;
}  // namespace ShopConsumableData

namespace ChestsSaveData {
inline Event<const std::array<int, 3>&> OnUpdateKeysCount;
}  // namespace ChestsSaveData

namespace PlayerLevelSaveData {
inline Event<PlayerSkillTypes, int> OnUpdateSkillLevel;
}  // namespace PlayerLevelSaveData

namespace PlantsSaveData {
inline Event<const std::array<int, EnumCount<PlantTypes>>&> OnUpdateSeedsCount;
inline Event<int> OnUpdateGrowSpeed;
}  // namespace PlantsSaveData

}  // namespace events
