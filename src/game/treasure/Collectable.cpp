/*
 * Takes a find from buried to collected. Create builds it with a kinematic body, and a dig close
 * enough schedules a check that frees it once the ground is out of the way; after another wait it
 * is ready to collect. Collect and BlowCollect share TakeOut, which stores or sells the find,
 * raises the event and lets the object live on briefly for the animation. _isActive,
 * _isReadyToCollect and the body's kinematic flag together tell these stages apart. A separate
 * zone collects or destroys finds that end up in it.
 */
#include "game/treasure/Collectable.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/Pool.h"
#include "engine/terrain/Ground.h"
#include "game/catalogue/CollectableRarityColorsSO.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/treasure/kinds/CollectableKinds.h"

namespace {

// The skin of a find's box, as a share of its smallest half-size: it rolls a little.
constexpr float Roundness = 0.35f;
constexpr float LongestDrop = 50;
// Its own model hides the crumbs round its middle from every side, so ground that comes nearer its
// middle than this share of its size keeps it buried, and crumbs farther out do not.
constexpr float BuriedShare = 0.5f;
// After a pick-up, the model is gone and only the effect is left.
constexpr float DeactivateFactor = 1.25f;
constexpr float FxLife = 1;
constexpr float ShrunkScale = 0.1f;
// Thick enough for the rarity's colour to be read at a glance.
constexpr float OutlineWidth = 5;

Shape ShapeOf(const Model& model) {
    const Bounds extent = model.GetMesh()->Extent;
    // The floor of 0.02 keeps a flat model from getting a box without thickness.
    const Vec3 half = glm::max(extent.Size() / 2.0f, Vec3(0.02f));
    // The skin is taken off the box and put back as its rounding, so the outer size stays:
    // half-sizes of 0.2, 0.1 and 0.3 give a skin of 0.035 round a box of 0.165, 0.065 and 0.265.
    const float skin = std::min({half.x, half.y, half.z}) * Roundness;
    return {extent.Center(), half - skin, skin};
}

}  // namespace

// The lambda holds item by reference, which is enough because it is called before Create returns.
Collectable& Collectable::Create(Object& parent, const CollectableSO& item) {
    return Create(parent, item, [&item](Object& object) -> Collectable& {
        return AttachCollectableOfKind(object, item);
    });
}

Collectable& Collectable::Create(Object& parent, const CollectableSO& item,
                                 const std::function<Collectable&(Object&)>& attachKind) {
    const auto& settings = Assets::Settings<CollectableSettingsSO>();
    Object& object = parent.AddChild(item.Name);
    // Both the overlap in IsClearOfGround and the safety zone look for this layer.
    object.SetLayer(Layer::Item);
    object.Tag = GlobalGameTags::CollectableTag;
    // The model sits in a child, so it can be shrunk or hidden without touching the object that
    // carries the collider.
    Object& container = object.AddChild("Container");
    // Until it comes free, a radar sees it through the ground in the colour of its rarity.
    container.Attach<MeshRenderer>(*item.Model).SeenThrough =
        Assets::Settings<CollectableRarityColorsSO>().GetColor(item.Rarity);
    auto& collider = object.Attach<Collider>(ShapeOf(*item.Model));
    // The weight counts as at least 0.25, so that a weightless find still has a mass: with a mass
    // setting of 2 it gets 0.5.
    auto& body = object.Attach<RigidBody>(collider, settings.Mass * std::max(item.Weight, 0.25f));
    // Buried: it stays where it is put.
    body.SetKinematic(true);
    body.SetUsesGravity(false);
    auto& collectable = attachKind(object);
    collectable._container = container;
    collectable._collider = collider;
    collectable._rb = body;
    collectable._outline = object.Attach<Outline>();
    // Comes last, because Awake uses the container and the collider set above.
    object.Wake();
    return collectable;
}

Vec3 Collectable::RandomTurn() {
    // Drawn one at a time: as arguments of a single call their order would be unspecified, and the
    // same random sequence could give another turn.
    const int x = Random::Range(0, 360);
    const int y = Random::Range(0, 360);
    const int z = Random::Range(0, 360);
    return Vec3(x, y, z);
}

Collectable::Collectable(const CollectableSO& item)
    : _item(item), _settings(Assets::Settings<CollectableSettingsSO>()) {}

void Collectable::Awake() {
    _isReadyToCollect = false;
    // The collider stays off while the find is buried; EnablePhysic switches it on.
    DisableCollider();
    _container->SetActive(true);
    TryToInitializeDefaultScale();
}

void Collectable::Start() {
    if (_outline) {
        _outline->SetColor(Assets::Settings<CollectableRarityColorsSO>().GetColor(_item.Rarity));
        _outline->SetWidth(OutlineWidth);
    }
}

void Collectable::OnEnable() {
    Listen(events::TerrainDigRuntime::OnDig, &Collectable::OnDig);
}

Pickup::Sight Collectable::Look() const {
    // A find that has just come free is not ready either, but its body is no longer kinematic, so
    // it does not pass for unexcavated while it tumbles.
    return {.Name = GetCollectableName(),
            .IsUnexcavated = !IsReadyToCollect() && _rb->IsKinematic(),
            .NeedsBackpack = _item.NeedBackPack(),
            .IsTrash = IsTrash(),
            .ContainsAd = IsContainsAd(),
            .RefusalKey = Refusal()};
}

const Sound* Collectable::CollectSound() const {
    const auto& sounds = _settings.CollectSounds;
    // A rarity past the end of the list takes the last sound: index 4 of 3 sounds becomes 2. The
    // test for an empty list also keeps size() - 1 from wrapping round.
    return sounds.empty() ? nullptr
                          : sounds[std::min<size_t>(IndexOf(_item.Rarity), sounds.size() - 1)];
}

void Collectable::EnableOutline() {
    if (_outline) {
        _outline->EnableOutline();
    }
}

void Collectable::DisableOutline() {
    if (_outline) {
        _outline->DisableOutline();
    }
}

void Collectable::OnDig(HandObjectsTypes type, Vec3, Vec3 digPoint, float size) {
    if (TutorialStatus::IsRunning() || IsReadyToCollect()) {
        return;
    }
    const bool isBlast = type == HandObjectsTypes::Bomb;
    // Compared with a squared distance below, so a threshold of 4 reaches 2 units. A bomb of size
    // 4 doubles its setting, 4 * 0.25 + 1 = 2, and so reaches about 1.41 times as far.
    const float threshold = isBlast ? (size * 0.25f + 1) * _settings.DistanceToCheckExplode
                                    : _settings.DistanceToCheckDig;
    if (SquaredLength(Owner().Position() - digPoint) > threshold || !_rb->IsKinematic()) {
        return;
    }
    // The ground is tested after the wait, not now. Each dig in reach schedules its own check, so
    // several can be pending for one find.
    After(isBlast ? _settings.DelayToCheckExplode : _settings.DelayToCheckDig,
          [this, digPoint] { CheckDiggedConditions(digPoint); });
}

void Collectable::CheckDiggedConditions(Vec3 digPoint) {
    // A second dig within the wait would otherwise free it, and pay for it, twice.
    if (!_isActive || _isReadyToCollect || !_rb->IsKinematic()) {
        return;
    }
    // The find needs a clear middle, something below to land on and an open line to the dig point.
    // If one fails, it stays buried until another dig in reach.
    if (!IsClearOfGround() || !IsRaycastDown() || !IsRaycastToDigPointDontCollideGround(digPoint)) {
        return;
    }
    EnablePhysic(false);
    events::Collectable::OnFreeCollectable.Raise(_item.Rarity);
}

// Ground left around its middle, or anything solid but another find, keeps it buried.
bool Collectable::IsClearOfGround() const {
    const Vec3 position = Owner().Position();
    // For a find of size 0.6, ground closer than 0.3 to its middle keeps it buried. In a scene
    // without ground this test is skipped.
    if (const Ground* ground = Ground::Latest();
        ground && ground->Field().DistanceAt(position) < _item.Size * BuriedShare) {
        return false;
    }
    const auto touching = Physics::Overlap(PlacedShape::Of(Shape::Sphere(_item.Size), position),
                                           LayerMask{Layer::Default, Layer::Item});
    // Touching nothing counts as clear, since all_of holds for an empty list.
    return std::all_of(touching.begin(), touching.end(), [](const Collider* collider) {
        return !collider->IsSolid() || collider->Owner().Find<Collectable>();
    });
}

// Once free, the find falls under gravity, so it is held back unless there is something to land on
// within LongestDrop.
bool Collectable::IsRaycastDown() const {
    return Physics::Raycast(Owner().Position(), Axis::Down, LongestDrop, _settings.LayerMask)
        .has_value();
}

bool Collectable::IsRaycastToDigPointDontCollideGround(Vec3 digPoint) const {
    const Vec3 towards = digPoint - Owner().Position();
    const float distance = glm::length(towards);
    // At the dig point itself there is no direction to cast in, and the division below would be by
    // almost zero.
    if (distance < 1e-5f) {
        return true;
    }
    return !Physics::Raycast(Owner().Position(), towards / distance, distance, _settings.LayerMask);
}

// A loaded find is ready at once, without push, outline or check for falling. One just dug out is
// pushed and spun, and becomes ready after a delay.
void Collectable::EnablePhysic(bool isLoaded) {
    EnableCollider();
    EnableRigidbody();
    _enablePhysicPositionY = Owner().Position().y;
    DisableRadarPass();
    if (isLoaded) {
        _isReadyToCollect = true;
        return;
    }
    AddForce(_settings.PushForce);
    AddTorque(Random::InsideCube() * _settings.TorqueForce);
    After(_settings.CooldownToCheckAsFallingDown, [this] { CheckIsFalling(); });
    EnableOutline();
    After(_settings.DelayToReadyToCollect, [this] { SetReadyToCollect(); });
}

// Covers every renderer under the container, since a model may have more than the one that Create
// attaches.
void Collectable::DisableRadarPass() {
    std::vector<MeshRenderer*> renderers;
    _container->FindBelow(renderers);
    for (MeshRenderer* renderer : renderers) {
        renderer->SeenThrough.reset();
    }
}

void Collectable::CheckIsFalling() {
    const PlayerManager* player = PlayerManager::Instance();
    // Measures the change of height in either direction since the find was freed or last pushed.
    // With a limit of 3, one freed at 1 and now at -2.5 has moved 3.5 and is brought to the
    // player.
    if (!player || std::abs(Owner().Position().y - _enablePhysicPositionY) <=
                       _settings.DistanceToCheckAsFallingDown) {
        return;
    }
    Owner().SetPosition(player->Points().FallingCollectableTeleportPoint->Position());
    EnableRigidbody();
    // Otherwise it would keep the speed of its fall at the new place.
    _rb->SetVelocity(Vec3(0));
}

void Collectable::Collect() {
    // The object outlives the pick-up while it shrinks, so without this test a second tap would
    // store it again.
    if (_isActive) {
        TakeOut(true);
    }
}

// The hoover draws the find in itself, so it is not shrunk here, and its stream is not cut off by
// an advertisement.
void Collectable::BlowCollect() {
    TakeOut(false);
}

void Collectable::TakeOut(bool byHand) {
    // Cleared first, so that a later Collect or a pending dig check finds nothing to do.
    _isActive = false;
    DisableCollider();
    DisableRigidbody();
    DelayedDeactivate();
    AddToResources();
    DisableOutline();
    if (byHand) {
        CollectAnimation();
    }
    ShowFX();
    if (byHand) {
        AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnCollect);
    }
    // Comes last, so that listeners see the resources already updated. The find itself still
    // exists at this point.
    OnCollectEvent();
}

// Nothing holds on to a find once it is picked up, so it goes.
void Collectable::DelayedDeactivate() {
    // The factor leaves time for the shrinking to finish: at a duration of 0.4 the object goes
    // after 0.5.
    After(_settings.UnscaleDuration * DeactivateFactor, [this] { Owner().Destroy(); });
}

void Collectable::OnCollectEvent() {
    SoundSystem::PlayCollectSound(CollectSound());
    events::Collectable::OnCollect.Raise(*this);
}

void Collectable::CollectAnimation() {
    // The full scale must be stored before the tween starts to change it.
    TryToInitializeDefaultScale();
    Tween::Scale(*this, *_container, Vec3(ShrunkScale), _settings.UnscaleDuration)
        .Then([container = _container] {
            // The container may be gone by the time the tween ends.
            if (container) {
                container->SetActive(false);
            }
        });
}

void Collectable::AddToResources() {
    PlayerResourceData& resources = SaveSystem::Resources();
    // A find that sells itself becomes currency at once and is not added to the collectables, so
    // it puts no weight in the backpack.
    if (_item.AutoSell) {
        resources.AddCurrency(_item.SellPrice, _item.SellCurrency);
    } else {
        resources.AddCollectable(_item.CollectableKey());
    }
}

void Collectable::ShowFX() {
    const ParticleEffect* effect = _settings.CollectFx;
    if (!effect) {
        return;
    }
    // The effect comes from the scene's pool and is not made a child of the find, so it can play
    // on after the find is destroyed.
    Pool& pool = Pool::OfScene();
    Object& fx = pool.Take(
        effect, [effect](Object& object) { object.Attach<ParticleSystem>(effect->Name); });
    fx.SetPosition(_container->Position());
    auto* sparkle = fx.Find<ParticleSystem>();
    // Set for each use, because a pooled effect may still have the colour of an earlier find.
    sparkle->Tint = Assets::Settings<CollectableRarityColorsSO>().GetColor(_item.Rarity);
    sparkle->Play();
    pool.ReturnAfter(fx, FxLife);
}

void Collectable::Activate() {
    _isActive = true;
    _container->SetActive(true);
    TryToInitializeDefaultScale();
    // Undoes the shrinking that a pick-up leaves behind.
    _container->SetLocalScale(_defaultContainerScale);
}

void Collectable::Deactivate() {
    _isActive = false;
    _container->SetActive(false);
}

void Collectable::TryToInitializeDefaultScale() {
    // Zero stands for not stored yet, so the first call decides and a shrunk scale is not taken
    // for the default later. A container that really has a scale of zero gets 1, or it would stay
    // invisible.
    if (_defaultContainerScale == Vec3(0)) {
        const Vec3 scale = _container->LocalScale();
        _defaultContainerScale = scale == Vec3(0) ? Vec3(1) : scale;
    }
}

void Collectable::EnableCollider() {
    _collider->SetEnabled(true);
}

void Collectable::DisableCollider() {
    _collider->SetEnabled(false);
}

void Collectable::EnableRigidbody() {
    _rb->SetKinematic(false);
    _rb->SetUsesGravity(true);
}

void Collectable::DisableRigidbody() {
    _rb->SetKinematic(true);
    _rb->SetUsesGravity(false);
}

void Collectable::AddForce(Vec3 force) {
    // Falling is measured from the height of the latest push.
    _enablePhysicPositionY = Owner().Position().y;
    _rb->AddImpulse(force);
}

void Collectable::AddTorque(Vec3 force) {
    _rb->AddTorqueImpulse(force);
}

void CollectablesSafetyTeleport::Build(Object& scene, const Bounds& volume) {
    Object& object = scene.AddChild("CollectablesSafetyTeleport", volume.Center());
    object.SetLayer(Layer::Zone);
    auto& teleport = object.Attach<CollectablesSafetyTeleport>();
    teleport._volume = object.Attach<Trigger>(Shape::Box(volume.Size()), LayerMask{Layer::Item});
}

void CollectablesSafetyTeleport::OnEnable() {
    Listen(_volume->OnEnter, [](Object& visitor) {
        Collectable* item = visitor.Find<Collectable>();
        // A ready find is collected as if by hand, so the player does not lose it. A visitor that
        // is no find is left alone.
        if (item && item->IsActive() && item->IsReadyToCollect()) {
            item->Collect();
        } else if (item) {
            // Stored, it would only fall here again after every load.
            visitor.Destroy();
        }
    });
}
