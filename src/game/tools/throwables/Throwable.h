#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/tools/throwables/ThrowablesSettings.h"

// Marks what thrown things pass by: they neither stick to it nor go off at it.
class IgnoredByThrowables final : public Component {};

// One consumable item: held in the hand as a still body, then thrown, drunk or eaten. It comes
// from the scene's pool and goes back to it.
class Throwable : public Component {
public:
    static constexpr float ThrowSpeed = 15;

    Throwable(ThrowableType type, int modelNumber, const ConsumableSettingsSO& config)
        : _type(type), _modelNumber(modelNumber), _config(config) {}

    // Gives a pooled object its body and its model. `T` is the kind of item.
    template <class T, class Settings>
    static T& Assemble(Object& object, int modelNumber, const Settings& config) {
        auto& collider = object.Attach<Collider>(Shape::Sphere(config.Radius, config.Center));
        auto& body = object.Attach<RigidBody>(collider, 1.0f);
        // A thrown thing soon comes to rest on the soft earth, near where it landed.
        body.SetDamping(0.5f, 0.9f);
        auto& item = object.Attach<T>(modelNumber, config);
        item.Hold(collider, body);
        return item;
    }

    ThrowableType Type() const { return _type; }
    const ConsumableSettingsSO& Config() const { return _config; }
    int ModelNumber() const { return _modelNumber; }
    bool IsUseTeleport() const { return _isUseTeleport; }
    bool IsThrowed() const { return _isThrowed; }

    // In the hand, ready to be used.
    virtual void Activate();
    virtual void Throw();
    // A portal end has carried it through; it passes only one.
    void OnTeleport() { _isUseTeleport = true; }

protected:
    void OnEnable() override;

    virtual void CallThrowEvent();
    virtual Vec3 GetThrowVelocity() const;
    virtual void ActivatePhysic();
    virtual void OnContact(const Touch& touch);
    virtual bool CheckCollisionObjectNeedToIgnore(const Object& other) const;
    virtual void CheckStickyEffect(Vec3 normal);
    virtual void ApplyStickyEffect(Vec3 normal);
    void ActivateCollider() { _collider->SetEnabled(true); }
    // Takes it from the hand to a place at the mouth, keeping its place in the world at first.
    void BringTo(Object& point, float seconds);
    // Speed towards the player's throw point.
    Vec3 VelocityTowardsThrowPoint(float speed) const;

    ThrowableType _type;
    int _modelNumber;
    const ConsumableSettingsSO& _config;
    Ref<Collider> _collider;
    Ref<RigidBody> _rigidbody;
    // Holds the model: scaled, shown and hidden as a whole.
    Ref<Object> _modelContainer;
    Ref<MeshRenderer> _model;
    bool _isUseTeleport = false;
    bool _isThrowed = false;

private:
    void Hold(Collider& collider, RigidBody& body);

    TaskHandle _stickTurn;
};
