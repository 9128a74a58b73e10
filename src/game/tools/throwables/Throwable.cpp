/*
 * Carries the behaviour that throwables share: a kinematic rest in the hand, a throw under
 * physics, and sticking to what they hit. Hold must come first, since OnEnable and Activate use
 * the body and model it stores. Subclasses can change the throw, its velocity and what contacts
 * are ignored, while those consumed at the player use BringTo in place of the physical throw.
 */
#include "game/tools/throwables/Throwable.h"

#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "game/events/Tools.h"
#include "game/player/PlayerManager.h"
#include "game/player/SurfaceHandler.h"
#include "game/tools/throwables/Bomb.h"

namespace {

// Radians a second, about its forward: a tumble that reads as a throw.
constexpr Vec3 ThrowSpin{0, 0, 7};
constexpr float StickTurnSeconds = 0.2f;

}  // namespace

void Throwable::Hold(Collider& collider, RigidBody& body) {
    _collider = collider;
    _rigidbody = body;
    Object& container = Owner().AddChild("Model");
    _modelContainer = container;
    _model = container.Attach<MeshRenderer>(*_config.Model);
}

void Throwable::OnEnable() {
    Listen(_rigidbody->OnTouch, &Throwable::OnContact);
}

void Throwable::Activate() {
    // A turn left running from the last use would go on rotating the object in the hand.
    _stickTurn.Stop();
    _modelContainer->SetActive(true);
    // Undoes what earlier use left on the container, such as the shrink of a collected lamp or the
    // -90 tilt of torch mode.
    _modelContainer->SetLocalScale(Vec3(1));
    _modelContainer->SetLocalEuler(Vec3(0));
    _model->Owner().SetActive(true);
    _rigidbody->SetUsesGravity(false);
    _rigidbody->SetKinematic(true);
    ActivateCollider();
    _isUseTeleport = false;
    _isThrowed = false;
}

void Throwable::Throw() {
    _isThrowed = true;
    Owner().SetParent(World::Get().Scene());
    ActivatePhysic();
    _rigidbody->SetVelocity(GetThrowVelocity());
    // The spin is turned by the object's rotation, so that it tumbles about its own forward axis
    // however it was held.
    _rigidbody->SetAngularVelocity(Owner().Rotation() * ThrowSpin);
    CallThrowEvent();
}

void Throwable::CallThrowEvent() {
    events::Throwable::OnThrow.Raise(*this);
}

Vec3 Throwable::GetThrowVelocity() const {
    return VelocityTowardsThrowPoint(ThrowSpeed);
}

Vec3 Throwable::VelocityTowardsThrowPoint(float speed) const {
    const PlayerManager* player = PlayerManager::Instance();
    if (!player) {
        return Vec3(0);
    }
    const Vec3 towards = player->Points().ThrowPoint->Position() - Owner().Position();
    // Closer than 0.00001 to the throw point there is no usable direction, so the velocity is zero
    // and the object just drops.
    return SquaredLength(towards) < 1e-10f ? Vec3(0) : DirectionOf(towards) * speed;
}

void Throwable::BringTo(Object& point, float seconds) {
    // Parented first, so that local zero is the point itself and the object follows it if the
    // player moves during the tween.
    Owner().SetParent(point);
    Tween::LocalMove(*this, Owner(), Vec3(0), seconds);
    Tween::LocalRotate(*this, Owner(), Vec3(0), seconds);
}

void Throwable::ActivatePhysic() {
    ActivateCollider();
    _rigidbody->SetKinematic(false);
    _rigidbody->SetUsesGravity(true);
}

void Throwable::OnContact(const Touch& touch) {
    if (touch.Other && !CheckCollisionObjectNeedToIgnore(*touch.Other)) {
        CheckStickyEffect(touch.Normal);
    }
}

bool Throwable::CheckCollisionObjectNeedToIgnore(const Object& other) const {
    return other.Find<PlayerManager>() || other.Find<Surface>() || other.Find<SurfaceHandler>() ||
           other.Find<IgnoredByThrowables>() || other.Find<Bomb>();
}

void Throwable::CheckStickyEffect(Vec3 normal) {
    if (_config.HasStickyEffect) {
        ApplyStickyEffect(normal);
    }
}

void Throwable::ApplyStickyEffect(Vec3 normal) {
    // The reverse of ActivatePhysic, which Lamp::OnDig calls to free a stuck lamp.
    _rigidbody->SetUsesGravity(false);
    _rigidbody->SetKinematic(true);
    if (!_config.HasAutoOrientationOnSticky) {
        return;
    }
    const Quat before = Owner().Rotation();
    // Turns the object's up axis onto the surface normal; on level ground an upright object keeps
    // its rotation.
    Owner().SetRotation(FromToRotation(Owner().Up(), normal) * before);
    if (_config.HasTorchMode) {
        const Vec3 euler = Owner().Euler();
        Owner().SetEuler({90, euler.y, euler.z});
        const Vec3 model = _modelContainer->LocalEuler();
        _modelContainer->SetLocalEuler({-90, model.y, model.z});
    }
    const Vec3 after = Owner().Euler();
    // The final angles were worked out on the owner itself, so the old rotation is put back for
    // the tween to start from. Without this the object would snap into place instead of turning
    // over 0.2 seconds.
    Owner().SetRotation(before);
    _stickTurn = Tween::Rotate(*this, Owner(), after, StickTurnSeconds).With(Ease::Linear);
}
