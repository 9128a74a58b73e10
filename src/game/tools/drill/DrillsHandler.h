#pragma once

#include "engine/audio/AudioSource.h"
#include "game/tools/hands/ToolHandler.h"

struct DrillSettings {
    static constexpr const char* AssetFile = "tuning/drill.json";

    // In the shop's order. Each has a part named "bit", which turns while the drill runs.
    std::vector<const Model*> Models;
    // How it is held, from the camera.
    Vec3 Position{0};
    Vec3 Rotation{0};
    // Degrees a second at full run, and how long the bit takes to get there or to stop.
    float BitSpeed = 1440;
    float BitSpinUp = 0.25f;
    const Sound* RunningSound = nullptr;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(DrillSettings, Models, Position, Rotation, BitSpeed, BitSpinUp, RunningSound);

// Passes on the frame of the run at which the bit bites.
class DrillAnimationHandler final : public Component {
public:
    explicit DrillAnimationHandler(Animator& animator) : _animator(animator) {}

private:
    void OnEnable() override;

    Ref<Animator> _animator;
};

// The drill: in hand and switched on, it bites by itself while it looks at ground and has both
// energy and its own charge. Every load puts it away.
class DrillsHandler final : public ToolHandler {
public:
    DrillsHandler() : ToolHandler(HandObjectsTypes::Drill) {}

    static DrillsHandler& Build(Object& hands);

    bool IsRunning() const;

private:
    void OnEnable() override;
    void Update() override;

    void OnFinishLoading(SaveData& data) override;
    void UpdateActiveNumber(const SaveData& data) override;
    void Activate() override;
    void Deactivate() override;
    void OnRaycastDigSurface() override;
    void OnLostDigSurface() override;
    void OnChangeDrillStaminaStatus(bool status);
    void OnOnOffStatusChanged(bool status);

    void UpdateDrillAnimator();
    void UpdateLoopSoundStatus();

    Ref<AudioSource> _idleLoopedSource;
    // The bit of each model, in the order of the models.
    std::vector<Ref<Object>> _bits;
    float _bitSpeed = 0;
    float _bitAngle = 0;
    bool _isEnoughDrillStamina = true;
    bool _isActiveModeEnabled = true;
};
