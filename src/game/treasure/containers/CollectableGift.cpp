/*
 * Turns a gift box into a spill of rewards. Collect leads to StartOpening, which sets timers for
 * the physics, the sound and Open; Open plays one of three animations, each of which calls
 * OnOpenGiftBoxSignal to spill a drawn set and remove the box. The derived kinds change single
 * steps: one asks for an interstitial after the spill, one may want a rewarded ad before opening,
 * and the radar's box follows the save instead of the digging. _isActive guards the path: it must
 * be true to start and is cleared first.
 */
#include "game/treasure/containers/CollectableGift.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/containers/RewardSpill.h"

namespace {

constexpr const char* LidPart = "lid";
constexpr float ShrinkTime = 0.3f;
// The lid's flight: how high it goes, how far it tumbles, and for how long.
constexpr float LidRise = 0.75f;
const Vec3 LidTumble{35, 150, 40};
constexpr float LidFlight = 0.55f;
constexpr float LidFade = 0.25f;
constexpr float SuitcaseSwing = 105;
constexpr float SuitcaseTime = 0.4f;
constexpr float SuitcaseOpenMoment = 0.15f;
constexpr float PinataSwell = 0.3f;
constexpr float PinataSwellTime = 0.25f;
constexpr float PinataBurstTime = 0.1f;
// The badge floats above the box and turns to be seen from every side.
const Vec3 AdIconAt{0, 0.22f, 0};
constexpr float AdIconSpin = 90;
constexpr float RadarGiftInitializeDelay = 1;

}  // namespace

CollectableGift::CollectableGift(const CollectableSO& item)
    : Collectable(item),
      _containers(Assets::Settings<ContainersSettings>()),
      _gift(_containers.Gift(item.Name)) {}

void CollectableGift::Awake() {
    Collectable::Awake();
    // A pinata has no lid, so its _lidHinge stays empty and only the other two openings may use
    // it. The second test keeps a repeated Awake from building another lid.
    if (_gift.Opening != GiftOpenings::Pinata && !_lidHinge) {
        const ::Model& model = *_item.Model;
        _container->Find<MeshRenderer>()->Geometry = [&model] {
            return model.GetMeshWithout(LidPart);
        };
        Object& hinge = _container->AddChild("LidHinge", _gift.Hinge);
        // The lid is set back by the hinge's own offset. The two cancel out, so the closed lid
        // lies where the model has it, yet turning the parent swings it about the hinge.
        hinge.AddChild("Lid", -_gift.Hinge).Attach<MeshRenderer>().Geometry = [&model] {
            return model.GetPart(LidPart);
        };
        _lidHinge = hinge;
        hinge.Wake();
    }
    if (!_adIcon) {
        const Bounds extent = _item.Model->GetMesh()->Extent;
        // Placed from the top of the mesh: with Max.y at 0.4 the badge hangs at 0.62.
        Object& icon = _container->AddChild("AdIcon", Vec3(0, extent.Max.y, 0) + AdIconAt);
        icon.Attach<MeshRenderer>(::Model::Named("ad_badge"));
        icon.SetActive(false);
        icon.Wake();
        _adIcon = icon;
    }
}

void CollectableGift::Update() {
    if (_adIcon && _adIcon->IsActive()) {
        // At 90 degrees a second a full turn takes four seconds.
        _adIcon->SetLocalEuler({0, _adIcon->LocalEuler().y + AdIconSpin * Time::Delta(), 0});
    }
}

void CollectableGift::ShowAdIcon(bool isShown) {
    _adIcon->SetActive(isShown);
}

void CollectableGift::EnablePhysic(bool isLoaded) {
    Collectable::EnablePhysic(isLoaded);
    // Placed ready, it still gets the little push that a freed box gets.
    if (isLoaded) {
        AddForce(_settings.PushForce);
    }
}

void CollectableGift::Collect() {
    if (_isActive) {
        StartOpening();
    }
}

void CollectableGift::StartOpening() {
    // Cleared before anything else, so that a second tap during the delays cannot start another
    // opening.
    _isActive = false;
    DisableOutline();
    ShowAdIcon(false);
    // A kinematic body is held in place, so it gets no jump.
    if (_gift.JumpSpeed > 0 && !_rb->IsKinematic()) {
        Nudge(Axis::Up * _gift.JumpSpeed);
    }
    // Sets a toppled box upright but keeps its heading: (40, 90, 10) turns to (0, 90, 0).
    const Vec3 turn = Owner().LocalEuler();
    Tween::LocalRotate(*this, Owner(), {0, turn.y, 0}, _gift.RotationDuration);
    After(_gift.DisablePhysicDelay, [this] { DisablePhysic(); });
    After(_gift.OpenDelay, [this] { Open(); });
    // An empty tween serves as a timer in real time, so the sound does not follow the game's time
    // scale as the steps above may. It captures the sound itself and needs nothing from the box.
    Tween::Run(*this, _gift.OpenSoundDelay, [](float) {})
        .OnReal()
        .Then([sound = _containers.GiftOpenSound] { SoundSystem::PlaySound(sound); });
}

void CollectableGift::DisablePhysic() {
    DisableRigidbody();
    DisableCollider();
}

void CollectableGift::Open() {
    switch (_gift.Opening) {
        case GiftOpenings::Lid:
            OpenLid();
            break;
        case GiftOpenings::Suitcase:
            OpenSuitcase();
            break;
        case GiftOpenings::Pinata:
            BurstPinata();
            break;
    }
}

void CollectableGift::OpenLid() {
    Object& hinge = *_lidHinge;
    Tween::Punch(*this, *_container, 0.12f, 0.35f);
    Tween::LocalMove(*this, hinge, hinge.LocalPosition() + Axis::Up * LidRise, LidFlight);
    // The callback holds its own Ref to the lid and tests it, as the lid may be gone by the end of
    // its flight.
    Tween::LocalRotate(*this, hinge, LidTumble, LidFlight).Then([this, lid = _lidHinge] {
        if (lid) {
            Tween::Scale(*this, *lid, Vec3(0), LidFade);
        }
    });
    // The spill starts with the lid's flight, not after it.
    OnOpenGiftBoxSignal();
}

void CollectableGift::OpenSuitcase() {
    Tween::LocalRotate(*this, *_lidHinge, {SuitcaseSwing, 0, 0}, SuitcaseTime).With(Ease::OutBack);
    // The loot comes out 0.15 s into the 0.4 s swing, while the case is still opening.
    After(SuitcaseOpenMoment, [this] { OnOpenGiftBoxSignal(); });
}

void CollectableGift::BurstPinata() {
    // Swells to 1.3 times its present scale, whatever that is, and bursts when the swelling ends.
    Tween::Scale(*this, *_container, _container->LocalScale() * (1 + PinataSwell), PinataSwellTime)
        .With(Ease::OutBack)
        .Then([this] {
            // The shrink runs alongside the lines below, so the sound, the confetti and the loot
            // all start at the moment of bursting.
            Tween::Scale(*this, *_container, Vec3(0), PinataBurstTime).Then([this] {
                _container->SetActive(false);
            });
            SoundSystem::PlaySound(_containers.GiftBurstSound);
            RewardSpill::PlayEffect(_containers.ConfettiFx, Owner().Position() + _gift.Spill.From);
            OnOpenGiftBoxSignal();
        });
}

void CollectableGift::OnOpenGiftBoxSignal() {
    SpawnGifts();
    DelayedDeactivate();
}

void CollectableGift::SpawnGifts() {
    // Virtual, so each kind draws from its own list. Without a set the box still opens, raises its
    // event and goes, but spills nothing.
    const ChestRewardSO* set = GetRewardConfig(_item.Rarity);
    if (CollectablesGenerator* generator = CollectablesGenerator::Instance(); generator && set) {
        // The generator is given the set before the event and the spill, so it already has it when
        // either begins.
        generator->SetChestReward(*set);
    }
    RewardSpill::PlayEffect(_containers.OpenFx, Owner().Position() + _gift.Spill.From);
    events::CollectableGift::OnOpenGiftBox.Raise(*this);
    if (set) {
        RewardSpill::Spill(*this, *set, _gift.Spill);
    }
}

const ChestRewardSO* CollectableGift::GetRewardConfig(CollectableRarity rarity) const {
    return _gift.RewardList->GetRandomChestReward(rarity);
}

// What is left of the box shrinks away; nothing holds on to it after that.
void CollectableGift::DelayedDeactivate() {
    // The wait starts at the spill, and destroying the owner ends this component too, so
    // DeactivateDelay has to leave time for whatever still runs on the box.
    After(_gift.DeactivateDelay, [this] {
        Tween::Scale(*this, *_container, Vec3(0), ShrinkTime).Then([this] { Owner().Destroy(); });
    });
}

void AD_CollectableGift::SpawnGifts() {
    CollectableGift::SpawnGifts();
    AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnOpenGift);
}

void RV_CollectableGift::EnablePhysic(bool isLoaded) {
    CollectableGift::EnablePhysic(isLoaded);
    // Decided once, when physics is enabled, and kept for this box. With a free amount of 1, a
    // saved count of 0 gives a free box and a count of 1 an ad box.
    _isAdGift =
        SaveSystem::Data().Collectables.OpenRVGiftBox >= GlobalConstants::FreeRVGiftBoxesAmount;
    ShowAdIcon(_isAdGift);
}

void RV_CollectableGift::Collect() {
    if (!_isActive) {
        return;
    }
    AdsSystem* ads = AdsSystem::Instance();
    if (!_isAdGift) {
        StartOpening();
    } else if (ads) {
        // The box stays active while the ad runs and opens only from the callback, so an ad that
        // brings no reward leaves it ready for another try.
        ads->TryToShowRewarded(RewardedPlacementTypes::RV_GiftBox, [self = Ref(*this)] {
            // By then the box may be gone or already opening, so both are tested before it starts.
            if (self && self->_isActive) {
                self->StartOpening();
            }
        });
    }
}

void RV_CollectableGift::OnOpenGiftBoxSignal() {
    CollectableGift::OnOpenGiftBoxSignal();
    // Free and ad boxes both count. The set has been drawn by now and _isAdGift is fixed, so the
    // new count affects only boxes enabled later.
    ++SaveSystem::Data().Collectables.OpenRVGiftBox;
    events::RV_CollectableGift::OnOpenRewardedGift.Raise();
}

const ChestRewardSO* RV_CollectableGift::GetRewardConfig(CollectableRarity rarity) const {
    // Free boxes draw from a list of their own. _isAdGift must be settled by EnablePhysic before
    // the set is drawn.
    const ChestRewardListSO* list = _isAdGift ? _gift.RewardList : _gift.FirstTimeRewardList;
    return list->GetRandomChestReward(rarity);
}

Radar_CollectableGift& Radar_CollectableGift::Place(Object& spot) {
    const CollectableSO& item = *Assets::Settings<ContainersSettings>().RadarGift;
    // The cast throws if the item configured as RadarGift creates any other kind of collectable.
    auto& gift = dynamic_cast<Radar_CollectableGift&>(Collectable::Create(spot, item));
    const Bounds extent = item.Model->GetMesh()->Extent;
    // Raises the box until its lowest point rests on the spot: a Min.y of -0.2 gives a height of
    // 0.2.
    gift.Owner().SetLocalPosition({0, -extent.Min.y, 0});
    return gift;
}

// In place of the dig listener of every other find: nothing buries or frees it.
void Radar_CollectableGift::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &Radar_CollectableGift::OnLoadSave);
    Listen(events::Tutorial::OnFinishTutorial, [this] { OnLoadSave(SaveSystem::Data()); });
    // Covers a box placed after the load was announced, which would otherwise wait for an event
    // already past.
    After(RadarGiftInitializeDelay, [this] { OnLoadSave(SaveSystem::Data()); });
}

void Radar_CollectableGift::Collect() {
    if (_isActive && _isReadyToCollect) {
        // Set before the opening starts, because OnLoadSave can still be called during it and
        // would activate the box again or hide it halfway.
        _isOpening = true;
        StartOpening();
    }
}

void Radar_CollectableGift::SpawnGifts() {
    CollectableGift::SpawnGifts();
    events::Radar_CollectableGift::OnOpenRadarGiftBox.Raise();
}

void Radar_CollectableGift::OnLoadSave(const SaveData& data) {
    if (_isOpening) {
        return;
    }
    // Shown only between the end of the tutorial and the opening of the radar. This may run
    // several times, so both branches set the whole state: visibility, collider, activity and
    // readiness.
    const bool isShown = !data.RadarIsOpen && data.Tutorial.IsCompleted;
    _container->SetActive(isShown);
    if (isShown) {
        EnableCollider();
        Activate();
        SetReadyToCollect();
    } else {
        DisableCollider();
        Deactivate();
        _isReadyToCollect = false;
    }
}
