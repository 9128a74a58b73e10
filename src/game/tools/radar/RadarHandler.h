#pragma once

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/tools/hands/ToolHandler.h"

// Where the radar is held while it scans, and while it rests.
struct RadarPose {
    Vec3 Position{0};
    Vec3 Rotation{0};
};
FIELDS(RadarPose, Position, Rotation);

struct RadarSettings {
    static constexpr const char* AssetFile = "tuning/radar.json";

    // In the shop's order. Each has a part named "sweep", which turns on its screen while it scans.
    std::vector<const Model*> Models;
    // From the camera.
    Vec3 Position{0};
    RadarPose OnPose;
    RadarPose OffPose;
    float PoseSeconds = 0.2f;
    // Degrees a second, about the middle of the screen.
    float SweepSpeed = 240;
    Vec3 SweepPivot{0};

    void AfterRead(const JsonIn& in) const;
};
FIELDS(RadarSettings, Models, Position, OnPose, OffPose, PoseSeconds, SweepSpeed, SweepPivot);

// The radar on the player's other hand, once its pick-up has been found: while it is switched on
// and charged, it shows buried finds through the ground within its reach. It goes with whatever
// is in hand, and the inventory never carries it.
class RadarHandler final : public ToolHandler {
public:
    RadarHandler() : ToolHandler(HandObjectsTypes::Radar) {}

    static RadarHandler& Build(Object& hands);

    // The view that it lets see through the ground.
    void LookThrough(Camera& camera) { _view = camera; }
    bool IsScanning() const;

private:
    void OnEnable() override;
    void Update() override;

    void OnFinishLoading(SaveData& data) override;
    void UpdateActiveNumber(const SaveData& data) override;
    void Activate() override;
    void CallActivateEvent() override {}
    void OnRaycastDigSurface() override {}
    void OnLostDigSurface() override {}
    void OnChangeRadarStaminaStatus(bool status);
    void OnOnOffStatusChanged(bool status);
    void OnCollectRadar();

    int GetRadarLevel() const;
    void CallChangeEvent(int radarLevel);
    void UpdateRadarView();

    Ref<Object> _radarContainer;
    Ref<Object> _radarModelTransform;
    // One a model, in the order of the models.
    std::vector<Ref<Object>> _sweeps;
    Ref<ParticleSystem> _radarActiveFx;
    Ref<Camera> _view;
    float _reach = 0;
    float _sweepAngle = 0;
    bool _isEnoughRadarStamina = true;
    bool _isActiveModeEnabled = true;
};
