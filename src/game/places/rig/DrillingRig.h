#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/places/rig/DrillingRigSettings.h"
#include "game/records/DrillingRigSaveData.h"

// The machine itself: it shows its state, and on a run drives down its path, slowing where it
// bites into the ground and speeding up in the open, and digs as it goes.
class DrillingRig final : public Component {
public:
    // Values of the animator's "Activate" for each look.
    static constexpr int BrokenIdle = 0;
    static constexpr int RepairIdle = 10;
    static constexpr int ReadyIdle = 20;
    static constexpr int ActiveIdle = 30;

    // Stands at the station's origin.
    static DrillingRig& Build(Object& station);

    SplineFollower& Follower() const { return *_follower; }
    // Along the path, from 0 to 1.
    float Position() const { return _follower->Fraction(); }
    bool IsRunning() const { return _moving.IsRunning(); }
    bool IsHeard() const { return _audioSource->IsPlaying() && !_audioSource->IsMuted(); }
    bool IsPowerful() const { return _isRewardedPowerful || _isPurchasedPowerful; }
    int ShownLook() const { return _shownLook; }

    void Activate(bool isRewarded, float percent);
    void UpdateState(const DrillingRigSaveData& data);
    void TeleportStation();

private:
    void OnEnable() override;
    void Update() override;

    Routine MoveRoutine();
    void Step();
    void OnFinishSpline();
    void SetLook(int look);
    void PlayMotor(const Sound* clip);
    void FollowSoundSetting();
    void OnPause();
    void OnContinue();

    Ref<SplineFollower> _follower;
    Ref<Object> _body;
    Ref<Object> _rayPoint;
    Ref<ParticleSystem> _digEffect;
    Ref<ParticleSystem> _powerfulDigEffect;
    Ref<Animator> _animator;
    Ref<AudioSource> _audioSource;
    TaskHandle _moving;
    DrillingRigStates _lastState = DrillingRigStates::WaitingForRepair;
    int _shownLook = BrokenIdle;
    float _speed = 0;
    float _powerfulCoefficient = 1;
    bool _isRewardedPowerful = false;
    bool _isPurchasedPowerful = false;
    bool _wasFollowing = false;
    bool _isPaused = false;
};
