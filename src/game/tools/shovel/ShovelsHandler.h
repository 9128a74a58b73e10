#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/tools/hands/ToolHandler.h"

struct ShovelSettings {
    static constexpr const char* AssetFile = "tuning/shovel.json";

    // In the shop's order.
    std::vector<const Model*> Models;
    // How it is held, from the camera.
    Vec3 Position{0};
    Vec3 Rotation{0};
    // While a bought or watched boost runs; while a task's boost runs; until the tutorial is done.
    Material Boosted;
    Material Task;
    Material Tutorial;

    // Tapping during auto-dig speeds the swings up, from the least to the most, for the cooldown.
    float MinInteractionSpeed = 1;
    float MaxInteractionSpeed = 2.5f;
    float InteractionSpeedCooldown = 0.5f;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(ShovelSettings, Models, Position, Rotation, Boosted, Task, Tutorial, MinInteractionSpeed,
       MaxInteractionSpeed, InteractionSpeedCooldown);

// Passes on the frame of the swing at which the blade bites.
class ShovelAnimationHandler final : public Component {
public:
    explicit ShovelAnimationHandler(Animator& animator) : _animator(animator) {}

private:
    void OnEnable() override;

    Ref<Animator> _animator;
};

// The shovel: one swing a tap, or swing after swing with auto-dig. It is in hand at every load.
class ShovelsHandler final : public ToolHandler {
public:
    ShovelsHandler() : ToolHandler(HandObjectsTypes::Shovel) { _isActive = true; }

    static ShovelsHandler& Build(Object& hands);

    // The product of everything that speeds the swing up.
    float GetInteractionSpeed() const;

private:
    void OnEnable() override;
    void ListenToBoosts();
    void Update() override;

    void OnFinishLoading(SaveData& data) override;
    void UpdateActiveNumber(const SaveData& data) override;
    void Activate() override;
    void OnRaycastDigSurface() override;
    void OnLostDigSurface() override;
    void OnStartAction(InteractionTypes type) override;
    void OnDigSignal();

    void UpdateShovelAnimator();
    void SetFactor(float& factor, float value);
    void UpdateLook();

    Ref<ParticleSystem> _cleanShovelFx;
    float _lastInteractionTime = -Infinity;
    float _currentInteractionSpeed = 1;
    float _adInteractionSpeed = 1;
    float _iapInteractionSpeed = 1;
    float _taskInteractionSpeed = 1;
    // A tap has asked for a swing that has not bitten yet.
    bool _isSwingDue = false;
    bool _isRusty = false;
};
