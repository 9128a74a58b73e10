#pragma once

#include "game/foundation/Roles.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/player/controls/MobileController.h"

// The player's sight, as far as the rig needs to know it.
class Gaze : public Role<Gaze> {
public:
    // Where it meets the world.
    virtual Vec3 Position() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;

protected:
    ~Gaze() = default;
};

// The player's rig, for the rest of the game. Its own object is where the player's feet are.
class PlayerManager final : public SingletonBehaviour<PlayerManager>, public PlayerPose {
public:
    static constexpr float EyeHeight = 1.52f;

    // Places that move with the player.
    struct Anchors {
        Ref<Object> CameraPoint;
        Ref<Object> FallingCollectableTeleportPoint;
        // Ahead of the hand, a little above the middle of the view: throws fly through it.
        Ref<Object> ThrowPoint;
        Ref<Object> FlyingBatteryPoint;
        Ref<Object> DrinkPoint;
        Ref<Object> EatPoint;
    };

    static PlayerManager& Build(Object& scene, const Object& startPoint, const ControlUI& controls);
    // Whether the object is the player or a part of it, as what enters a trigger may be.
    static bool IsPartOfPlayer(const Object& object);

    MobileController& Controller() const { return *_controller; }
    FirstPersonCharacter& Character() const { return _controller->Controller(); }
    const Anchors& Points() const { return _points; }
    Vec3 VisionPoint() const { return Gaze::Current()->Position(); }

    // Takes the controls and the sight away, and gives them back.
    void Pause();
    void Resume();
    // Throws the player away from a point: never downwards, and hardly upwards.
    void Push(Vec3 forcePosition, float force);

    Pose GetPose() const override;
    void SetPose(const Pose& pose) override;

private:
    void OnEnable() override;

    Ref<MobileController> _controller;
    Ref<ParticleSystem> _iapFx;
    Anchors _points;
};
