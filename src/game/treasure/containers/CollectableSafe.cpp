/*
 * Runs a safe from its tap to its removal. Awake splits the model into a body and a hinged door
 * with a dial, and builds the lock around that dial. Collect stills the safe, turns it to the
 * player and hands control to the lock; the lock's OnCompleteUnlocking event hands it back, and
 * then the door swings, the finds spill and the safe shrinks away.
 */
#include "game/treasure/containers/CollectableSafe.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/events/Treasure.h"
#include "game/player/PlayerManager.h"
#include "game/services/sound/SoundSystem.h"
#include "game/treasure/containers/RewardSpill.h"

namespace {

constexpr const char* DoorPart = "door";
constexpr float FacingTime = 0.35f;
constexpr float ShrinkTime = 0.4f;

}  // namespace

CollectableSafe::CollectableSafe(const CollectableSO& item)
    : Collectable(item), _safe(Assets::Settings<ContainersSettings>().Safe) {}

void CollectableSafe::Awake() {
    Collectable::Awake();
    // A second Awake would otherwise add another door, dial and lock.
    if (_doorHinge) {
        return;
    }
    const ::Model& model = *_item.Model;
    _container->Find<MeshRenderer>()->Geometry = [&model] {
        return model.GetMeshWithout(DoorPart);
    };
    Object& hinge = _container->AddChild("DoorHinge", _safe.DoorHinge);
    // The door is shifted back by the hinge's own offset, so it sits where the model has it yet
    // turns about the hinge: a hinge at x 0.3 and a door at -0.3 add up to 0. The dial, also given
    // in model space, is offset the same way and swings with the door.
    hinge.AddChild("Door", -_safe.DoorHinge).Attach<MeshRenderer>().Geometry = [&model] {
        return model.GetPart(DoorPart);
    };
    Object& dial = hinge.AddChild("Dial", _safe.Dial - _safe.DoorHinge);
    dial.Attach<MeshRenderer>(*_safe.DialModel);
    _doorHinge = hinge;
    const Vec3 eye = _safe.Dial - Axis::Forward * _safe.CameraDistance;
    _safeMiniGame = CollectableSafeMiniGame::Build(Owner(), dial, eye);
    // What is added while the object wakes is not woken with it.
    hinge.Wake();
    _safeMiniGame->Owner().Wake();
}

void CollectableSafe::OnEnable() {
    Collectable::OnEnable();
    // The lock must exist by now, so Awake has to run before this.
    Listen(_safeMiniGame->OnCompleteUnlocking, &CollectableSafe::OnCompleteUnlocking);
}

void CollectableSafe::EnablePhysic(bool isLoaded) {
    Collectable::EnablePhysic(isLoaded);
    if (isLoaded) {
        AddForce(_settings.PushForce);
    }
}

void CollectableSafe::Collect() {
    if (!_isActive) {
        return;
    }
    // Cleared before the lock opens, so a further tap or the hoover is turned away while the
    // player is in it.
    _isActive = false;
    DisableRigidbody();
    DisableOutline();
    FacePlayer();
    _safeMiniGame->TryToEnterMiniGame();
}

// Upright, its door towards the player, who stood where the gaze met it.
void CollectableSafe::FacePlayer() {
    const PlayerManager* player = PlayerManager::Instance();
    const Vec3 towards =
        player ? Flat(player->Character().Position() - Owner().Position()) : Vec3(0, 0, -1);
    // The door looks along -Z at yaw 0, hence the negated parts: a player towards +X gives
    // atan2(-1, 0), a yaw of -90. A player straight above or below gives no direction, so the safe
    // keeps its yaw.
    const float yaw = SquaredLength(towards) < 1e-10f
                          ? Owner().Euler().y
                          : glm::degrees(std::atan2(-towards.x, -towards.z));
    Tween::Rotate(*this, Owner(), {0, yaw, 0}, FacingTime);
}

void CollectableSafe::OnCompleteUnlocking() {
    DisableRigidbody();
    DisableCollider();
    SoundSystem::PlaySound(_safe.DoorSound);
    Tween::LocalRotate(*this, *_doorHinge, {0, _safe.DoorSwing, 0}, _safe.DoorTime)
        .With(Ease::OutBack);
    // By default the finds come out 0.25 into a swing of 0.6, while the door is still moving.
    After(_safe.OpenMoment, [this] {
        SpawnGifts();
        DelayedDeactivate();
    });
}

// The generator's last set stays as it was: only gift boxes and piggy banks are repeated.
void CollectableSafe::SpawnGifts() {
    const ChestRewardSO* set = _safe.RewardList->GetRandomChestReward(_item.Rarity);
    RewardSpill::PlayEffect(Assets::Settings<ContainersSettings>().OpenFx,
                            Owner().Position() + _safe.Spill.From);
    events::CollectableSafe::OnOpenSafe.Raise(*this);
    if (set) {
        RewardSpill::Spill(*this, *set, _safe.Spill);
    }
}

void CollectableSafe::DelayedDeactivate() {
    AfterReal(_safe.DeactivateDelay, [this] {
        // The hinge is a child of the container, so door and dial shrink along with the body.
        Tween::Scale(*this, *_container, Vec3(0), ShrinkTime).OnReal().Then([this] {
            Owner().Destroy();
        });
    });
}
