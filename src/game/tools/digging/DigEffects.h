#pragma once

#include "engine/render/GroundView.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/PlayerTypes.h"
#include "game/tools/digging/SceneDigSettings.h"

// Makes a dig bite: crumbs in the colour of the stratum, and a nod of the view.
class DigEffects final : public Component {
public:
    static void Build(Object& scene, Object& camera, const GroundLook& look, SceneNames location);

private:
    void OnEnable() override;
    void OnDig(HandObjectsTypes tool, Vec3 origin, Vec3 point, float);
    void Nod();

    const GroundLook* _look = nullptr;
    const SceneDigDepthData* _depthData = nullptr;
    Ref<Object> _camera;
    Ref<ParticleSystem> _crumbs;
    Ref<ParticleSystem> _turf;
    TaskHandle _nod;
};
