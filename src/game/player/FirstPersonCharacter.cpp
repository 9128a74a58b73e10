/*
 * Keeps the first-person view and the footsteps in step with a physics body. Input stores the
 * pitch as it comes, and LateUpdate applies it to the camera's parent, reports the height, places
 * the fog and checks for a step. Plants and bushes reach it through events, as factors on the jump
 * impulse and on the step threshold.
 */
#include "game/player/FirstPersonCharacter.h"

#include "engine/render/Light.h"
#include "game/bases/Factors.h"
#include "game/events/Player.h"

namespace {

// Compared with the squared distance: a step every 2.45 m.
constexpr float FootStepDistance = 6;
// Scales the squared threshold, not the distance: 6 * 0.33 = 1.98, so in bushes a step comes about
// every 1.4 m.
constexpr float BushStepCoefficient = 0.33f;
constexpr float DefaultJumpImpulse = 6;
constexpr float FogBelowFeet = 2;
constexpr float MaxVerticalFogY = -2;

}  // namespace

FirstPersonCharacter& FirstPersonCharacter::Build(Object& body, Object& cameraParent) {
    auto& character = body.Attach<FirstPersonCharacter>();
    character.JumpImpulse = DefaultJumpImpulse;
    character._cameraParent = cameraParent;
    character._verticalFog = body.AddChild("VerticalFog");
    character._verticalFog->Attach<VerticalFog>();
    character._jumpPlantFx =
        body.AddChild("JumpFx", {0, 1.2f, 0.6f}).Attach<ParticleSystem>("plant_jump");
    return character;
}

void FirstPersonCharacter::OnEnable() {
    FollowPlantEffect(*this, PlantTypes::Carrot, [this](float factor) {
        _plantJumpCoefficient = factor;
        JumpImpulse = DefaultJumpImpulse * factor;
    });
    Listen(events::FirstPersonCharacterInput::OnJump, [this] {
        if (_plantJumpCoefficient > 1) {
            _jumpPlantFx->Play();
        }
    });
    Listen(events::SurfaceHandler::OnChangeBushes, [this](bool isInside) {
        _footstepDistanceCoefficient = isInside ? BushStepCoefficient : 1;
    });
    Listen(OnFallingChanged,
           [](bool isFalling) { events::FirstPersonCharacter::OnFallingChanged.Raise(isFalling); });
}

void FirstPersonCharacter::AddControlYawInput(float value) {
    if (value != 0) {
        AddYawInput(value);
    }
}

void FirstPersonCharacter::AddControlPitchInput(float value, float minPitch, float maxPitch) {
    if (value != 0) {
        // Only stored here; LateUpdate turns the camera, however many inputs came before it.
        _cameraPitch = std::clamp(_cameraPitch + value, minPitch, maxPitch);
    }
}

void FirstPersonCharacter::SetCameraPitch(float degrees) {
    // The signed difference from 0 brings a saved pitch of 350 back to -10, where clamping 350
    // itself would give 80.
    _cameraPitch = std::clamp(DeltaDegrees(0, degrees), -MaxPitch, MaxPitch);
    UpdateCameraParentRotation();
}

void FirstPersonCharacter::UpdateCameraParentRotation() {
    _cameraParent->SetLocalEuler({_cameraPitch, 0, 0});
}

void FirstPersonCharacter::LateUpdate() {
    UpdateCameraParentRotation();
    events::FirstPersonCharacter::OnUpdatePlayerPositionY.Raise(Position().y);
    UpdateFog();
    CountSteps();
}

// The fog hangs below the feet, but is not carried up into the air.
void FirstPersonCharacter::UpdateFog() {
    const float height = Position().y;
    _verticalFog->SetLocalPosition(
        {0, height >= FogBelowFeet ? MaxVerticalFogY - height : -FogBelowFeet, 0});
}

void FirstPersonCharacter::CountSteps() {
    // Measured along the ground from the last step, so a jump on the spot makes no sound, nor does
    // pacing about within the threshold.
    if (SquaredLength(Flat(Position() - _lastStepPosition)) >=
        FootStepDistance * _footstepDistanceCoefficient) {
        _lastStepPosition = Position();
        events::FirstPersonCharacter::OnFootStep.Raise(_lastStepPosition);
    }
}
