#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Pool.h"
#include "game/tools/hands/ToolHandler.h"

class Collectable;
class Vision;

// The two colours that wind round a hoover's hose.
struct HoseLook {
    Color First;
    Color Second;
};
FIELDS(HoseLook, First, Second);

struct HooverSettings {
    static constexpr const char* AssetFile = "tuning/hoover.json";

    // In the shop's order.
    std::vector<const Model*> Models;
    // How it is held, from the camera.
    Vec3 Position{0};
    Vec3 Rotation{0};
    // On the model: the mouth that finds and dirt fly into, and where the hose leaves it.
    Vec3 Mouth{0};
    Vec3 HoseSocket{0};
    // From the camera: where the hose's free end hangs, below the view.
    Vec3 HoseEnd{0};
    float HoseRadius = 0.02f;
    // How far the middle of the hose hangs below the straight line.
    float HoseSag = 0.12f;
    // The share of the way a second by which the free end catches up, and how far it may lag.
    float PointFollowSpeed = 0.1f;
    float LongestLag = 0.5f;
    // One a model; a model past the last wears the last.
    std::vector<HoseLook> HoseLooks;
    // Seconds a find or a piece of dirt takes to fly in, the scale it shrinks to on the way, and
    // the degrees it turns each tick.
    float BlowDuration = 0.4f;
    float BlowScale = 0.2f;
    float BlowRotationSpeed = 6;
    // One is thrown up by each bite.
    std::vector<const Model*> Dirt;
    const Sound* RunningSound = nullptr;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(HooverSettings, Models, Position, Rotation, Mouth, HoseSocket, HoseEnd, HoseRadius, HoseSag,
       PointFollowSpeed, LongestLag, HoseLooks, BlowDuration, BlowScale, BlowRotationSpeed, Dirt,
       RunningSound);

// Passes on the frame of the run at which the hoover takes a bite.
class HooverAnimationHandler final : public Component {
public:
    explicit HooverAnimationHandler(Animator& animator) : _animator(animator) {}

private:
    void OnEnable() override;

    Ref<Animator> _animator;
};

// The hoover: in hand and switched on, it bites the ground by itself while it looks at ground and
// has both energy and room in its bin, and throws the dirt of each bite into its mouth. Whatever
// freed find it looks at, it sucks in. Its hose trails the hands. Every load puts it away.
class HooversHandler final : public ToolHandler {
public:
    HooversHandler() : ToolHandler(HandObjectsTypes::Hoover) {}

    static HooversHandler& Build(Object& hands, Vision& vision);

    bool IsRunning() const;
    // Whether a find in view would be sucked in, leaving aside whether the hoover can work.
    static bool CanBlowUp(const Collectable& item);

private:
    void OnEnable() override;
    void LateUpdate() override;

    void OnFinishLoading(SaveData& data) override;
    void UpdateActiveNumber(const SaveData& data) override;
    void Activate() override;
    void Deactivate() override;
    void OnRaycastDigSurface() override;
    void OnLostDigSurface() override;
    void OnChangeHooverStaminaStatus(bool status);
    void OnOnOffStatusChanged(bool status);
    void OnDig(HandObjectsTypes type, Vec3 from, Vec3 to, float size);

    void UpdateHooverAnimator();
    void UpdateLoopSoundStatus();
    bool IsReadyToBlowUp() const;
    Routine SuctionRoutine();
    void FollowHose();
    void DrawHose();
    void BlowUp(Collectable& item);
    void SpawnDirt(Vec3 digPoint);

    Ref<Vision> _vision;
    Ref<AudioSource> _idleLoopedSource;
    Ref<MeshRenderer> _hose;
    // Every model has its mouth and its hose in the same places.
    Ref<Object> _blowPoint;
    Ref<Object> _hoseSocket;
    Ref<Object> _hoseEndPointParent;
    // In the world while the hoover is in hand, so that it lags behind the hands.
    Vec3 _hoseEndPoint{0};
    TaskHandle _suctionRoutine;
    bool _isEnoughHooverStamina = true;
    bool _isActiveModeEnabled = true;
    bool _backpackStatus = true;
};
