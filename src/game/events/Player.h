#pragma once

// Movement, the touch controls, and what the player looks at.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/common/PlayerTypes.h"
#include "game/common/ProgressTypes.h"

struct Sound;

namespace events {

namespace FirstPersonCharacter {
// Every tick, after its other work.
inline Event<float> OnUpdatePlayerPositionY;
inline Event<Vec3> OnFootStep;
inline Event<bool> OnFallingChanged;
}  // namespace FirstPersonCharacter

namespace FirstPersonCharacterInput {
inline Event<TutorialActionsTypes> OnMovement;
inline Event<> OnMove;
inline Event<> OnStop;
// Seconds until the next jump.
inline Event<float> OnJump;
}  // namespace FirstPersonCharacterInput

namespace FirstPersonCharacterLookInput {
inline Event<TutorialActionsTypes> OnRotate;
}  // namespace FirstPersonCharacterLookInput

namespace StuckedTeleport {
inline Event<> OnPlayerFallsThroughGround;
}  // namespace StuckedTeleport

namespace SurfaceHandler {
inline Event<const std::vector<const Sound*>&> OnChangeSurface;
inline Event<bool> OnChangeBushes;
}  // namespace SurfaceHandler

namespace ControlUI {
inline Event<> OnJumpButtonClick;
inline Event<> OnCloseBannerButtonClick;
inline Event<> OnDailyRewardButtonClick;
}  // namespace ControlUI

namespace Vision {
inline Event<CursorIconTypes, const std::string&> OnLookAtCollectable;
inline Event<> OnStartLookAtGround;
inline Event<> OnStartLookAtGroundWithEmptyStamina;
inline Event<> OnStopLookAtGround;
}  // namespace Vision

namespace InteractionHandler {
inline Event<InteractionTypes> OnStartAction;
inline Event<CursorIconTypes, const std::string&> OnStartLookAtSomething;
inline Event<> OnStopLookAtSomething;
}  // namespace InteractionHandler

namespace InteractionView {
inline Event<InteractionTypes> OnInteractionButtonReleased;
}  // namespace InteractionView

}  // namespace events
