/*
 * Drives the drilling machine through one run and shows its state between runs. Activate starts
 * the follower along its path and a routine that calls Step at intervals to set the speed and send
 * dig signals. Reaching the path's end leads to OnFinishSpline, which stops the run, clears the
 * ground around and levels the machine, and then to TeleportStation, which puts it back at the
 * station's origin. Pausing freezes movement and animation and mutes the motor without ending the
 * run.
 */
#include "game/places/rig/DrillingRig.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/events/Places.h"
#include "game/events/Shell.h"
#include "game/foundation/SaveSystem.h"
#include "game/foundation/Settings.h"
#include "game/services/sound/SoundSystem.h"

namespace raised = events::DrillingRig;

namespace {

// The body is drawn without this part and the Bit child draws it alone, so it appears once and can
// turn by itself.
constexpr const char* BitPart = "bit";
constexpr const char* ActivateParameter = "Activate";
// The model's origin lies on the drill's axis, this far above the tracks.
constexpr float AxisHeight = 0.62f;
// The drill's tip, where the rig meets the ground first.
const Vec3 RayPointAt{0, AxisHeight, 1.25f};
// Added to the levelling time, so that the machine moves only after its rotation has ended.
constexpr float TeleportDelay = 0.1f;
// Added in world space, so it points up however the machine is tilted.
const Vec3 HeadroomAt{0, 2.2f, 0};
// How far ahead along the path the machine looks to turn.
constexpr float LookAhead = 0.6f;

const DrillingRigMachineSettingsSO& Tuning() {
    return Assets::Settings<DrillingRigMachineSettingsSO>();
}

// Waiting for fuel and waiting for activation share one look. A value that matches no case is
// shown as broken.
int LookOf(DrillingRigStates state) {
    switch (state) {
        case DrillingRigStates::WaitingForRepair:
            return DrillingRig::BrokenIdle;
        case DrillingRigStates::RepairIsActive:
            return DrillingRig::RepairIdle;
        case DrillingRigStates::WaitingForFuel:
        case DrillingRigStates::WaitingForActivate:
            return DrillingRig::ReadyIdle;
        case DrillingRigStates::ActiveDrilling:
            return DrillingRig::ActiveIdle;
    }
    return DrillingRig::BrokenIdle;
}

}  // namespace

DrillingRig& DrillingRig::Build(Object& station) {
    const DrillingRigMachineSettingsSO& tuning = Tuning();
    Object& object = station.AddChild("DrillingRig");
    auto& rig = object.Attach<DrillingRig>();
    rig._follower = object.Attach<SplineFollower>(SplineFollower::Towards::End);
    // Stays off until Activate, so that the machine rests at the station.
    rig._follower->SetEnabled(false);
    Object& body = object.AddChild("Body", {0, AxisHeight, 0});
    const Model* model = tuning.Model;
    // The model pointer is captured by value because the function is called after Build has
    // returned and its locals are gone.
    body.Attach<MeshRenderer>().Geometry = [model] { return model->GetMeshWithout(BitPart); };
    // The body's shadow covers the turning head's.
    auto& bit = body.AddChild("Bit").Attach<MeshRenderer>();
    bit.Geometry = [model] { return model->GetPart(BitPart); };
    bit.CastsShadow = false;
    rig._body = body;
    rig._rayPoint = object.AddChild("RayPoint", RayPointAt);
    rig._digEffect = rig._rayPoint->Attach<ParticleSystem>("rig_dig");
    rig._powerfulDigEffect = rig._rayPoint->Attach<ParticleSystem>("rig_powerful");
    rig._animator = object.Attach<Animator>("drilling_rig");
    rig._audioSource = object.Attach<AudioSource>();
    return rig;
}

void DrillingRig::OnEnable() {
    Listen(events::PauseUI::OnEnterPauseUI, &DrillingRig::OnPause);
    Listen(events::PauseUI::OnExitPauseUI, &DrillingRig::OnContinue);
    Listen(_follower->OnEndReached, &DrillingRig::OnFinishSpline);
}

void DrillingRig::Activate(bool isRewarded, float percent) {
    const DrillingRigMachineSettingsSO& tuning = Tuning();
    _isRewardedPowerful = isRewarded;
    // Read afresh for each run, so that a purchase made since the last one counts. Either the
    // reward or the purchase is enough for IsPowerful.
    _isPurchasedPowerful = SaveSystem::Purchases().IsPowerfulDrillingRig();
    if (IsPowerful()) {
        _powerfulDigEffect->Play();
    } else {
        _powerfulDigEffect->Stop();
    }
    _powerfulCoefficient = IsPowerful() ? tuning.PowerfulSpeedCoefficient : 1;
    _speed = tuning.SpeedRange.y * _powerfulCoefficient;
    _follower->SetEnabled(true);
    // The fraction along the path, from 0 to 1, at which the run begins: 0 is the start, and 0.4
    // takes it up partway.
    _follower->SetFraction(percent);
    _follower->Speed = _speed;
    _follower->IsFollowing = true;
    // Without this a second Activate could leave two routines stepping the speed and digging at
    // once.
    _moving.Stop();
    _moving = Run(MoveRoutine());
    PlayMotor(tuning.MotorActive);
    Log::Debug("Drilling rig: rewarded powerful = {}, purchased powerful = {}", _isRewardedPowerful,
               _isPurchasedPowerful);
}

Routine DrillingRig::MoveRoutine() {
    while (true) {
        // The wait comes first, so the first dig follows one cooldown after the start. AfterRead
        // requires a cooldown above 0, without which the loop would have no pause between steps.
        co_await Seconds(Tuning().DrillRayCooldown);
        Step();
    }
}

// Slower in the ground, faster in the open.
void DrillingRig::Step() {
    const DrillingRigMachineSettingsSO& tuning = Tuning();
    const Vec3 from = _rayPoint->Position();
    const Vec3 towards = _rayPoint->Forward();
    const bool isBiting =
        Physics::Raycast(from, towards, tuning.DrillRayLength, tuning.Layers).has_value();
    const float change = isBiting ? -tuning.ChangeSpeedDelta : tuning.ChangeSpeedDelta;
    _speed = std::clamp(_speed + change, tuning.SpeedRange.x, tuning.SpeedRange.y) *
             _powerfulCoefficient;
    _follower->Speed = _speed;
    // In the open only the speed changes: no signal, dust or sound.
    if (!isBiting) {
        return;
    }
    const RigDig& dig = IsPowerful() ? tuning.PowerfulDigData : tuning.DigData;
    raised::OnDigSignal.Raise(dig.Data(), from, towards);
    _digEffect->Play();
    // There is a clip to pick because AfterRead requires a list that is not empty.
    const Sound* clip = tuning.DigClips[Random::Range(0, static_cast<int>(tuning.DigClips.size()))];
    SoundSystem::PlaySound(clip, tuning.DigVolume);
}

// The machine keeps its nose along the path, so that it digs where it is going.
void DrillingRig::Update() {
    if (!_follower->IsFollowing) {
        return;
    }
    const Vec3 ahead = _follower->Ahead(LookAhead) - Owner().Position();
    // This is a squared length, so the limit is 0.01 units. Nearer than that there is no clear
    // direction to look in, and the machine keeps its heading.
    if (SquaredLength(ahead) > 1e-4f) {
        Owner().SetRotation(LookRotation(ahead));
    }
}

void DrillingRig::OnFinishSpline() {
    const DrillingRigMachineSettingsSO& tuning = Tuning();
    // The routine and the follower stop first: a later Step would dig again, and Update would turn
    // the machine against the levelling below.
    _moving.Stop();
    _follower->Speed = 0;
    _follower->IsFollowing = false;
    _follower->SetEnabled(false);
    _audioSource->Stop();
    _powerfulDigEffect->Stop();
    _digEffect->Play();
    const DigToolData burst = tuning.FinishDigData.Data();
    // Both the drill's tip and the machine's own origin dig in six directions, twelve bursts in
    // all. They go out before the levelling starts, so they follow the tilt at which the machine
    // arrived.
    for (const Object* from : {_rayPoint.Get(), &Owner()}) {
        for (const Vec3& way : {from->Up(), -from->Up(), from->Forward(), -from->Forward(),
                                from->Right(), -from->Right()}) {
            raised::OnDigSignal.Raise(burst, from->Position(), way);
        }
    }
    // Headroom for the stand's sign and words, which a burst straight up may miss when the
    // tunnel above leads it away.
    raised::OnDigSignal.Raise(burst, Owner().Position() + HeadroomAt, Axis::Up);
    Tween::Rotate(*this, Owner(), Vec3(0), tuning.FinishToZeroRotationDuration);
    raised::OnFinishActiveDrilling.Raise();
    After(tuning.FinishToZeroRotationDuration + TeleportDelay, [this] { TeleportStation(); });
}

void DrillingRig::TeleportStation() {
    // Raised while the machine still stands at the end of its path, as the lines below lose that
    // place. Local zero then means the station's origin, wherever the station stands by that time.
    raised::OnReadyToTeleport.Raise();
    _follower->SetFraction(0);
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalEuler(Vec3(0));
}

void DrillingRig::UpdateState(const DrillingRigSaveData& data) {
    using enum DrillingRigStates;
    // Repeated updates with nothing new must not restart the motor. The state is compared as well
    // as the look, since going from waiting for fuel to waiting for activation keeps look 20 but
    // has to start the idle motor.
    if (data.State == _lastState && _shownLook == LookOf(data.State)) {
        return;
    }
    _lastState = data.State;
    if (data.State == WaitingForActivate) {
        PlayMotor(Tuning().MotorIdle);
    }
    SetLook(LookOf(data.State));
}

void DrillingRig::SetLook(int look) {
    _shownLook = look;
    _animator->Set(ActivateParameter, static_cast<float>(look));
}

// A motor runs on in silence while the sound is off, so that it is heard once it is on again.
void DrillingRig::PlayMotor(const Sound* clip) {
    FollowSoundSetting();
    _audioSource->Play(*clip, true);
}

void DrillingRig::FollowSoundSetting() {
    // Pause and setting are weighed together, so ending a pause does not unmute a motor whose
    // sound is turned off.
    _audioSource->SetMuted(_isPaused || !Settings::Sound());
}

void DrillingRig::OnPause() {
    _isPaused = true;
    FollowSoundSetting();
    _animator->Speed = 0;
    // Remembered so that OnContinue does not set a machine moving that stood still before the
    // pause.
    _wasFollowing = _follower->IsFollowing;
    _follower->IsFollowing = false;
}

// The sound may have been turned off meanwhile.
void DrillingRig::OnContinue() {
    _isPaused = false;
    FollowSoundSetting();
    _animator->Speed = 1;
    _follower->IsFollowing = _wasFollowing;
}
