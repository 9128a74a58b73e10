/*
 * Runs the rig through a cycle held in its save record: repair stage by stage, fuel, launch,
 * drilling, then repair again. Player actions, the tick routine and events from the launch window
 * and the machine change the record's state, and UpdateState then brings the label, the machine
 * and the repair sound into line with it. Ticking starts only once a save has loaded, and before
 * that the station writes nothing to the record on saving. A run ends in two steps: the end of
 * drilling resets the repair level, and the teleport brings the station to the machine and lets
 * the player use it again.
 */
#include "game/places/rig/DrillingRigStation.h"

#include "engine/assets/Assets.h"
#include "engine/core/Calendar.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/events/Shell.h"
#include "game/foundation/GameController.h"
#include "game/foundation/SaveSystem.h"
#include "game/foundation/Settings.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/widgets/Theme.h"

namespace raised = events::DrillingRigStation;

namespace {

constexpr float SoundTail = 1;
constexpr float InterstitialDelay = 0.2f;
// The time it takes the motor to start before the rig moves off.
constexpr float LaunchDelay = 1;
constexpr float TickInterval = 1;
// Each tick adds 1 to the timers however short the wait, so this interval makes repairs run about
// ten times as fast: 600 ticks take about a minute in place of ten.
constexpr float MechanicTickInterval = 0.1f;
// Over the sign board.
constexpr float LabelHeight = 2.8f;
// On both faces of the board behind the rig, which is seen from the plot and from the yard.
const StationSign Sign{
    .TextKey = "DrillingRigStation_Sign", .At = Vec3(0, 1.62f, -1.3f), .Size = {1.5f, 0.36f}};
const Vec3 BackSignAt{0, 1.62f, -1.2f};
// In front of the rig and close, so that it stays within the room where a run ends, and aimed
// low, so that the rig shows above the launch window.
const Vec3 CameraAt{-1, 1.8f, 3.3f};
// In the station's own space; Build turns it into world space.
const Vec3 CameraTarget{0, -0.4f, 0};

const DrillingRigSettingsSO& Tuning() {
    return Assets::Settings<DrillingRigSettingsSO>();
}

const DrillingRigMachineSettingsSO& MachineTuning() {
    return Assets::Settings<DrillingRigMachineSettingsSO>();
}

float TickIntervalNow() {
    return SaveSystem::Purchases().IsDrillingRigMechanic() ? MechanicTickInterval : TickInterval;
}

// Uses find, so that asking leaves no empty entry in the save; an entry with a count of 0 is no
// free fuel either. The tuning must name a collectable.
bool HasFreeFuel() {
    const std::map<std::string, int>& held = SaveSystem::Resources().Collectables;
    const auto found = held.find(Tuning().FreeFuelCollectable->Name);
    return found != held.end() && found->second > 0;
}

// The lambda holds only the placement type, by value, so it needs nothing from the caller when the
// delay is over.
void AskForInterstitialSoon(Component& owner, InterstitialPlacementTypes type) {
    owner.After(InterstitialDelay, [type] { AdsSystem::AskForInterstitial(type); });
}

void AddBackSign(Object& model) {
    const TextStyle style{.Size = Sign.Size.y, .MinSize = Sign.Size.y / 3, .Outline = Theme::Brown};
    Object& back = model.AddChild("BackSign", BackSignAt);
    // Writing reads from its -Z side, so the half turn makes this copy readable from +Z, the side
    // the camera stands on.
    back.SetLocalEuler({0, 180, 0});
    back.Attach<TextMesh>(Localize(Sign.TextKey), Sign.Size, style);
}

}  // namespace

DrillingRigStation& DrillingRigStation::Build(Object& spot, SceneNames scene) {
    Object& object = spot.AddChild("DrillingRigStation");
    auto& station = object.Attach<DrillingRigStation>();
    // Record finds its entry by this scene, so it must be set before the station is asked for its
    // state.
    station._scene = scene;
    station._body =
        station.TakeBody(StationBody::Build(object, *MachineTuning().Station, nullptr, Sign));
    AddBackSign(*station._body.Model);
    // It lies flat on the ground, and its posts are thin: a shadow would show little of it.
    station._body.BaseModel->Find<MeshRenderer>()->CastsShadow = false;
    station._machine = DrillingRig::Build(object);
    // The path creator is handed the machine's follower, so the machine has to be built first.
    station._pathCreator = DrillingRigPathCreator::Build(object, station._machine->Follower());
    station._label = DrillingRigWorldPlaceUI::Build(object, LabelHeight);
    station._machine->Owner().SetLayer(Layer::Default);
    station._label->Owner().SetLayer(Layer::Default);
    Object& sparks = object.AddChild("RepairEffects", {0, 1, 0});
    station._rewardedRepairEffect = sparks.Attach<ParticleSystem>("rig_repair_rewarded");
    station._purchasedRepairEffect = sparks.Attach<ParticleSystem>("rig_repair_mechanic");
    station._audioSource = object.Attach<AudioSource>();
    station.AddCamera(object, "RigCamera", CameraAt, TransformPoint(object.Matrix(), CameraTarget));
    return station;
}

// Looked up anew at each call, by location. It gives a reference into the save data, so writing
// through it is all it takes to store a change.
DrillingRigSaveData& DrillingRigStation::Record() const {
    return SaveSystem::Data().DrillingRig.GetSaveData(_scene);
}

void DrillingRigStation::OnEnable() {
    Listen(events::SaveSystem::OnPrepareToSave, &DrillingRigStation::OnPrepareToSave);
    Listen(events::SaveSystem::OnFinishLoading, &DrillingRigStation::OnLoadSave);
    Listen(events::DrillingRigStationUI::OnPowerfulLaunchClick,
           &DrillingRigStation::OnPowerfulLaunch);
    Listen(events::DrillingRigStationUI::OnDirectionButtonClick,
           &DrillingRigStation::OnLaunchDrillingRig);
    Listen(events::DrillingRig::OnFinishActiveDrilling,
           &DrillingRigStation::OnFinishActiveDrilling);
    Listen(events::DrillingRig::OnReadyToTeleport, &DrillingRigStation::Teleport);
    Listen(events::PauseUI::OnEnterPauseUI, [this] {
        _isPaused = true;
        FollowSoundSetting();
    });
    Listen(events::PauseUI::OnExitPauseUI, [this] {
        _isPaused = false;
        FollowSoundSetting();
    });
    Listen(events::IAP::OnBuyDrillingRigMechanic, &DrillingRigStation::OnBuyDrillingRigMechanic);
    // The tutorial's end frees the rig in the first location to take its stored place.
    Listen(events::Tutorial::OnFinishTutorial, [this] {
        // Before a load there is no record to place the rig by; OnLoadSave calls Initialize
        // itself, and by then reads the tutorial as completed.
        if (_isLoaded) {
            Initialize();
        }
    });
}

// The catch-up comes once a load: every rig has gone on repairing since the last save.
void DrillingRigStation::OnLoadSave(SaveData& data) {
    data.DrillingRig.UpdateRepairTimerOnLoad(_scene);
    _isLoaded = true;
    _tickInterval = TickIntervalNow();
    // A second load must end the earlier routine, or two would tick side by side and the timers
    // would run at double speed.
    _ticking.Stop();
    _ticking = Run(TickRoutine());
    Initialize();
}

Routine DrillingRigStation::TickRoutine() {
    while (true) {
        // Moves the timers of all locations, while only this location's rig is shown and checked
        // for a finished stage below.
        SaveSystem::Data().DrillingRig.IncreaseTimers(1);
        if (Record().State == DrillingRigStates::RepairIsActive) {
            _label->UpdateRepairState(Record());
            CheckRepairIsDone();
        }
        co_await Seconds(_tickInterval);
    }
}

// The stored place counts once the rig has stood anywhere but in the scene's own spot; in the
// first location the tutorial keeps the rig where it is built until it is over.
void DrillingRigStation::Initialize() {
    DrillingRigSaveData& data = Record();
    // A stored position within 0.00001 of the origin counts as none, and the rig then stays where
    // it was built.
    const bool isPlaced = SquaredLength(data.Pos.ToVector3()) >= 1e-10f;
    const bool mayMove = _scene != SceneNames::Game || SaveSystem::Data().Tutorial.IsCompleted;
    if (isPlaced && mayMove) {
        Owner().SetPosition(data.Pos.ToVector3());
        Owner().SetEuler(data.Rot.ToVector3());
    }
    // Initialize runs on a load and again at the tutorial's end, so a run already going must not
    // be started a second time.
    if (data.State == DrillingRigStates::ActiveDrilling && !_machine->IsRunning()) {
        // A record whose path was lost starts the run again from here.
        if (data.PathPoints.size() < 2) {
            _pathCreator->GenerateDrillpath();
            data.SetPath(_pathCreator->Points());
            // Progress belongs to the path it was made on, so a new path begins at 0.
            data.PathPosition = 0;
        } else {
            _pathCreator->SetPath(data.PathPoints);
        }
        // The station cannot be used during a run; Teleport turns the collider on again.
        _interactionCollider->SetEnabled(false);
        _machine->Activate(data.IsRewardedDrilling, data.PathPosition);
    }
    UpdateState();
}

// The station's pose is the machine's whenever it stands at rest; during a run the machine's
// own place follows from the path and the progress along it.
void DrillingRigStation::OnPrepareToSave() {
    // A save made before the load would write the pose the station was built with over the stored
    // one.
    if (!_isLoaded) {
        return;
    }
    DrillingRigSceneSaveData& rigs = SaveSystem::Data().DrillingRig;
    DrillingRigSaveData& data = Record();
    data.UpdatePosition(Owner().Position(), Owner().Euler());
    data.PathPosition = _machine->Position();
    // Repairs go on in every location while the game is closed, so all the records get the time,
    // not just this one.
    rigs.StampAll(Calendar::Now());
    data.DebugLog();
}

// To be called after each change of the record's state. Calling it again with the same state does
// no harm: the label returns early and a repair sound already playing is left alone.
void DrillingRigStation::UpdateState() {
    const DrillingRigSaveData& data = Record();
    _label->UpdateState(data.State);
    // Has to follow the label's UpdateState, which clears the stage and timer texts when the state
    // changes.
    if (data.State == DrillingRigStates::RepairIsActive) {
        _label->UpdateRepairState(data);
    }
    _machine->UpdateState(data);
    // Muted first: a sound that starts muted is not heard, nor counted as played.
    FollowSoundSetting();
    const bool isRepairing = data.State == DrillingRigStates::RepairIsActive;
    if (isRepairing && !_audioSource->IsPlaying()) {
        _audioSource->Play(*MachineTuning().Repair, true);
    } else if (!isRepairing) {
        _audioSource->Stop();
    }
}

// The setting is read only at this moment, so a change made on the pause screen is heard when that
// screen closes.
void DrillingRigStation::FollowSoundSetting() {
    _audioSource->SetMuted(_isPaused || !Settings::Sound());
}

// Both the prompt and TryToEnterMiniGame go by this, so what is offered is what happens. A running
// repair offers something only while a rewarded ad is ready; with no ads system it offers nothing.
InteractionTypes DrillingRigStation::GetInteractionType() const {
    using enum DrillingRigStates;
    switch (Record().State) {
        case WaitingForRepair:
            return InteractionTypes::Repair;
        case RepairIsActive: {
            const AdsSystem* ads = AdsSystem::Instance();
            return ads && ads->IsReadyToShowRewarded() ? InteractionTypes::SpeedUpRepair
                                                       : InteractionTypes::Empty;
        }
        case WaitingForFuel:
            return InteractionTypes::Fuel;
        case WaitingForActivate:
            return InteractionTypes::Launch;
        case ActiveDrilling:
            return InteractionTypes::Empty;
    }
    return InteractionTypes::Empty;
}

// Depends on the finished runs and the current stage, so it has to be read before
// CheckRepairIsDone raises the level or a finished run resets it.
PriceData DrillingRigStation::RepairPrice() const {
    const DrillingRigSaveData& data = Record();
    return Tuning().GetRepairPrice(_scene, data.PassedPaths, data.RepairLevel);
}

PriceData DrillingRigStation::FuelPrice() const {
    return Tuning().FuelPrice;
}

// In hours, as the prompt shows it; SpeedUpRepair turns it into seconds.
int DrillingRigStation::RepairRewardedTime() const {
    return Tuning().RewardedRepairHours;
}

Prompt DrillingRigStation::GetPrompt() const {
    Prompt prompt = MiniGame::GetPrompt();
    prompt.Action = GetInteractionType();
    switch (prompt.Action) {
        case InteractionTypes::Repair:
            prompt.PriceText = PriceTextOf(RepairPrice());
            break;
        case InteractionTypes::SpeedUpRepair:
            prompt.Icon = CursorIconTypes::Ad;
            prompt.AdText = std::to_string(RepairRewardedTime()) + " " +
                            Localize("Interaction_SpeedUpRepairHours");
            break;
        case InteractionTypes::Fuel:
            prompt.PriceText =
                HasFreeFuel() ? Localize("DrillingRig_FreeFuel") : PriceTextOf(FuelPrice());
            break;
        default:
            break;
    }
    return prompt;
}

// Only a launch opens the window; repair, ad and fuel are dealt with on the spot. The result is
// true even when nothing could be done or the player could not pay.
bool DrillingRigStation::TryToEnterMiniGame() {
    switch (GetInteractionType()) {
        case InteractionTypes::Repair:
            _label->Show();
            PayForRepair();
            break;
        case InteractionTypes::SpeedUpRepair:
            if (AdsSystem* ads = AdsSystem::Instance()) {
                // The reward comes later, when the station may be gone, so the callback holds a
                // Ref and tests it.
                Ref<DrillingRigStation> self = *this;
                ads->TryToShowRewarded(RewardedPlacementTypes::SpeedUpRepairDrillingRig, [self] {
                    if (self) {
                        self->SpeedUpRepair();
                    }
                });
            }
            break;
        case InteractionTypes::Fuel:
            PayForFuel();
            break;
        case InteractionTypes::Launch:
            if (!IsEntered()) {
                EnterMiniGameSetup();
            }
            break;
        default:
            break;
    }
    return true;
}

void DrillingRigStation::PayForRepair() {
    const PriceData price = RepairPrice();
    // Payment comes before any change of state, so a player who is short of currency leaves the
    // record as it was.
    if (!SaveSystem::Resources().TryToRemoveCurrency(price)) {
        raised::OnNotEnoughCurrency.Raise(price.CurrencyType);
        return;
    }
    StartRepair();
    SoundSystem::TryToBuy();
    VibrateSystem::TryToTaptic(TapticTypes::Light);
    AskForInterstitialSoon(*this, InterstitialPlacementTypes::OnStartRepairDrillingRig);
}

// A free canister is spent before any money.
void DrillingRigStation::PayForFuel() {
    PlayerResourceData& resources = SaveSystem::Resources();
    const PriceData price = FuelPrice();
    if (HasFreeFuel()) {
        resources.RemoveCollectableAmount(Tuning().FreeFuelCollectable->Name);
    } else if (!resources.TryToRemoveCurrency(price)) {
        raised::OnNotEnoughCurrency.Raise(price.CurrencyType);
        return;
    }
    Fuel();
    SoundSystem::TryToBuy();
    VibrateSystem::TryToTaptic(TapticTypes::Light);
    AskForInterstitialSoon(*this, InterstitialPlacementTypes::OnFuelDrillingRig);
}

// Takes no payment and checks no state; that is left to the caller. The target time is worked out
// from the level before this stage is counted.
void DrillingRigStation::StartRepair() {
    DrillingRigSaveData& data = Record();
    data.RepairTimer = 0;
    data.State = DrillingRigStates::RepairIsActive;
    data.TargetTimer = Tuning().GetRepairTimeInSeconds(_scene, data.PassedPaths, data.RepairLevel);
    if (SaveSystem::Purchases().IsDrillingRigMechanic()) {
        _purchasedRepairEffect->Play();
    }
    raised::OnStartRepair.Raise(data);
    UpdateState();
    _label->UpdateRepairState(data);
}

// One second short, so that the next tick finishes the stage as any other would.
void DrillingRigStation::SpeedUpRepair() {
    DrillingRigSaveData& data = Record();
    // The repair may have finished while the ad was showing; the reward then changes nothing.
    if (data.State != DrillingRigStates::RepairIsActive) {
        return;
    }
    _rewardedRepairEffect->Play();
    const int hours = RepairRewardedTime() * static_cast<int>(DateTime::SecondsPerHour);
    // With a target of 20000 and 4 hours (14400 seconds), a timer at 3000 goes to 17400, while one
    // at 10000 would reach 24400 and is held at 19999. The saturating sum cannot overflow, and the
    // inner max keeps the upper bound from falling below 0 when the target is 0.
    data.RepairTimer =
        std::clamp(SaturatingAdd(data.RepairTimer, hours), 0, std::max(data.TargetTimer - 1, 0));
    raised::OnSpeedUpRepair.Raise();
    _label->UpdateRepairState(data);
}

void DrillingRigStation::CheckRepairIsDone() {
    DrillingRigSaveData& data = Record();
    if (data.RepairTimer < data.TargetTimer) {
        return;
    }
    // Raised before the question below, so the level counts finished stages. With three entries in
    // RepairMinutes, levels 1 and 2 lead to another paid repair and level 3 leads to fuel.
    ++data.RepairLevel;
    _rewardedRepairEffect->Stop();
    _purchasedRepairEffect->Stop();
    data.State = Tuning().IsNeedMoreRepair(data.RepairLevel) ? DrillingRigStates::WaitingForRepair
                                                             : DrillingRigStates::WaitingForFuel;
    UpdateState();
}

// Does not ask whether the fuel was paid for; PayForFuel settles that first.
void DrillingRigStation::Fuel() {
    Record().State = DrillingRigStates::WaitingForActivate;
    SoundSystem::PlaySound(MachineTuning().FillFuel);
    UpdateState();
}

// Only marks the record; the launch itself comes with the direction event. The mark is saved, so a
// run resumed after a load is still powerful, and Teleport clears it.
void DrillingRigStation::OnPowerfulLaunch() {
    Record().IsRewardedDrilling = true;
}

void DrillingRigStation::OnLaunchDrillingRig() {
    DrillingRigSaveData& data = Record();
    // Launches only a fuelled rig, so a repeated event cannot lay a new path under a run in
    // progress.
    if (data.State != DrillingRigStates::WaitingForActivate) {
        return;
    }
    data.State = DrillingRigStates::ActiveDrilling;
    UpdateState();
    _pathCreator->GenerateDrillpath();
    // Stored at once, so that a save made during the run can resume it on the same path.
    data.SetPath(_pathCreator->Points());
    data.PathPosition = 0;
    AskForInterstitialSoon(*this, InterstitialPlacementTypes::OnActivateDrillingRig);
    After(LaunchDelay, [this] {
        // Checked again after the delay, because a load in the meantime may have changed the state
        // or started the machine through Initialize.
        if (Record().State == DrillingRigStates::ActiveDrilling && !_machine->IsRunning()) {
            _machine->Activate(Record().IsRewardedDrilling, 0);
        }
    });
}

void DrillingRigStation::OnFinishActiveDrilling() {
    DrillingRigSaveData& data = Record();
    data.State = DrillingRigStates::WaitingForRepair;
    data.RepairLevel = 0;
    // The next repairs are priced and timed by this higher count.
    Increment(data.PassedPaths);
    UpdateState();
}

// The stand comes to where the rig has stopped, so that the next run starts from there.
void DrillingRigStation::Teleport() {
    Object& machine = _machine->Owner();
    // Read before the station moves, because the machine is its child and is carried along. With
    // the station at 10 and the machine 5 ahead at 15, moving the station to 15 puts the machine
    // at 20 until its local place is zeroed below.
    const Vec3 at = machine.Position();
    const Vec3 turn = machine.Euler();
    Owner().SetPosition(at);
    Owner().SetEuler(turn);
    machine.SetLocalPosition(Vec3(0));
    machine.SetLocalEuler(Vec3(0));
    DrillingRigSaveData& data = Record();
    data.IsRewardedDrilling = false;
    data.PathPosition = 0;
    data.UpdatePosition(at, turn);
    _interactionCollider->SetEnabled(true);
}

MiniGameUI* DrillingRigStation::BuildUI(ui::Canvas& canvas) {
    return &DrillingRigStationUI::Build(canvas);
}

// While the rig drills, the player cannot look at the station again until it stops.
void DrillingRigStation::OnExitButtonClicked() {
    // Relies on the launch having been handled first: the window raises its direction event before
    // it exits, so the state already says whether the rig is off.
    const bool isDrilling = Record().State == DrillingRigStates::ActiveDrilling;
    FinishMiniGame(!isDrilling, SoundTail);
}

void DrillingRigStation::EnableOutline() {
    MiniGame::EnableOutline();
    _label->Show();
}

void DrillingRigStation::DisableOutline() {
    MiniGame::DisableOutline();
    _label->Hide();
}

// The routine reads the interval at every wait, so the faster pace starts with the next tick.
void DrillingRigStation::OnBuyDrillingRigMechanic() {
    _purchasedRepairEffect->Play();
    _tickInterval = MechanicTickInterval;
}
