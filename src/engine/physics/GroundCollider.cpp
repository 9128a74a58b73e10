/*
 * Stands for the terrain in the physics world, as one still Bullet object that only moving bodies
 * can meet. Rays are answered from the ground's field instead of that object. When the terrain
 * changes, simulated bodies nearby are made to drop their contacts.
 */
#include "engine/physics/GroundCollider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/TerrainShape.h"

GroundCollider::GroundCollider(Ground& ground, Object& bedrock)
    : _ground(ground),
      _bedrock(bedrock),
      _shape(std::make_unique<TerrainShape>(ground.GetTerrain())),
      _body(std::make_unique<btCollisionObject>()) {
    _body->setCollisionShape(_shape.get());
    // Bullet multiplies the friction of two touching bodies, so against another 0.9 this gives
    // 0.81.
    _body->setFriction(0.9f);
    _body->setActivationState(ISLAND_SLEEPING);
}

GroundCollider::~GroundCollider() = default;

void GroundCollider::OnEnable() {
    Rostered::OnEnable();
    Physics::Get().Simulation().addCollisionObject(_body.get(), GroupOf(Layer::Ground),
                                                   MovingGroup);
    Listen(_ground.GetTerrain().OnChanged, &GroundCollider::WakeBodies);
}

void GroundCollider::OnDisable() {
    Rostered::OnDisable();
    Physics::Get().Simulation().removeCollisionObject(_body.get());
}

// They would otherwise go on resting on contacts with ground that is gone.
void GroundCollider::WakeBodies(const Bounds& dug) {
    for (RigidBody* body : RigidBody::Live()) {
        // The margin of 1 takes in bodies whose origin lies just outside the changed bounds.
        if (body->IsSimulated() && dug.Grown(1).Contains(body->Owner().Position())) {
            body->ForgetContacts();
        }
    }
}

std::optional<RayHit> GroundCollider::Raycast(Vec3 origin, Vec3 direction, float length) const {
    const GroundField& field = _ground.Field();
    const std::optional<float> distance = field.Raycast(origin, direction, length);
    if (!distance) {
        return std::nullopt;
    }
    const Vec3 point = origin + direction * *distance;
    // Bedrock is part of the same field but is reported as an object of its own, so the hit point
    // decides which one the ray has met.
    Object* target = field.IsBedrock(point) ? _bedrock.Get() : &Owner();
    return RayHit{target, point, field.NormalAt(point), *distance};
}
