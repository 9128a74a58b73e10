/*
 * Takes a bomb from the hand to its blast, and flies the rocket. A touch after the throw goes from
 * OnContact to TryToExplode, which starts the fuse; Explode then freezes the body, plays the
 * effects, raises the event and acts on player, lamps and finds. A spent bomb goes back to a pool,
 * so Activate stops the old fuse and clears the lit flag. The rocket's Activate and Throw do not
 * call Bomb's, so a change to one pair may be needed in the other.
 */
#include "game/tools/throwables/Bomb.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "engine/scene/World.h"
#include "game/events/Shell.h"
#include "game/events/Tools.h"
#include "game/foundation/Settings.h"
#include "game/player/PlayerManager.h"
#include "game/services/sound/SoundSystem.h"
#include "game/tools/throwables/Lamp.h"
#include "game/treasure/Collectable.h"

namespace {

// Time for the blast's particles and sound to play, since both sit on the object that is returned.
constexpr float BackToPoolAfter = 4;

const ThrowablesSettings& Tuning() {
    return Assets::Settings<ThrowablesSettings>();
}

std::vector<Collider*> Around(Vec3 center, float radius) {
    return Physics::Overlap(PlacedShape::Of(Shape::Sphere(radius), center, Quat(1, 0, 0, 0)),
                            LayerMask{Layer::Default, Layer::Ground, Layer::Character, Layer::Item,
                                      Layer::Interactive, Layer::Zone});
}

}  // namespace

// The settings are kept by reference, so the config must outlive the bomb.
Bomb::Bomb(int modelNumber, const BombSettingsSO& config)
    : Throwable(ThrowableType::Bomb, modelNumber, config), _settings(config) {}

void Bomb::Awake() {
    _audioSource = Owner().Attach<AudioSource>();
    // The fuse's tip, as the models are drawn.
    _fuseFx = _modelContainer->AddChild("FuseFx", {0.03f, 0.19f, 0})
                  .Attach<ParticleSystem>(Tuning().FuseFx->Name);
    // Hangs on the owner and not on the model container, because Explode hides the container and
    // would hide the blast with it.
    _explodeFx = Owner().AddChild("ExplodeFx").Attach<ParticleSystem>(Tuning().ExplodeFx->Name);
    _explodeFx->Owner().SetLocalScale(Vec3(_settings.BlastScale));
}

void Bomb::OnEnable() {
    Throwable::OnEnable();
    Listen(events::PauseUI::OnEnterPauseUI, &Bomb::OnEnterPause);
    Listen(events::PauseUI::OnExitPauseUI, [this] { OnExitPause(); });
}

void Bomb::OnDisable() {
    Tween::Kill(Owner());
}

void Bomb::Activate() {
    Throwable::Activate();
    // A countdown left from an earlier throw would otherwise go off in the hand.
    _fuse.Stop();
    _fuseFx->Stop();
    _isExplodeCalled = false;
    _isThrowed = false;
    PlayFuse(true);
}

void Bomb::PlayFuse(bool loops) {
    _audioSource->SetMuted(!Settings::Sound());
    if (Settings::Sound() && Tuning().FuseSound) {
        _audioSource->Play(*Tuning().FuseSound, loops);
    }
}

void Bomb::Throw() {
    // The flags are set before the base throw, so that a touch arriving straight away already
    // finds the bomb armed.
    _isThrowed = true;
    _isExplodeCalled = false;
    _fuseFx->Play();
    Throwable::Throw();
    SoundSystem::TryToThrow();
}

void Bomb::OnContact(const Touch& touch) {
    Throwable::OnContact(touch);
    if (touch.Other && !CheckCollisionObjectNeedToIgnore(*touch.Other)) {
        TryToExplode();
    }
}

void Bomb::TryToExplode() {
    // Touches in the hand do nothing, and after the first touch later bounces neither restart nor
    // double the countdown.
    if (!_isThrowed || _isExplodeCalled) {
        return;
    }
    _isExplodeCalled = true;
    _fuse = After(_settings.DelayToExplode, [this] { Explode(); });
}

void Bomb::Explode() {
    // Freezing the body and switching off its collider keeps the spent bomb at the place of the
    // blast until the pool takes it.
    _rigidbody->SetUsesGravity(false);
    _rigidbody->SetKinematic(true);
    _collider->SetEnabled(false);
    _fuseFx->Stop();
    _explodeFx->Play();
    // The hiss and the bang share one source, so the looping hiss is ended first.
    _audioSource->Stop();
    if (Settings::Sound() && Tuning().ExplodeSound) {
        _audioSource->Play(*Tuning().ExplodeSound);
    }
    _modelContainer->SetActive(false);
    Pool::OfScene().ReturnAfter(Owner(), BackToPoolAfter);
    SendExplodeSignal(_settings);
    TryToEffectPlayer(_settings);
    TryToDestroyNearByLamps(_settings);
    TryToEffectCollectables(_settings);
}

void Bomb::SendExplodeSignal(const BombSettingsSO& settings) {
    RaiseExplode(settings);
}

void Bomb::RaiseExplode(const BombSettingsSO& settings, bool opensPortal) {
    // The first record says where the blast is and how the camera shakes; the second describes the
    // dig, with its brush, size and opacity.
    events::Bomb::OnExplode.Raise({.Position = Owner().Position(),
                                   .ShakeCameraCoefficient = settings.ShakeCameraCoefficient,
                                   .MaxDistanceToShake = settings.MaxDistanceToShake,
                                   .OpensPortal = opensPortal},
                                  {.ToolType = HandObjectsTypes::Bomb,
                                   .BrushType = settings.BrushType,
                                   .ActionType = settings.ActionType,
                                   .Opacity = settings.Opacity,
                                   .Size = settings.Size});
}

// The squared distance is divided, so the push reaches only the square root of the setting.
void Bomb::TryToEffectPlayer(const BombSettingsSO& settings) const {
    PlayerManager* player = PlayerManager::Instance();
    if (!player) {
        return;
    }
    // With a setting of 9, a player 1.5 away gets 2.25 / 9 = 0.25 and so three quarters of the
    // force; at 3 away the push has dropped to zero.
    const float reach = SquaredLength(player->Owner().Position() - Owner().Position()) /
                        settings.DistanceToApplyForceToPlayer;
    if (reach <= 1) {
        player->Push(Owner().Position(), Clamp01(1 - reach) * settings.MaxForceAppliedToPlayer);
    }
}

void Bomb::TryToDestroyNearByLamps(const BombSettingsSO& settings) const {
    std::vector<Ref<Lamp>> lamps;
    // All colliders are read before any lamp is struck, as breaking one may remove objects. The
    // test in the second loop skips a lamp that has gone by its turn.
    for (Collider* collider : Around(Owner().Position(), settings.DistanceToDestroyLamps)) {
        if (Lamp* lamp = collider->Owner().Find<Lamp>()) {
            lamps.emplace_back(*lamp);
        }
    }
    for (const Ref<Lamp>& lamp : lamps) {
        if (lamp) {
            lamp->TryToDestroy();
        }
    }
}

// Only freed finds are knocked about, and always upwards or level; buried ones come free by the
// crater's own dig.
void Bomb::TryToEffectCollectables(const BombSettingsSO& settings) {
    const float radius = settings.DistanceToEffectCollectables;
    for (Collider* collider : Around(Owner().Position(), radius)) {
        Collectable* item = collider->Owner().Find<Collectable>();
        if (!item || item->IsLamp() || item->IsSpecial() || item->IsNativeIAP() ||
            !item->IsReadyToCollect()) {
            continue;
        }
        const Vec3 away = item->Owner().Position() - Owner().Position();
        // Falls off evenly with distance: with a radius of 4, a find 1 away gets 0.75 of the
        // force. A large find may overlap the sphere with its centre outside, and the clamp then
        // gives it no push.
        const float share = Clamp01(1 - glm::length(away) / radius);
        const Vec3 push = DirectionOf(away) * share * settings.ForceToEffectCollectables;
        item->AddForce({push.x, std::abs(push.y), push.z});
    }
}

void Bomb::OnEnterPause() {
    _audioSource->Stop();
}

void Bomb::OnExitPause() {
    // The hiss comes back for a bomb not yet lit or still counting down, but not for one that has
    // exploded.
    if (!_isExplodeCalled || _fuse.IsRunning()) {
        PlayFuse(true);
    }
}

ProjectileBomb::ProjectileBomb(int modelNumber, const BombSettingsSO& config)
    : Bomb(modelNumber, config), _projectileConfig(Tuning().Rocket) {}

void ProjectileBomb::Activate() {
    Throwable::Activate();
    _fuse.Stop();
    _fuseFx->Stop();
    // The rocket stays unseen until it is fired.
    _modelContainer->SetActive(false);
    _isExplodeCalled = false;
    _flyingTicks = -1;
}

void ProjectileBomb::Throw() {
    _isThrowed = true;
    _isExplodeCalled = false;
    _fuseFx->Play();
    // Leaves the hand's hierarchy, so that the player's movement no longer carries it.
    Owner().SetParent(World::Get().Scene());
    _modelContainer->SetActive(true);
    ActivateCollider();
    CallThrowEvent();
    _rigidbody->SetUsesGravity(false);
    _rigidbody->SetKinematic(false);
    // Also starts the launch sounds, which is why the flags above must already be set.
    OnExitPause();
    // A duration of zero starts at full speed, and so Update never divides by it.
    _acceleration = _projectileConfig.AccelerationDuration == 0 ? 1 : 0;
    _flyingTime = 0;
    _flyingTicks = 0;
}

void ProjectileBomb::OnExitPause() {
    if (_isThrowed && !_isExplodeCalled) {
        PlayFuse(false);
        if (Settings::Sound() && Tuning().RocketSound) {
            _audioSource->Play(*Tuning().RocketSound);
        }
    }
}

// The flight counts one physics step a tick, and waits while the game is paused.
void ProjectileBomb::Update() {
    if (_flyingTicks < 0 || _isExplodeCalled || Time::Delta() == 0) {
        return;
    }
    // The first tick after launch only raises the count from 0 to 1. The next raises it to 2, and
    // that one takes aim.
    if (_flyingTicks++ == 0) {
        return;
    }
    const float step = Time::PhysicsStep();
    if (_flyingTicks == 2) {
        _rotation = Vec3(0);
        const PlayerManager* player = PlayerManager::Instance();
        // Aims from the rocket's own position to the point the player looks at, so a launcher held
        // to one side still hits it. Without a player it flies straight ahead.
        _direction =
            player ? DirectionOf(player->VisionPoint() - Owner().Position()) : Owner().Forward();
        Owner().SetRotation(LookRotation(_direction));
    }
    if (_acceleration < 1) {
        // With a duration of 0.5 and a step of 0.02 each tick adds 0.04, reaching full speed after
        // about 25 ticks. The clamp below trims any overshoot.
        _acceleration += step / _projectileConfig.AccelerationDuration;
    }
    _rigidbody->SetVelocity(_direction * _projectileConfig.FlyingSpeed * Clamp01(_acceleration));
    // The models stand on end: the nose goes first, and the spin is about the flight.
    _rotation += _projectileConfig.RotationWhileFlying * step;
    // The right-hand turn applies first and lays the upright model along the flight; the spin then
    // goes round that line. Swapped, it would turn about another axis.
    _modelContainer->SetLocalRotation(AroundAxis(Axis::Forward, _rotation.z) *
                                      FromToRotation(Axis::Up, Axis::Forward));
    _flyingTime += step;
    if (_flyingTime > _projectileConfig.MaxFlyingTime) {
        // A rocket that met nothing ends like one that did, with the fuse's delay. The lit flag
        // also stops the steering above.
        TryToExplode();
    }
}
