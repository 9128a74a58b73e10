/*
 * Builds the stand with its skeleton and runs the visit in which found bones are put on it.
 * Entering leads to CheckToStartInstallMode: while the record has a bone waiting, a loose copy is
 * raised, dragged and snapped home, and the check runs again; with none left, the view turns about
 * the skeleton and a finished one offers its reward. The save record decides which bones show.
 * Timers and most tweens are kept in _pending so that leaving can stop them, while
 * _activeBoneModel and _snappingBone tell how far a placement has got.
 */
#include "game/treasure/dinosaur/DinosaurStation.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/bases/StationSign.h"
#include "game/events/Foundation.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/sound/SoundSystem.h"

namespace raised = events::DinosaurStation;

namespace {

constexpr float SoundTail = 1;
constexpr float InterstitialDelay = 1;
constexpr float InterstitialLead = 0.2f;
constexpr float WatchDelay = 0.2f;
constexpr float RewardedWatchDelay = 1;
const Vec3 StandSize{3.5f, 2.2f, 1.5f};
// The watch view turns about this point of the stand, from this far, looking down so much.
const Vec3 WatchPivotAt{0, 1.25f, 0};
constexpr float WatchDistance = 3.5f;
constexpr float WatchPitch = 9;
const Vec3 FxAt{0, 2.4f, 0};
// The glow of the place the loose bone belongs in.
const Material InstallMaterial{.Tint = Color::Hex(0xFFF2B0, 0.9f), .Glow = Color::Hex(0xFFC531)};

}  // namespace

DinosaurStation::DinosaurStation(SceneNames scene)
    : MiniGame(MiniGames::Dinosaur),
      _scene(scene),
      _settings(Assets::Settings<CollectionsSettings>().Station),
      _rewardConfig(Assets::Settings<CollectionsSettings>().DinosaurRewards) {}

namespace {

// The stand with the skeleton whole on it, so that the sign stands over the tallest bone.
Bounds ExtentWhole(const DinosaurBoneCollectablesListSO& bones) {
    Bounds whole = bones.Stand->GetMesh()->Extent;
    for (const DinosaurBonePlace& place : bones.BoneCollectables) {
        // Only the top of the stand's box is raised: a bone placed at 1.5 whose mesh reaches 0.8,
        // at scale 0.5, lifts it to 1.9.
        const float top = place.Item->Model->GetMesh()->Extent.Max.y * bones.Scale;
        whole.Max.y = std::max(whole.Max.y, place.At.y + top);
    }
    return whole;
}

}  // namespace

DinosaurStation& DinosaurStation::Build(Object& spot, SceneNames scene,
                                        const DinosaurBoneCollectablesListSO& bones) {
    Object& object = spot.AddChild("DinosaurStation");
    object.SetLayer(Layer::Interactive);
    Object& look = object.AddChild("Model");
    look.SetLayer(Layer::Default);
    Object* sign = nullptr;
    // Without a stand there is no sign either, so _sign can be null for the whole life of the
    // station and is tested before use.
    if (bones.Stand) {
        look.Attach<MeshRenderer>(*bones.Stand);
        for (const ModelBlocker& blocker : bones.Stand->Blockers) {
            look.AddChild("Blocker", blocker.At).Attach<Collider>(Shape::Box(blocker.Box));
        }
        sign = AddStationSign(look, {.TextKey = "Sign_Dinosaur", .Size = {2.4f, 0.42f}},
                              ExtentWhole(bones));
    }
    auto& station = object.Attach<DinosaurStation>(scene);
    station._sign = sign;
    Object& skeleton = look.AddChild("Skeleton");
    // Bones and models are added in step, so one bone number indexes both lists as well as the
    // save record. The bones start hidden until ShowSkeletonAsRecorded runs.
    for (int number = 0; number < bones.BonesCount(); ++number) {
        const DinosaurBonePlace& place = bones.BoneCollectables[number];
        Object& bone = skeleton.AddChild("Bone#" + std::to_string(number), place.At);
        bone.SetLocalEuler(place.Turn);
        bone.SetLocalScale(Vec3(bones.Scale));
        bone.Attach<MeshRenderer>(*place.Item->Model);
        station._boneModels.push_back(place.Item->Model);
        bone.SetActive(false);
        station._bonesOnSceleton.emplace_back(bone);
    }
    // Raised by half its height so that the box stands on the ground, from 0 to 2.2.
    station._interactionCollider = object.Attach<Collider>(
        Shape::Box(StandSize, {0, StandSize.y / 2, 0}), Collider::Kind::Passable);
    station._outline = Outline::OfStation(object, 3);

    Object& pivot = object.AddChild("WatchPivot", WatchPivotAt);
    station._watchPivot = pivot;
    // The camera hangs 3.5 behind the pivot as its child, so turning the pivot alone carries it
    // round the stand.
    station._watchCamera =
        pivot.AddChild("WatchCamera", {0, 0, -WatchDistance}).Attach<VirtualCamera>();
    station._watchCamera->SetEnabled(false);
    station._setBonesCamera = object.AddChild("PlacingCamera").Attach<VirtualCamera>();
    station._setBonesCamera->SetEnabled(false);
    if (const ParticleEffect* fx = station._settings.CompleteFx) {
        station._completeFx = object.AddChild("CompleteFx", FxAt).Attach<ParticleSystem>(fx->Name);
    }
    return station;
}

DinosaurSaveData& DinosaurStation::Data() const {
    return SaveSystem::Data().Dinosaurs;
}

void DinosaurStation::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &DinosaurStation::OnFinishLoading);
}

void DinosaurStation::OnFinishLoading(SaveData&) {
    ShowSkeletonAsRecorded();
}

// Serves both the load and the end of a visit, and so clears the glow as well as setting what is
// shown: a placement broken off may have left a bone marked and visible.
void DinosaurStation::ShowSkeletonAsRecorded() {
    const auto& bones = Data().GetData(_scene).Bones;
    for (int number = 0; number < BonesCount(); ++number) {
        SetMarked(number, false);
        _bonesOnSceleton[number]->SetActive(bones[number].IsComplete());
    }
}

void DinosaurStation::SetMarked(int number, bool isMarked) {
    if (auto* mesh = _bonesOnSceleton[number]->Find<MeshRenderer>()) {
        mesh->Look = isMarked ? InstallMaterial : Material{};
    }
}

void DinosaurStation::Later(float seconds, std::function<void()> action, Clock clock) {
    // Finished tasks are dropped on each call, so the list doesn't keep growing through a long
    // visit.
    std::erase_if(_pending, [](const TaskHandle& task) { return !task.IsRunning(); });
    _pending.push_back(After(seconds, std::move(action), clock));
}

bool DinosaurStation::TryToEnterMiniGame() {
    // True is returned only to the call that really entered.
    if (IsEntered()) {
        return false;
    }
    EnterMiniGameSetup();
    return true;
}

void DinosaurStation::EnterMiniGameSetup() {
    _isLeaving = false;
    MiniGame::EnterMiniGameSetup();
    _pov = {0, WatchPitch};
    _watchPivot->SetLocalEuler({_pov.y, _pov.x, 0});
    // These subscriptions belong to one visit. Clearing them first keeps a new visit from
    // answering each signal twice, and FinishMiniGame clears them again on the way out.
    _whileEntered.clear();
    _whileEntered.push_back(
        _collectionUI->OnPlaceSignal.Subscribe([this](Vec3 delta) { OnPlaceSignal(delta); }));
    _whileEntered.push_back(
        _collectionUI->OnRotateSignal.Subscribe([this](Vec3 delta) { OnRotateSignal(delta); }));
    // Subscribed through a shared event rather than the station's own window, which is why
    // GetReward tests the type.
    _whileEntered.push_back(events::CollectionCompleteWindow::OnGetRewardClick.Subscribe(
        [this](CollectionTypes type, int coefficient) { GetReward(type, coefficient); }));
    // Seen from the stand, the words over it would loom over the view.
    if (_sign) {
        _sign->SetActive(false);
    }
    CheckToStartInstallMode();
    raised::OnEnterDinosaurStation.Raise();
}

MiniGameUI* DinosaurStation::BuildUI(ui::Canvas& canvas) {
    _collectionUI = DinosaurStationUI::Build(canvas);
    return _collectionUI.Get();
}

MiniGameSoundSystem* DinosaurStation::BuildSounds(Object& holder) {
    return &holder.Attach<DinosaurStationSoundSystem>(holder.Attach<AudioSource>());
}

void DinosaurStation::CheckToStartInstallMode() {
    // CompleteInstallBone comes back here, so three waiting bones are placed one after another in
    // a single visit, and the watch view follows the last.
    if (Data().HasUninstalledBones(_scene, BonesCount())) {
        SetPlaceMode();
    } else {
        Later(
            WatchDelay, [this] { SetCollectionMode(); }, Clock::Game);
    }
}

void DinosaurStation::SetPlaceMode() {
    _setBonesCamera->SetEnabled(true);
    _watchCamera->SetEnabled(false);
    SpawnUnplacedBone();
}

// The camera flies to look at the bone's place from in front; the copy waits, hidden, to rise.
void DinosaurStation::SpawnUnplacedBone() {
    const int number = Data().GetNumberForInstall(_scene, BonesCount());
    if (number < 0 || number >= BonesCount()) {
        return;
    }
    // The skeleton's own bone is shown with the glow and serves as the target, while the player
    // moves a copy of it.
    Object& bone = *_bonesOnSceleton[number];
    bone.SetActive(true);
    Object& camera = _setBonesCamera->Owner();
    // The offset turns with the station, so the camera keeps to the same side of the stand: {0, 0,
    // -2} becomes {-2, 0, 0} when the station is turned 90 degrees about the vertical.
    const Vec3 target = bone.Position() + Owner().Rotation() * _settings.CameraDeltaPosition;
    const Quat facing = LookRotation(bone.Position() - target);
    // An earlier flight would pull the same camera elsewhere, so it is ended before the new one
    // starts.
    Tween::Kill(camera);
    _pending.push_back(Tween::Move(*this, camera, target, _settings.CameraFlyingDuration).OnReal());
    _pending.push_back(
        Tween::Rotate(*this, camera, ToEuler(facing), _settings.CameraFlyingDuration).OnReal());

    // The copy takes the exact pose of the skeleton's bone, because RaiseBone reads its home
    // position from where it stands.
    Object& copy = bone.Parent()->AddChild("LooseBone", bone.LocalPosition());
    copy.SetLocalRotation(bone.LocalRotation());
    copy.SetLocalScale(bone.LocalScale());
    copy.Attach<MeshRenderer>(*_boneModels[number]);
    copy.SetActive(false);
    copy.Wake();
    _activeBoneModel = copy;
    SetMarked(number, true);
    Later(_settings.CameraFlyingDuration, [this, target, facing] {
        // The timer and the tweens last equally long, and either may finish first. Setting the
        // final pose by hand makes sure RaiseBone measures from where the camera comes to rest.
        _setBonesCamera->Owner().SetPosition(target);
        _setBonesCamera->Owner().SetRotation(facing);
        RaiseBone();
    });
}

// Under the camera, a little off its place to either side, rising from below the view.
void DinosaurStation::RaiseBone() {
    if (!_activeBoneModel) {
        return;
    }
    Object& copy = *_activeBoneModel;
    // The bone's scale is carried over the change of parent by hand.
    const Vec3 scale = copy.LocalScale();
    copy.SetParent(_setBonesCamera->Owner());
    copy.SetLocalScale(scale);
    // Has to be read after the change of parent: from here on, the home position, the drags and
    // their limits are all in the camera's space.
    _activeBoneDefaultPosition = copy.LocalPosition();
    // Gives at least half of the largest offset, to either side: 0.4 yields 0.2 to 0.4 or -0.4 to
    // -0.2. The bone thus doesn't start out on its place, and depth is left alone, as only x and y
    // are offset.
    const auto offset = [](float largest) {
        const float value = Random::Range(0.5f * largest, largest);
        return Random::Range(-1.0f, 1.0f) >= 0 ? value : -value;
    };
    const Vec3 start = _activeBoneDefaultPosition + Vec3(offset(_settings.BoneOffsetPosition.x),
                                                         offset(_settings.BoneOffsetPosition.y), 0);
    copy.SetLocalPosition(start + Vec3(0, _settings.InstalledBoneOffset, 0));
    copy.SetActive(true);
    _pending.push_back(Tween::LocalMove(*this, copy, start, _settings.ShowInstalledBoneDuration)
                           .OnReal()
                           .Then([this] {
                               // Placing is switched on only after the rise, so that the tween and
                               // the drag don't both move the copy.
                               if (_collectionUI) {
                                   _collectionUI->EnablePlacingMode();
                               }
                           }));
}

// Held within reach of the camera's axis; close enough to its place, it snaps.
void DinosaurStation::OnPlaceSignal(Vec3 delta) {
    // While a snap is under way a drag would pull against the glide and could install a second
    // bone.
    if (!_activeBoneModel || _snappingBone >= 0) {
        return;
    }
    Object& copy = *_activeBoneModel;
    Vec3 place = copy.LocalPosition() + delta;
    const Vec3 limits = _settings.BoneOffsetLimits;
    place.x = std::clamp(place.x, -limits.x, limits.x);
    place.y = std::clamp(place.y, -limits.y, limits.y);
    copy.SetLocalPosition(place);
    // The distance is squared and the setting is not, so the setting is itself a squared length:
    // 0.04 lets the bone snap from 0.2 away.
    if (SquaredLength(place - _activeBoneDefaultPosition) <= _settings.CorrectPositionLimit) {
        InstallBone();
    }
}

// The record counts the bone as the snap begins; the copy glides home and then gives way to the
// skeleton's own bone.
void DinosaurStation::InstallBone() {
    _collectionUI->CompletePlaceProccess();
    // Asked before the record changes, as afterwards the answer may be another bone.
    // SpawnUnplacedBone asked the same question for the copy on show, so the record of waiting
    // bones has to stay the same between the two.
    const int number = Data().GetNumberForInstall(_scene, BonesCount());
    Data().InstallBone(_scene, number);
    // From here until the glide ends, the record already has the bone but its events have not been
    // raised. CancelPlacement relies on this number to make up for them.
    _snappingBone = number;
    _bonesOnSceleton[number]->SetActive(false);
    _pending.push_back(Tween::LocalMove(*this, *_activeBoneModel, _activeBoneDefaultPosition,
                                        _settings.CorrectMagnetDuration)
                           .OnReal()
                           .Then([this] {
                               raised::OnPlaceBone.Raise();
                               VibrateSystem::TryToTaptic(TapticTypes::Light);
                               if (_activeBoneModel) {
                                   _activeBoneModel->Destroy();
                               }
                               _activeBoneModel = nullptr;
                               SetMarked(_snappingBone, false);
                               _bonesOnSceleton[_snappingBone]->SetActive(true);
                               // Must be cleared before the next step, which may bring up another
                               // bone: OnPlaceSignal refuses all drags while a number is set.
                               _snappingBone = -1;
                               CompleteInstallBone();
                           }));
}

void DinosaurStation::CompleteInstallBone() {
    // The count already includes this bone, as InstallBone wrote it down before the glide.
    const int collected = Data().GetCollectedCount(_scene, BonesCount());
    _collectionUI->UpdateCollectionCounters(collected, BonesCount());
    _collectionUI->HidePlacingZone();
    raised::OnCollectBone.Raise(_scene, collected);
    CheckToStartInstallMode();
}

void DinosaurStation::SetCollectionMode() {
    _setBonesCamera->SetEnabled(false);
    _watchCamera->SetEnabled(true);
    _collectionUI->SetWatchState(Data().GetCollectedCount(_scene, BonesCount()), BonesCount());
    // A finished skeleton whose reward was not taken passes this test again on the next visit, so
    // leaving early doesn't lose the offer.
    if (!Data().IsDinosaurComplete(_scene, BonesCount()) || Data().IsRewardCollected(_scene)) {
        return;
    }
    Later(_settings.CheckCompletionDelay, [this] {
        raised::OnCollectionComplete.Raise(_scene);
        if (_completeFx) {
            _completeFx->Play();
        }
        // Queued only when the first wait is over. Both waits go through Later, so leaving during
        // either one keeps the reward window from opening.
        Later(_settings.EnableCompletionUIDelay,
              [this] { _collectionUI->OnCompleteCollection(_rewardConfig.GetReward(_scene)); });
    });
}

void DinosaurStation::OnRotateSignal(Vec3 delta) {
    _pov.x -= delta.x;
    // Turning sideways has no limit, but the tilt is held: with a limit of 30, a tilt of 25 and a
    // delta of -10 give 35, cut to 30.
    _pov.y = std::clamp(_pov.y - delta.y, -_settings.WatchTiltLimit, _settings.WatchTiltLimit);
    _watchPivot->SetLocalEuler({_pov.y, _pov.x, 0});
}

// Paid once into the record, which the save on leaving writes.
void DinosaurStation::GetReward(CollectionTypes type, int coefficient) {
    if (type != CollectionTypes::Dinosaur || Data().IsRewardCollected(_scene)) {
        return;
    }
    // The coefficient multiplies the whole reward: 500 with a coefficient of 2 pays 1000.
    const int amount = coefficient * _rewardConfig.GetReward(_scene);
    SaveSystem::Resources().AddCurrency(amount, ResourceTypes::Money);
    Data().CompleteDinosaur(_scene);
    GlobalEventsManager::EarnSoftCurrency(amount);
    // Only the change of view waits. If the player leaves before it, the payment above stands.
    Later(RewardedWatchDelay, [this] {
        _collectionUI->SetWatchState(Data().GetCollectedCount(_scene, BonesCount()), BonesCount());
        if (_completeFx) {
            _completeFx->Stop();
        }
    });
}

void DinosaurStation::OnExitButtonClicked() {
    // Further clicks during the exit do nothing, so the visit ends once. EnterMiniGameSetup clears
    // the flag for the next one.
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    FinishMiniGame(true, SoundTail);
}

// Nothing that was waiting may switch a camera back on or touch the closed window. A bone whose
// snap was under way counts as placed; one still loose goes back to waiting for the next visit.
void DinosaurStation::CancelPlacement() {
    // Stopped before any state is reset, so that no callback of a glide or timer finds a
    // half-cleared placement.
    for (TaskHandle& task : _pending) {
        task.Stop();
    }
    _pending.clear();
    Tween::Kill(_setBonesCamera->Owner());
    // The stopped glide can no longer raise its events, so they are raised here, with a count that
    // already includes the bone.
    if (_snappingBone >= 0) {
        _snappingBone = -1;
        raised::OnPlaceBone.Raise();
        raised::OnCollectBone.Raise(_scene, Data().GetCollectedCount(_scene, BonesCount()));
    }
    if (_activeBoneModel) {
        Tween::Kill(*_activeBoneModel);
        _activeBoneModel->Destroy();
        _activeBoneModel = nullptr;
    }
    // Comes after the record and the copy are settled: a snapped bone is shown, and the glowing
    // place of one still loose is hidden again.
    ShowSkeletonAsRecorded();
    if (_completeFx) {
        _completeFx->Stop();
    }
}

// The length passed in is ignored and SoundTail is used for every exit. Placement is cancelled
// before the base class finishes, since the waiting tasks use the window and the cameras.
void DinosaurStation::FinishMiniGame(bool needToActivateCollider, float) {
    CancelPlacement();
    _whileEntered.clear();
    MiniGame::FinishMiniGame(needToActivateCollider, SoundTail);
    _setBonesCamera->SetEnabled(false);
    _watchCamera->SetEnabled(false);
    if (_sign) {
        _sign->SetActive(true);
    }
    raised::OnExitDinosaurStation.Raise();
    SaveSystem::Save(false);
    // Not kept in _pending, as it has to outlast the visit. It captures nothing of the station and
    // looks up the ads only when it fires.
    AfterReal(InterstitialDelay, [] {
        if (AdsSystem* ads = AdsSystem::Instance()) {
            ads->TryToShowInterstitial(InterstitialPlacementTypes::OnExitDinosaur,
                                       InterstitialLead);
        }
    });
}

void DinosaurStationSoundSystem::OnEnable() {
    const DinosaurStationSettingsSO& settings = Assets::Settings<CollectionsSettings>().Station;
    const auto play = [this](const Sound* clip) {
        if (clip && SoundSystem::IsActive()) {
            _source->Play(*clip);
        }
    };
    // `play` is local to this method, so each listener takes its own copy. A missing clip or
    // switched-off sound is passed over at the moment of the event.
    Listen(events::DinosaurStation::OnPlaceBone, [play, &settings] { play(settings.PlaceBone); });
    Listen(events::DinosaurStation::OnCollectionComplete,
           [play, &settings](SceneNames) { play(settings.CompleteCollection); });
}
