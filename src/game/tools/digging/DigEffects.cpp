/*
 * Answers each dig event at the point that was struck: it moves its one object there, fires the
 * crumbs in the stratum's colour, adds turf near the surface and, for a shovel, dips the camera.
 */
#include "game/tools/digging/DigEffects.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/events/Tools.h"

namespace {

constexpr float NodDegrees = 0.9f;
constexpr float TurfDepth = 0.15f;

}  // namespace

void DigEffects::Build(Object& scene, Object& camera, const GroundLook& look, SceneNames location) {
    Object& object = scene.AddChild("DigEffects");
    auto& effects = object.Attach<DigEffects>();
    effects._look = &look;
    effects._depthData = &Assets::Settings<SceneDigSettings>().GetData(location);
    effects._camera = camera;
    effects._crumbs = object.Attach<ParticleSystem>("dig_crumbs");
    effects._turf = object.Attach<ParticleSystem>("dig_turf");
    effects._turf->Tint = look.Turf.Light;
}

void DigEffects::OnEnable() {
    Listen(events::TerrainDigRuntime::OnDig, &DigEffects::OnDig);
}

void DigEffects::OnDig(HandObjectsTypes tool, Vec3 origin, Vec3 point, float) {
    // They fly back past the player, and upwards.
    Owner().SetPosition(point);
    Owner().SetRotation(LookRotation(DirectionOf(origin - point) * 0.6f + Axis::Up));
    _crumbs->Tint = _look->StratumOf(_depthData->GetTextureIndex(std::abs(point.y))).Light;
    _crumbs->Play();
    // Ground lies at negative y, so only a bite less than 0.15 deep throws turf as well.
    if (point.y > -TurfDepth) {
        _turf->Play();
    }
    if (tool == HandObjectsTypes::Shovel) {
        Nod();
    }
}

void DigEffects::Nod() {
    // The running nod is stopped first, so that two tweens never turn the camera at once.
    _nod.Stop();
    _nod = Tween::Run(*this, 0.22f, [this](float t) {
        // A parabola: as t goes from 0 to 1 it is level at both ends and reaches 0.9 degrees at t
        // = 0.5.
        _camera->SetLocalEuler({NodDegrees * 4 * t * (1 - t), 0, 0});
    });
}
