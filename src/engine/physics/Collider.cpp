/*
 * Keeps a Bullet body matched to its object's shape, place and mass. The body is in the simulation
 * only while the collider is enabled, and changes of shape or mass take it out and add it again.
 * Game code moves the object, and FollowOwner carries that over to the body.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Bullet.h"
#include "engine/physics/Physics.h"

namespace {

std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape) {
    if (shape.HalfSize == Vec3(0)) {
        return std::make_unique<btSphereShape>(shape.Radius);
    }
    if (Flat(shape.HalfSize) == Vec3(0)) {
        // Bullet wants the height between the centres of the caps: radius 0.35 and half size 0.55
        // pass 1.1, for a capsule 1.8 tall.
        return std::make_unique<btCapsuleShape>(shape.Radius, 2 * shape.HalfSize.y);
    }
    return std::make_unique<btBoxShape>(ToBullet(shape.HalfSize + shape.Radius));
}

}  // namespace

Collider::Collider(Shape shape, Kind kind)
    : _shape(shape),
      _kind(kind),
      _bulletShape(MakeBulletShape(shape)),
      _body(std::make_unique<btRigidBody>(0, nullptr, _bulletShape.get())) {
    _body->setUserPointer(this);
    _body->setFriction(0.9f);
}

Collider::~Collider() = default;

void Collider::OnEnable() {
    Rostered::OnEnable();
    PlaceBody();
    JoinSimulation();
}

void Collider::OnDisable() {
    Rostered::OnDisable();
    Physics::Get().Simulation().removeRigidBody(_body.get());
}

void Collider::SetShape(Shape shape) {
    // The body points at the old shape until it is given the new one, so the old one is held until
    // then.
    std::unique_ptr<btCollisionShape> replaced =
        std::exchange(_bulletShape, MakeBulletShape(shape));
    _shape = shape;
    _body->setCollisionShape(_bulletShape.get());
    // Adding the body again with the same mass renews its inertia and contacts for the new shape.
    SetMass(_mass, _collidesWith);
}

void Collider::SetMass(float mass, LayerMask collidesWith) {
    _mass = mass;
    _collidesWith = collidesWith;
    if (IsLive()) {
        Physics::Get().Simulation().removeRigidBody(_body.get());
        PlaceBody();
        JoinSimulation();
    }
}

void Collider::JoinSimulation() {
    const bool isMoving = _mass > 0;
    btVector3 inertia(0, 0, 0);
    if (isMoving) {
        _bulletShape->calculateLocalInertia(_mass, inertia);
    }
    // Bullet sorts bodies into still and moving ones as they are added, so the mass must be set
    // first.
    _body->setMassProps(_mass, inertia);
    _body->updateInertiaTensor();
    _body->forceActivationState(isMoving ? ACTIVE_TAG : ISLAND_SLEEPING);
    _body->setDeactivationTime(0);
    const int group = GroupOf(Owner().GetLayer()) | (isMoving ? MovingGroup : 0);
    const int meets = isMoving ? GroupsOf(_collidesWith) : MovingGroup;
    Physics::Get().Simulation().addRigidBody(_body.get(), group, IsSolid() ? meets : 0);
}

void Collider::PlaceBody() {
    const PlacedShape placed = Placed();
    _body->setCenterOfMassTransform(ToBullet(placed.Center, placed.Rotation));
    _agreedMatrix = Owner().Matrix();
    _wasPlaced = true;
}

void Collider::FollowOwner() {
    if (Owner().Matrix() == _agreedMatrix) {
        return;
    }
    PlaceBody();
    // This wakes a moving body; Bullet ignores it for a still one.
    _body->activate();
    Physics::Get().Simulation().updateSingleAabb(_body.get());
}
