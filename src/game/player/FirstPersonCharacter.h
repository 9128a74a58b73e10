#pragma once

#include "engine/physics/CharacterBody.h"
#include "engine/render/ParticleSystem.h"

// The player's body: it carries the camera's pitch, reports its height and counts its steps.
class FirstPersonCharacter final : public CharacterBody {
public:
    static constexpr float MaxPitch = 80;

    static FirstPersonCharacter& Build(Object& body, Object& cameraParent);

    void AddControlYawInput(float value);
    void AddControlPitchInput(float value, float minPitch, float maxPitch);
    void ClearControlPitchInput() { SetCameraPitch(0); }

    // Degrees either side of level; positive looks down.
    float CameraPitch() const { return _cameraPitch; }
    void SetCameraPitch(float degrees);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void UpdateCameraParentRotation();
    void UpdateFog();
    void CountSteps();

    Ref<Object> _cameraParent;
    Ref<Object> _verticalFog;
    Ref<ParticleSystem> _jumpPlantFx;
    Vec3 _lastStepPosition{0};
    float _cameraPitch = 0;
    float _footstepDistanceCoefficient = 1;
    float _plantJumpCoefficient = 1;
};
