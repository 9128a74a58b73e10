#pragma once

#include <string_view>

namespace GlobalConstants {

inline constexpr int ToolsMaxUpgradeLevel = 5;
// The model of the shovel, drill and hoover that only the store sells, and the rank it counts as.
inline constexpr int IAPModelNumber = 4;
inline constexpr int ModelsAmount = 7;
inline constexpr int BombTypesAmount = 9;

// From metres of the scene to the depth that the player is shown.
inline constexpr float MetersCoef = 1.15f;
// The layer of the first stratum; layer 0 is ground that nobody has dug.
inline constexpr int TextureIndexOffset = 1;

inline constexpr int ChestMaxCount = 8;
inline constexpr int ChestTypesCount = 3;
// The locations that have a row of chests in a fresh record.
inline constexpr int LocationsCount = 6;
inline constexpr int MaxDinosaurBones = 16;
inline constexpr float PartOfCollectableListToShowAlbumTutorial = 0.18f;
inline constexpr int FreeRVGiftBoxesAmount = 1;

inline constexpr int SkillsAmount = 4;
inline constexpr int MaxPlayerLevel = 160;
inline constexpr int MaxSkillLevel = MaxPlayerLevel / SkillsAmount;
inline constexpr int TaskAmount = 5;
inline constexpr int TaskMaxPlaytime = 10800;
inline constexpr int MinHoursDistanceToSetNewDay = 2;
inline constexpr int LastStarterOfferMemory = 2;

inline constexpr int HouseTrashBagsCount = 32;
inline constexpr int OutsideDecorMaxOptions = 8;
inline constexpr int MaxPlantsOnScene = 8;
inline constexpr int MaxPlantLevel = 3;
inline constexpr int PlantTypes = 6;
inline constexpr int DrillingRigRepairLevels = 3;

// The scales that older records are migrated from and to.
inline constexpr int OldUpgradesCount = 5;
inline constexpr int NewUpgradesCount = 20;
inline constexpr int OldLevelsCount = 80;

// What the radar sets on the things it shows.
inline constexpr std::string_view RadarFade = "_FadeDistance";
inline constexpr std::string_view CollectableRadarSwitch = "_PassSwitch";
inline constexpr int CollectableRadarSwitch_ON = 1;
inline constexpr int CollectableRadarSwitch_OFF = 0;
inline constexpr std::string_view CollectableStencilMask = "_StencilMask";
inline constexpr int CollectableStencilMask_ON = 10;
inline constexpr int CollectableStencilMask_OFF = 9;

}  // namespace GlobalConstants

// Keys of the stored settings.
namespace GlobalGamePrefs {

inline constexpr const char* Language = "Language";
inline constexpr const char* AcceptAds = "AcceptAds";
// The stored names of the open web payment, and of an order of the payment path used before it.
inline constexpr const char* WebPaymentId = "YookassaPaymentId";
inline constexpr const char* WebPaymentProduct = "YookassaProductName";
inline constexpr const char* FormerWebOrderId = "XsollaOrderId";
inline constexpr const char* FormerWebOrderProduct = "XsollaProductName";
inline constexpr const char* FirstLaunchIAP = "FirstLaunchIAP";
inline constexpr const char* FirstLaunchCountry = "FirstLaunchCountry";

}  // namespace GlobalGamePrefs

namespace GlobalGameTags {

inline constexpr std::string_view GroundTag = "Ground";
inline constexpr std::string_view CollectableTag = "Collectable";

}  // namespace GlobalGameTags
