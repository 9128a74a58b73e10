/*
 * Drives the Bullet body of a `Collider`: live and not kinematic it has its mass, otherwise it has
 * none and stands still. After every physics step `AfterStep` moves `_now` to `_before` and reads
 * the new pose, and `Show` then places the object between the two. What is seen therefore trails
 * the simulation by up to one step, but moves smoothly at any frame rate.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Bullet.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/Ground.h"

namespace {

// The smallest distance from the centre to the surface: 0.3 for a capsule of radius 0.3, whose
// core has no width.
float ThinnestReach(const Shape& shape) {
    return std::min({shape.HalfSize.x, shape.HalfSize.y, shape.HalfSize.z}) + shape.Radius;
}

}  // namespace

RigidBody::RigidBody(Collider& collider, float mass, LayerMask collidesWith)
    : _collider(collider), _mass(mass), _collidesWith(collidesWith) {
    // The ground is a skin of triangles, which a small fast body would step straight through.
    Body().setCcdMotionThreshold(ThinnestReach(collider.GetShape()) * 0.5f);
    // A box 0.4 thick is swept once it moves more than 0.1 in a step, as a sphere of 0.14 that
    // fits inside it.
    Body().setCcdSweptSphereRadius(ThinnestReach(collider.GetShape()) * 0.7f);
    // Earth is soft: things soon stop rolling on it.
    Body().setDamping(0.05f, 0.7f);
    Body().setSleepingThresholds(0.3f, 0.8f);
}

void RigidBody::OnEnable() {
    Rostered::OnEnable();
    ApplyMode();
}

void RigidBody::OnDisable() {
    Rostered::OnDisable();
    ApplyMode();
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) {
        return;
    }
    _isKinematic = isKinematic;
    ApplyMode();
}

void RigidBody::ApplyMode() {
    const bool isMoving = IsLive() && !_isKinematic;
    // Cleared so that a body set free again does not go on with its old speed.
    if (!isMoving) {
        SetVelocity(Vec3(0));
        SetAngularVelocity(Vec3(0));
    }
    _collider.SetMass(isMoving ? _mass : 0, _collidesWith);
}

void RigidBody::SetUsesGravity(bool usesGravity) {
    // Without this flag Bullet overwrites a body's gravity with the world's whenever the body is
    // added to it. The flag stays on in both cases, as the next line sets the right value by hand.
    Body().setFlags(Body().getFlags() | BT_DISABLE_WORLD_GRAVITY);
    Body().setGravity({0, usesGravity ? -Physics::Gravity : 0, 0});
    ApplyMode();
}

void RigidBody::SetDamping(float linear, float angular) {
    Body().setDamping(linear, angular);
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(Body().getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    Body().setLinearVelocity(ToBullet(velocity));
    // A sleeping body would ignore its new velocity until something woke it.
    Body().activate();
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(Body().getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
    Body().setAngularVelocity(ToBullet(radiansPerSecond));
    Body().activate();
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!_isKinematic) {
        // An impulse of 10 on a mass of 5 adds 2 metres per second.
        SetVelocity(Velocity() + impulse / _mass);
    }
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    Body().applyTorqueImpulse(ToBullet(impulse));
    Body().activate();
}

// A body that was put somewhere must not be seen to fly there.
void RigidBody::RestartFromPlacement() {
    if (std::exchange(_collider._wasPlaced, false)) {
        const PlacedShape placed = _collider.Placed();
        _now = {placed.Center, placed.Rotation};
        // With both poses equal, `Show` has nothing to blend.
        _before = _now;
    }
}

void RigidBody::AfterStep() {
    if (!IsSimulated()) {
        return;
    }
    // Must come before the poses shift, so that `_before` is the new place and not the one it was
    // taken from.
    RestartFromPlacement();
    if (Body().isActive()) {
        LiftOutOfGround();
    }
    const btTransform& transform = Body().getWorldTransform();
    _before = std::exchange(
        _now, {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())});
}

void RigidBody::LiftOutOfGround() {
    const Ground* ground = Ground::Latest();
    btTransform transform = Body().getWorldTransform();
    const Vec3 center = FromBullet(transform.getOrigin());
    // Only the centre is tested. A body that merely dips into the ground is left to Bullet's
    // contacts.
    if (!ground || !ground->Field().IsSolid(center)) {
        return;
    }
    // Kept below the field's band, so a thick body settles for less room than its own size.
    const float clearance = std::min(ThinnestReach(_collider.GetShape()), GroundField::Band * 0.9f);
    const auto hasRoom = [&](Vec3 point) { return ground->Field().DistanceAt(point) >= clearance; };
    transform.setOrigin(ToBullet(ground->Field().FindRoom(center, hasRoom)));
    Body().setCenterOfMassTransform(transform);
    // The old speed would drive it back into the ground, and the cached contacts belong to the
    // place it has left.
    SetVelocity(Vec3(0));
    ForgetContacts();
}

void RigidBody::Show(float progress) {
    if (!IsSimulated()) {
        return;
    }
    RestartFromPlacement();
    const Quat rotation = glm::slerp(_before.Rotation, _now.Rotation, progress);
    Owner().SetRotation(rotation);
    // Bullet tracks the centre of the shape, not the object's origin. With a shape centre 1 above
    // the origin, an upright body at height 3 puts the object at 2.
    Owner().SetPosition(Lerp(_before.Center, _now.Center, progress) -
                        rotation * _collider.GetShape().Center);
    _collider._agreedMatrix = Owner().Matrix();
}

void RigidBody::ForgetContacts() {
    btDiscreteDynamicsWorld& simulation = Physics::Get().Simulation();
    simulation.getPairCache()->cleanProxyFromPairs(Body().getBroadphaseHandle(),
                                                   simulation.getDispatcher());
    Body().activate();
}
