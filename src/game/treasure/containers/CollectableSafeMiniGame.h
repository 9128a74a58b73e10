#pragma once

#include "game/bases/MiniGame.h"
#include "game/treasure/containers/ContainerSettings.h"
#include "game/treasure/containers/SafeMiniGameUI.h"

// The combination lock of one safe. A sideways drag turns the dial; each number of the
// combination counts, in order, the moment the dial comes near it. Once the last has counted the
// lock closes by itself and its safe opens. There is no other way out.
class CollectableSafeMiniGame final : public MiniGame {
public:
    CollectableSafeMiniGame();

    // On the safe's object, with its camera at that place in it, facing the dial.
    static CollectableSafeMiniGame& Build(Object& safe, Object& dial, Vec3 cameraAt);

    // The lock closed, cracked.
    Event<> OnCompleteUnlocking;

    bool TryToEnterMiniGame() override;
    void FinishMiniGame(bool needToActivateCollider, float timeToDestroySound) override;

    const std::vector<int>& TargetAngles() const { return _targetAngles; }
    int FoundNumbers() const { return _tryCounter; }
    bool IsUnlocksCompleted() const { return _tryCounter >= _lock.LockCount; }

    // Degrees; a drag to the right turns it to smaller angles.
    void OnRotateLock(float delta);

private:
    void EnterMiniGameSetup() override;
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;
    MiniGameSoundSystem* BuildSounds(Object& holder) override;

    void GenerateAngles();
    void UnlockPart();
    void CompleteUnlockProccess();

    const SafeLockSettings& _lock;
    Ref<Object> _dial;
    Ref<SafeMiniGameUI> _window;
    Ref<SafeSoundSystem> _safeSoundSystem;
    Subscription _rotation;
    std::vector<int> _targetAngles;
    float _angle = 0;
    float _lastTickSoundAngle = 0;
    int _tryCounter = 0;
    bool _isUnlockComplete = false;
};
