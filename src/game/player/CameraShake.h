#pragma once

#include "engine/scene/Component.h"

// Jitters its object about where it was at the start, ramping up and down.
class CameraShake final : public Component {
public:
    // The share of the full shake gained or lost in a second.
    explicit CameraShake(float shakeAcceleration) : _shakeAcceleration(shakeAcceleration) {}

    void Activate() { _isCameraActive = true; }
    void Deactivate() { _isCameraActive = false; }
    void EnableShake(float force, float amplitude);
    void DisableShake() { _isShakeActive = false; }

private:
    void Start() override;
    void Update() override;

    float _shakeAcceleration;
    Vec3 _originalPosition{0};
    Quat _originalRotation{1, 0, 0, 0};
    float _shakeForce = 0.7f;
    float _shakeAmplitude = 0.1f;
    float _accelerationCoef = 0;
    bool _isCameraActive = false;
    bool _isShakeActive = false;
};
