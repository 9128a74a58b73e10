#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"

struct SceneLightSettingsSO {
    // Where the deep look is reached.
    float MaxDepth = 100;
    // Of the main light, and the ambient colour: at the surface, and deep down.
    Vec2 LightIntensity{1, 0.5f};
    Color FromColor;
    Color ToColor;
};
FIELDS(SceneLightSettingsSO, MaxDepth, LightIntensity, FromColor, ToColor);

// The deeper the player, the darker the scene.
class SceneLightController final : public Component {
public:
    SceneLightController(const SceneLightSettingsSO& config, Object& player,
                         Object& ropeCameraTarget)
        : _config(config),
          _playerTransform(player),
          _ropeCameraTarget(ropeCameraTarget),
          _targetTransform(player) {}

private:
    void OnEnable() override;
    void Update() override;
    void ReturnToSurface();
    // `share` is how much of that height's darkness to take.
    void ApplyHeight(float height, float share = 1);

    const SceneLightSettingsSO& _config;
    Ref<Object> _playerTransform;
    Ref<Object> _ropeCameraTarget;
    Ref<Object> _targetTransform;
    bool _isPortalCloseAndOpen = false;
    // The last height the light was set for, never above the turf.
    float _lastValue = 0;
    int64_t _counter = 0;
};
