/*
 * Breaks a piggy bank on a timer and throws out its reward set. EnablePhysic frees the body and
 * starts one countdown; when it ends, Open swaps the model for flying shards, spills the finds and
 * starts a second countdown to the object's removal. Both delays come from the container settings
 * and run in real seconds.
 */
#include "game/treasure/containers/CollectablePiggy.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/events/Treasure.h"
#include "game/services/sound/SoundSystem.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/containers/RewardSpill.h"

namespace {

constexpr float ShardMass = 0.05f;
constexpr float ShardSpin = 8;
constexpr float ShrinkTime = 0.4f;

}  // namespace

CollectablePiggy::CollectablePiggy(const CollectableSO& item)
    : Collectable(item),
      _containers(Assets::Settings<ContainersSettings>()),
      _piggy(_containers.Piggy) {}

// It is never ready to be taken; it only breaks, once, whether it was freed or put out ready.
void CollectablePiggy::EnablePhysic(bool) {
    EnableCollider();
    EnableRigidbody();
    AddForce(_settings.PushForce * _piggy.PushShare);
    // A repeated call still pushes the body, but the flag's old value stops it here, so Open is
    // not scheduled twice and the set spills once.
    if (std::exchange(_isBreaking, true)) {
        return;
    }
    AfterReal(_piggy.BreakDelay, [this] { Open(); });
}

void CollectablePiggy::Open() {
    _isActive = false;
    Shatter();
    SpawnGifts();
    DelayedDeactivate();
    SoundSystem::PlaySound(_piggy.BreakSound);
}

// The pieces take the piggy's place and fly out from its middle.
void CollectablePiggy::Shatter() {
    // The shards hang from the owner, not from the container, so hiding the container leaves them
    // in view.
    _container->SetActive(false);
    DisableCollider();
    DisableRigidbody();
    const Vec3 middle = Owner().Position() + _piggy.Spill.From;
    for (int piece = 0; piece < _piggy.ShardCount; ++piece) {
        // Models are reused in turn: with 3 models and 10 pieces, piece 9 takes model 0. The
        // remainder needs a list that is not empty, which ContainersSettings::AfterRead requires.
        const ::Model& model = *_piggy.Shards[piece % _piggy.Shards.size()];
        const Vec3 at = middle + Random::InsideCube() * 0.1f;
        Object& shard = Owner().AddChild("Shard");
        shard.SetPosition(at);
        shard.SetEuler(Random::InsideCube() * 180.0f);
        shard.Attach<MeshRenderer>(model);
        const Bounds extent = model.GetMesh()->Extent;
        auto& collider = shard.Attach<Collider>(Shape::Box(extent.Size(), extent.Center()));
        auto& body = shard.Attach<RigidBody>(collider, ShardMass);
        shard.Wake();
        const Vec3 away = at - middle;
        // Normalizing a zero vector gives NaN, so a shard within 0.00001 of the middle starts at
        // rest.
        body.SetVelocity(SquaredLength(away) < 1e-10f ? Vec3(0)
                                                      : glm::normalize(away) * _piggy.ShardSpeed);
        body.SetAngularVelocity(Random::InsideCube() * ShardSpin);
    }
}

void CollectablePiggy::SpawnGifts() {
    const ChestRewardSO* set = _piggy.RewardList->GetRandomChestReward(_item.Rarity);
    if (CollectablesGenerator* generator = CollectablesGenerator::Instance(); generator && set) {
        generator->SetChestReward(*set);
    }
    events::CollectablePiggy::OnOpenPiggyBank.Raise(*this);
    RewardSpill::PlayEffect(_containers.OpenFx, Owner().Position() + _piggy.Spill.From);
    // With no set for this rarity the event and the effect still happen; only the spill is left
    // out.
    if (set) {
        RewardSpill::Spill(*this, *set, _piggy.Spill);
    }
}

// The pieces shrink away while the game goes on, paused or not.
void CollectablePiggy::DelayedDeactivate() {
    AfterReal(_piggy.DeactivateDelay, [this] {
        std::vector<MeshRenderer*> pieces;
        Owner().FindBelow(pieces);
        for (MeshRenderer* piece : pieces) {
            Tween::Scale(*this, piece->Owner(), Vec3(0), ShrinkTime).OnReal();
        }
        // Started together with the tweens and as long as they are, so the object goes once the
        // pieces have shrunk.
        AfterReal(ShrinkTime, [this] { Owner().Destroy(); });
    });
}
