#pragma once

#include "engine/animation/SplineFollower.h"
#include "game/bases/MiniGame.h"
#include "game/player/FirstPersonCharacter.h"
#include "game/tools/rope/Rope.h"

// The window of the ride: one button, to let go.
class RopeMiniGameUI final : public MiniGameUI {
public:
    static RopeMiniGameUI& Build(ui::Canvas& canvas);

    Event<> OnCancelRope;

private:
    void OnEnable() override;
    void OnExitButtonClicked() override;
};

class RopeSoundSystem final : public MiniGameSoundSystem {
public:
    using MiniGameSoundSystem::MiniGameSoundSystem;

private:
    void OnEnable() override;
    void Start() override;
};

// The ride up the rope. Only the view travels; the player is put where it ends.
class RopeMiniGame final : public MiniGame {
public:
    RopeMiniGame() : MiniGame(MiniGames::Rope) {}

    static RopeMiniGame& Build(Rope& rope, FirstPersonCharacter& player, Vec3 finishPoint);

    // What travels.
    Object& Rider() const { return _follower->Owner(); }

    bool TryToEnterMiniGame() override;
    void FinishMiniGame(bool needToActivateCollider, float timeToDestroySound) override;

private:
    void OnEnable() override;
    void Update() override;
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;
    MiniGameSoundSystem* BuildSounds(Object& holder) override;

    void StartRope();
    void FinishAt(Vec3 point);
    void MoveCamera(float turn);

    Ref<Rope> _rope;
    Ref<SplineFollower> _follower;
    Ref<FirstPersonCharacter> _player;
    Vec3 _finishSplinePoint{0};
    // Pitch and yaw of the view.
    Vec2 _look{0};
    Subscription _cancel;
};
