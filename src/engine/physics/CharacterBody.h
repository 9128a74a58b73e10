#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

// An upright capsule that walks, jumps and falls. Its object's origin is at its feet.
class CharacterBody : public Component {
public:
    static constexpr float Radius = 0.35f;
    // Against the ground it is slimmer, as a digger squeezes down the shaft at their feet.
    static constexpr float GroundRadius = 0.22f;
    static constexpr float Height = 1.8f;

    static Shape Capsule() { return Shape::Capsule(Radius, Height, {0, Height / 2, 0}); }

    // True when it leaves the ground, false when it lands.
    Event<bool> OnFallingChanged;

    // No longer than 1, which asks for the full speed. It holds until it is changed.
    Vec3 MovementDirection{0};
    float MaxWalkSpeed = 5;
    float JumpImpulse = 6;

    // Jumps as soon as it can, until `StopJumping`.
    void Jump() { _wantsToJump = true; }
    void StopJumping() { _wantsToJump = false; }
    // Replaces its whole velocity.
    void Launch(Vec3 velocity);
    void AddYawInput(float degrees) { SetYaw(Yaw() + degrees); }

    float Yaw() const { return Owner().Euler().y; }
    void SetYaw(float degrees) { Owner().SetEuler({0, degrees, 0}); }
    Vec3 Position() const { return Owner().Position(); }
    // Stops it there; a place inside the ground is exchanged for the nearest with room.
    void SetPosition(Vec3 position);

    Vec3 Velocity() const { return _velocity; }
    bool IsGrounded() const { return _isGrounded; }

protected:
    void Update() override;

private:
    void Accelerate(float seconds);
    void Move(float seconds);
    void LeaveSolidGround();
    void SetGrounded(bool isGrounded);

    Vec3 _velocity{0};
    float _airTime = 0;
    bool _isGrounded = true;
    bool _wantsToJump = false;
};
