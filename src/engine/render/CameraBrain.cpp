/*
 * Carries the camera from a frozen snapshot of its last view to the latest `VirtualCamera`, whose
 * pose is read anew each frame, so the blend ends on a moving target without a jump. Shake is
 * added on top.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Noise.h"
#include "engine/physics/Physics.h"

void CameraBrain::LateUpdate() {
    VirtualCamera* source = VirtualCamera::Latest();
    if (!source) {
        return;
    }
    if (source != _source.Get()) {
        BeginBlend(*source);
    }
    _sinceChange += Time::Delta();
    // No blend time means a cut, and must not be divided by.
    const float blend = _blendSeconds > 0 ? SmoothStep(_sinceChange / _blendSeconds) : 1;
    Owner().SetPosition(Lerp(_from.Position, source->Owner().Position(), blend));
    Owner().SetRotation(glm::slerp(_from.Rotation, source->Owner().Rotation(), blend) *
                        Shake(*source));
    _camera.FieldOfView = Lerp(_from.FieldOfView, source->FieldOfView, blend);
}

void CameraBrain::BeginBlend(VirtualCamera& next) {
    // Taken from what is on screen, so a change in the middle of a blend starts there.
    _from = {Owner().Position(), Owner().Rotation(), _camera.FieldOfView};
    // A view behind something solid is cut to: on the way the camera would show its inside.
    const Vec3 way = next.Owner().Position() - _from.Position;
    const bool isInTheWay =
        Physics::Raycast(_from.Position, way, glm::length(way), Layers::Solid).has_value();
    // The slower of the two views sets the pace; the very first view is cut to.
    _blendSeconds = _source && !isInTheWay ? std::max(_source->BlendSeconds, next.BlendSeconds) : 0;
    _sinceChange = 0;
    _source = next;
}

Quat CameraBrain::Shake(const VirtualCamera& source) {
    // Adding up the phase keeps the shake continuous when `FrequencyGain` changes.
    _shakePhase += Time::Delta() * source.FrequencyGain;
    const auto swing = [this](float lane) { return Noise({_shakePhase, lane, 0.5f}); };
    return FromEuler(Vec3(swing(0.3f), swing(7.6f), swing(15.4f)) * source.AmplitudeGain);
}
