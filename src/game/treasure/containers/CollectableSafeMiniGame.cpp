/*
 * Draws a combination for one safe and matches the dial against it, one number at a time. Entering
 * the game draws the numbers and subscribes to the window's drags; each drag turns the dial, may
 * clack and may count the current number. After the last one a real-time delay leads to
 * FinishMiniGame, which closes the game and tells the safe to open.
 */
#include "game/treasure/containers/CollectableSafeMiniGame.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/events/Treasure.h"
#include "game/services/haptics/VibrateSystem.h"

namespace raised = events::CollectableSafeMiniGame;

namespace {

constexpr float SoundTail = 2;

}  // namespace

CollectableSafeMiniGame& CollectableSafeMiniGame::Build(Object& safe, Object& dial, Vec3 cameraAt) {
    Object& lock = safe.AddChild("Lock");
    // The lock's object is not woken here; the caller does that once Build has returned.
    auto& station = lock.Attach<CollectableSafeMiniGame>();
    station._dial = dial;
    Object& eye = lock.AddChild("LockCamera", cameraAt);
    station._camera = eye.Attach<VirtualCamera>();
    station._camera->SetEnabled(false);
    station._camera->BlendSeconds = 0.6f;
    return station;
}

CollectableSafeMiniGame::CollectableSafeMiniGame()
    : MiniGame(MiniGames::Safe), _lock(Assets::Settings<ContainersSettings>().Safe.Lock) {}

bool CollectableSafeMiniGame::TryToEnterMiniGame() {
    if (IsEntered() || _isUnlockComplete) {
        return false;
    }
    EnterMiniGameSetup();
    return true;
}

void CollectableSafeMiniGame::EnterMiniGameSetup() {
    // This comes first because _window, set in BuildUI, is used below. The numbers are drawn
    // before the subscription, as OnRotateLock indexes them on the first drag.
    MiniGame::EnterMiniGameSetup();
    GenerateAngles();
    _rotation = _window->OnRotateLock.Subscribe([this](float delta) { OnRotateLock(delta); });
    _safeSoundSystem = dynamic_cast<SafeSoundSystem*>(_sound.Get());
    raised::OnStartSafeMiniGame.Raise();
}

MiniGameUI* CollectableSafeMiniGame::BuildUI(ui::Canvas& canvas) {
    _window = SafeMiniGameUI::Build(canvas, _lock.LockCount);
    return _window.Get();
}

MiniGameSoundSystem* CollectableSafeMiniGame::BuildSounds(Object& holder) {
    return &holder.Attach<SafeSoundSystem>(holder.Attach<AudioSource>());
}

// Each number at least a set distance from the one before; only neighbours are held apart.
void CollectableSafeMiniGame::GenerateAngles() {
    _targetAngles.clear();
    // With an offset of 3 the bounds are -177 and 177, so the stretch that counts around a number
    // never crosses the seam at 180, where the angle jumps.
    const int lowest = _lock.AngleOffset - 180;
    const int end = 180 - _lock.AngleOffset;
    for (int index = 0; index < _lock.LockCount; ++index) {
        int angle = Random::Range(lowest, end);
        // The redrawing can end because AfterRead limits the distance: from any number, one end of
        // the range is at least 180 - AngleOffset away.
        while (index > 0 &&
               std::abs(angle - _targetAngles.back()) < _lock.MinDistanceBetweenAngles) {
            angle = Random::Range(lowest, end);
        }
        _targetAngles.push_back(angle);
    }
}

void CollectableSafeMiniGame::OnRotateLock(float delta) {
    // Drags still arrive during the delay before the finish; by then _tryCounter equals LockCount
    // and would index past the last number.
    if (_isUnlockComplete) {
        return;
    }
    // At the default speed a drag of 100 turns the dial by -45, so -150 becomes -195 and wraps to
    // 165. One correction is enough for a turn below 360 degrees.
    _angle -= _lock.RotationSpeed * delta;
    if (_angle > 180) {
        _angle -= 360;
    } else if (_angle < -180) {
        _angle += 360;
    }
    _dial->SetLocalEuler({0, 0, _angle});
    // Measured from the last clack, so slow drags add up: at a distance of 5, three turns of 2
    // degrees clack on the third.
    if (std::abs(_angle - _lastTickSoundAngle) >=
        static_cast<float>(_lock.TickSoundAngleDistance)) {
        _lastTickSoundAngle = _angle;
        if (_safeSoundSystem) {
            _safeSoundSystem->Clack();
        }
    }
    // Only the angle where a drag step ends is compared: for a number of 50 and an offset of 3,
    // anything from 47 to 53 counts, while a step from 40 to 60 does not.
    const float target = static_cast<float>(_targetAngles[_tryCounter]);
    if (std::abs(_angle - target) <= static_cast<float>(_lock.AngleOffset)) {
        UnlockPart();
        if (IsUnlocksCompleted()) {
            CompleteUnlockProccess();
        }
    }
}

void CollectableSafeMiniGame::UnlockPart() {
    ++_tryCounter;
    if (_safeSoundSystem) {
        _safeSoundSystem->UnlockPart();
    }
    VibrateSystem::TryToTaptic(TapticTypes::Light);
    _window->UpdateUnlockedParts(_tryCounter);
}

void CollectableSafeMiniGame::CompleteUnlockProccess() {
    _isUnlockComplete = true;
    if (_safeSoundSystem) {
        _safeSoundSystem->UnlockPart();
    }
    VibrateSystem::TryToTaptic(TapticTypes::Medium);
    AfterReal(_lock.DelayBeforeFinish, [this] {
        if (_safeSoundSystem) {
            _safeSoundSystem->Success();
        }
        FinishMiniGame(false, SoundTail);
    });
}

void CollectableSafeMiniGame::FinishMiniGame(bool needToActivateCollider,
                                             float timeToDestroySound) {
    _rotation = {};
    MiniGame::FinishMiniGame(needToActivateCollider, timeToDestroySound);
    raised::OnFinishSafeMiniGame.Raise();
    // Raised last, so the safe starts opening only after the game has finished. Nothing here
    // checks that the lock is cracked; callers must see to that.
    OnCompleteUnlocking.Raise();
}
