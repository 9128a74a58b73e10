#include "engine/physics/CharacterBody.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/terrain/Ground.h"

namespace {

constexpr float Gravity = 12;
constexpr float FastestFall = 35;
constexpr float GroundAcceleration = 38;
constexpr float AirAcceleration = 13;
// A jump still works this long after the feet have left a bump or an edge.
constexpr float JumpGrace = 0.12f;
// How far the feet reach down to keep to a slope that falls away.
constexpr float FloorReach = 0.16f;

// The least distance from the capsule's axis to the ground.
float Clearance(const GroundField& field, Vec3 feet) {
    float clearance = Infinity;
    for (const float t : {0.0f, 0.5f, 1.0f}) {
        const float height = Lerp(CharacterBody::GroundRadius,
                                  CharacterBody::Height - CharacterBody::GroundRadius, t);
        clearance = std::min(clearance, field.DistanceAt(feet + Axis::Up * height));
    }
    return clearance;
}

}  // namespace

void CharacterBody::Launch(Vec3 velocity) {
    _velocity = velocity;
    if (velocity.y > 0) {
        _airTime = JumpGrace;
        SetGrounded(false);
    }
}

void CharacterBody::SetPosition(Vec3 position) {
    Owner().SetPosition(position);
    _velocity = Vec3(0);
}

void CharacterBody::SetGrounded(bool isGrounded) {
    if (std::exchange(_isGrounded, isGrounded) != isGrounded) {
        OnFallingChanged.Raise(!isGrounded);
    }
}

void CharacterBody::Update() {
    const float seconds = Time::Delta();
    if (seconds == 0) {
        return;
    }
    LeaveSolidGround();
    Accelerate(seconds);
    Move(seconds);
}

void CharacterBody::LeaveSolidGround() {
    const Ground* ground = Ground::Latest();
    if (ground && Clearance(ground->Field(), Position()) <= 0) {
        const auto hasRoom = [ground](Vec3 feet) {
            return Clearance(ground->Field(), feet) >= GroundRadius * 0.8f;
        };
        SetPosition(ground->Field().FindRoom(Position(), hasRoom));
    }
}

void CharacterBody::Accelerate(float seconds) {
    const Vec3 wanted = Flat(ClampLength(MovementDirection, 1)) * MaxWalkSpeed;
    const float acceleration = _isGrounded ? GroundAcceleration : AirAcceleration;
    _velocity += ClampLength(wanted - Flat(_velocity), acceleration * seconds);
    _airTime = _isGrounded ? 0 : _airTime + seconds;
    if (_wantsToJump && _airTime < JumpGrace) {
        _wantsToJump = false;
        Launch({_velocity.x, JumpImpulse, _velocity.z});
    }
    _velocity.y = _isGrounded ? 0 : std::max(_velocity.y - Gravity * seconds, -FastestFall);
}

void CharacterBody::Move(float seconds) {
    const Vec3 start = Position();
    const Vec3 displacement = _velocity * seconds;
    const CapsuleMover mover(Capsule(), GroundRadius, start,
                             2 * glm::length(displacement) + FloorReach);
    CapsuleMover::Outcome moved = mover.Move(start, displacement);
    for (const Vec3& wall : moved.Walls) {
        // A wall takes speed away, but never throws the character upwards.
        const float mostRise = std::max(_velocity.y, 0.0f);
        _velocity -= wall * std::min(glm::dot(_velocity, wall), 0.0f);
        _velocity.y = std::min(_velocity.y, mostRise);
    }
    const bool isRising = displacement.y > 0;
    bool hasFloor = moved.HasFloor && !isRising;
    if (!hasFloor && !isRising && (_isGrounded || !moved.Walls.empty())) {
        const CapsuleMover::Outcome lowered = mover.Move(moved.Position, Axis::Down * FloorReach);
        // Caught between steep walls it counts as standing, or it could never jump out.
        const bool isWedged = moved.Position.y - lowered.Position.y < FloorReach * 0.1f;
        hasFloor = lowered.HasFloor || isWedged;
        if (lowered.HasFloor) {
            moved.Position = lowered.Position;
        }
    }
    // Standing still, the gap kept to the floor must not make the view tremble.
    if (displacement != Vec3(0) || glm::distance(start, moved.Position) > 0.01f) {
        Owner().SetPosition(moved.Position);
    }
    SetGrounded(hasFloor);
}
