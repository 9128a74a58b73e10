#pragma once

// Digging, what is held in the hand, stamina and the rope.

#include "engine/core/Event.h"
#include "game/common/PlayerTypes.h"
#include "game/common/ToolTypes.h"

class Lamp;
class Object;
class Throwable;
struct CollectableSO;

namespace events {

namespace TerrainDigRuntime {
// The tool, where its ray began, where it hit, and the size of its brush before any scaling.
inline Event<HandObjectsTypes, Vec3, Vec3, float> OnDig;
}  // namespace TerrainDigRuntime

namespace ToolHandler {
inline Event<HandObjectsTypes> OnActivateToolType;
}  // namespace ToolHandler

namespace ShovelsHandler {
inline Event<const DigToolData&> OnChangeActiveShovel;
}  // namespace ShovelsHandler

namespace ShovelAnimationHandler {
inline Event<> OnDigSignal;
}  // namespace ShovelAnimationHandler

namespace DrillsHandler {
inline Event<const DigToolData&> OnChangeActiveDrill;
}  // namespace DrillsHandler

namespace DrillAnimationHandler {
inline Event<> OnDrillSignal;
}  // namespace DrillAnimationHandler

namespace HooversHandler {
inline Event<const DigToolData&> OnChangeActiveHoover;
inline Event<> OnHooverCollect;
}  // namespace HooversHandler

namespace HooverAnimationHandler {
inline Event<> OnHooverSignal;
}  // namespace HooverAnimationHandler

namespace StaminaHandler {
inline Event<float> OnChangeStaminaValue;
inline Event<float> OnChangeDrillStaminaValue;
inline Event<float> OnChangeHooverStaminaValue;
inline Event<float> OnChangeRadarStaminaValue;
// True while there is any left.
inline Event<bool> OnChangeStaminaStatus;
inline Event<bool> OnChangeDrillStaminaStatus;
inline Event<bool> OnChangeHooverStaminaStatus;
inline Event<bool> OnChangeRadarStaminaStatus;
inline Event<> OnRestoreRadarStamina;
inline Event<> OnUseSoda;
inline Event<> OnCantUseSoda;
}  // namespace StaminaHandler

namespace StaminaPanel {
inline Event<> OnSpecialOfferButtonClick;
}  // namespace StaminaPanel

namespace Throwable {
inline Event<::Throwable&> OnThrow;
}  // namespace Throwable

namespace ThrowableToolHandler {
inline Event<ThrowableType> OnEmptyThrowableTool;
}  // namespace ThrowableToolHandler

namespace Bomb {
inline Event<const Blast&, const DigToolData&> OnExplode;
}  // namespace Bomb

namespace ScanBomb {
// Its centre, radius and duration, and whether it tells rarities apart.
inline Event<Vec3, float, float, bool> OnScanSignal;
}  // namespace ScanBomb

namespace PortalBomb {
inline Event<Vec3> OnOpenPortal;
inline Event<> OnShowPortalTutorial;
}  // namespace PortalBomb

namespace Lamp {
inline Event<::Lamp&> OnThrowLamp;
}  // namespace Lamp

namespace LampCollectable {
inline Event<::Lamp&> OnCollectLamp;
inline Event<::Lamp&> OnDestroyLamp;
}  // namespace LampCollectable

namespace Soda {
inline Event<const SodaCan&> OnUseSoda;
inline Event<> OnStartDrink;
inline Event<const CollectableSO&, Object&> OnSpawnEmptyCan;
}  // namespace Soda

namespace SodaHandler {
inline Event<> OnCantUseSoda;
}  // namespace SodaHandler

namespace RopeGenerator {
inline Event<> OnCreateRope;
inline Event<> OnDeleteRope;
}  // namespace RopeGenerator

namespace RopeMiniGame {
inline Event<> OnStartRope;
inline Event<> OnFinishRope;
}  // namespace RopeMiniGame

namespace ExitRopeButton {
inline Event<> OnExitRopeButtonClicked;
}  // namespace ExitRopeButton

namespace ActivateModeButton {
inline Event<bool> OnOnOffStatusChanged;
}  // namespace ActivateModeButton

namespace AutoDiggingButton {
inline Event<bool> OnAutoDigStatusChanged;
}  // namespace AutoDiggingButton

namespace HatLightModeButton {
inline Event<bool> OnOnOffStatusChanged;
}  // namespace HatLightModeButton

namespace RadarModeButton {
inline Event<bool> OnOnOffStatusChanged;
}  // namespace RadarModeButton

namespace ToolsInventoryUI {
inline Event<HandObjectsTypes> OnClickToolButton;
}  // namespace ToolsInventoryUI

namespace ToolsContextInventoryUI {
// The kind, and the button's place among the models of that kind that are in stock.
inline Event<HandObjectsTypes, int> OnClickContextToolButton;
}  // namespace ToolsContextInventoryUI

}  // namespace events
