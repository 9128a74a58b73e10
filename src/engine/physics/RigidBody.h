#pragma once

#include "engine/physics/Collider.h"

// A body's first touch of something else.
struct Touch {
    // The ground's own object for earth and bedrock.
    Object* Other = nullptr;
    Vec3 Point{0};
    // Of the other's surface, pointing towards this body.
    Vec3 Normal{0, 1, 0};
};

// Lets the `Collider` of its object fall, roll and be pushed. While kinematic, it stays where the
// object is put.
class RigidBody final : public Rostered<RigidBody> {
public:
    static constexpr LayerMask Everyday{Layer::Default, Layer::Ground, Layer::Item};

    // Raised after the physics step in which it began to touch something it was not touching.
    Event<const Touch&> OnTouch;

    RigidBody(Collider& collider, float mass, LayerMask collidesWith = Everyday);

    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    void SetUsesGravity(bool usesGravity);
    // The share of its speed and of its spin lost in a second.
    void SetDamping(float linear, float angular);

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
    // What it touched in the last step.
    std::vector<const void*> _touching;

    Collider& _collider;
    float _mass;
    LayerMask _collidesWith;
    bool _isKinematic = false;
    Pose _before;
    Pose _now;
};
