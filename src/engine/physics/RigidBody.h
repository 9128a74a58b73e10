#pragma once

#include "engine/physics/Collider.h"

// Lets the `Collider` of its object fall, roll and be pushed. While kinematic, it stays where the
// object is put.
class RigidBody final : public Rostered<RigidBody> {
public:
    static constexpr LayerMask Everyday{Layer::Default, Layer::Ground, Layer::Item};

    RigidBody(Collider& collider, float mass, LayerMask collidesWith = Everyday);

    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    void SetUsesGravity(bool usesGravity);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);

private:
    friend class GroundCollider;
    friend class HingeJoint;
    friend class Physics;

    struct Pose {
        Vec3 Center{0};
        Quat Rotation{1, 0, 0, 0};
    };

    void OnEnable() override;
    void OnDisable() override;

    btRigidBody& Body() const { return *_collider._body; }
    bool IsSimulated() const { return !_isKinematic && _collider.IsLive(); }
    void ApplyMode();
    void RestartFromPlacement();
    void AfterStep();
    void LiftOutOfGround();
    // Puts the object that far between the last two steps.
    void Show(float progress);
    void ForgetContacts();

    Collider& _collider;
    float _mass;
    LayerMask _collidesWith;
    bool _isKinematic = false;
    Pose _before;
    Pose _now;
};
