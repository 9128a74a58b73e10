/*
 * Draws a random offset on each active tick and adds it to the pose stored at the start, so the
 * jitter never drifts; the ramp moves towards 1 or 0 depending on the shake flag.
 */
#include "game/player/CameraShake.h"

#include "engine/core/Random.h"

void CameraShake::EnableShake(float force, float amplitude) {
    _shakeForce = force;
    _shakeAmplitude = amplitude;
    _isShakeActive = true;
}

void CameraShake::Start() {
    _originalPosition = Owner().LocalPosition();
    _originalRotation = Owner().LocalRotation();
}

void CameraShake::Update() {
    if (!_isCameraActive) {
        return;
    }
    const float reach = _shakeAmplitude * _accelerationCoef;
    Owner().SetLocalPosition(_originalPosition + Random::InsideSphere() * reach);
    Quat rotation = _originalRotation;
    for (float* component : {&rotation.x, &rotation.y, &rotation.z}) {
        *component += Random::Range(-reach, reach) * _shakeForce;
    }
    // Jittering x, y and z breaks the unit length a rotation needs.
    Owner().SetLocalRotation(glm::normalize(rotation));
    _accelerationCoef =
        Clamp01(_accelerationCoef + (_isShakeActive ? 1 : -1) * Time::Delta() * _shakeAcceleration);
}
