#include "game/tools/rope/RopeMiniGame.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/events/Tools.h"
#include "game/foundation/Settings.h"
#include "game/tools/rope/RopeGenerator.h"
#include "game/widgets/Pieces.h"

namespace {

// So that the tap that began the ride cannot also end it.
constexpr float ExitButtonDelay = 0.5f;
constexpr float SoundTail = 1;
constexpr float SaveDelay = 1;
// From the rope back to where the player's head went by.
const Vec3 CameraOffset{-0.22f, 0.85f, -0.22f};
constexpr float CameraRoom = 0.42f;
// So that the view ends where the player's eyes will be.
constexpr float LandingHeight = 1.7f;
constexpr float LookAhead = 3;
constexpr float SteepestLook = 58;

}  // namespace

RopeMiniGameUI& RopeMiniGameUI::Build(ui::Canvas& canvas) {
    auto& window = canvas.Attach<RopeMiniGameUI>();
    window._exitButton = Pieces::TextButton(canvas, "RopeMiniGameUI._exitButton",
                                            ui::At(ui::Anchor::BottomRight, {-60, 110}, {300, 124}),
                                            Theme::Red, Localize("Rope_LetGo"));
    return window;
}

void RopeMiniGameUI::OnEnable() {
    MiniGameUI::OnEnable();
    _exitButton->SetInteractable(false);
    AfterReal(ExitButtonDelay, [this] { _exitButton->SetInteractable(true); });
}

void RopeMiniGameUI::OnExitButtonClicked() {
    ClickFeedback(TapticTypes::Click);
    OnCancelRope.Raise();
}

void RopeSoundSystem::OnEnable() {
    Listen(events::RopeMiniGame::OnFinishRope,
           [this] { Tween::Volume(*this, *_source, 0, SoundTail / 3); });
}

void RopeSoundSystem::Start() {
    _source->SetEnabled(Settings::Sound());
    _source->Play(Sound::Named("rope_ride"), true);
}

RopeMiniGame& RopeMiniGame::Build(Rope& rope, FirstPersonCharacter& player, Vec3 finishPoint) {
    auto& ride = rope.Owner().Attach<RopeMiniGame>();
    ride._rope = rope;
    ride._follower =
        rope.Owner().AddChild("Follower").Attach<SplineFollower>(SplineFollower::Towards::Start);
    ride._player = player;
    ride._finishSplinePoint = finishPoint;
    ride._interactionCollider = rope.GetCollider();
    ride._camera = rope.Owner().AddChild("RopeCamera").Attach<VirtualCamera>();
    ride._camera->SetEnabled(false);
    ride._camera->FieldOfView = 70;
    ride._camera->BlendSeconds = 0.45f;
    return ride;
}

void RopeMiniGame::OnEnable() {
    Listen(events::ExitRopeButton::OnExitRopeButtonClicked, &RopeMiniGame::TryToEnterMiniGame);
    Listen(_follower->OnEndReached, [this] { FinishAt(_finishSplinePoint); });
}

MiniGameUI* RopeMiniGame::BuildUI(ui::Canvas& canvas) {
    RopeMiniGameUI& window = RopeMiniGameUI::Build(canvas);
    _cancel = window.OnCancelRope.Subscribe([this] { FinishAt(_follower->Owner().Position()); });
    return &window;
}

MiniGameSoundSystem* RopeMiniGame::BuildSounds(Object& holder) {
    return &holder.Attach<RopeSoundSystem>(holder.Attach<AudioSource>());
}

bool RopeMiniGame::TryToEnterMiniGame() {
    if (IsEntered()) {
        return false;
    }
    EnterMiniGameSetup();
    events::RopeMiniGame::OnStartRope.Raise();
    StartRope();
    return true;
}

void RopeMiniGame::StartRope() {
    const auto& tuning = Assets::Settings<RopeGeneratorSettingsSO>();
    const Vec3 position = _player->Position();
    _follower->SetPath(_rope->WayOut(position, _finishSplinePoint + Axis::Up * LandingHeight));
    _follower->SetFraction(1);
    _follower->Speed = Lerp(tuning.FollowerSpeedRange.x, tuning.FollowerSpeedRange.y,
                            std::abs(position.y) / tuning.MaxDepthForSpeed);
    _follower->IsFollowing = true;
    // Up the way out from the first frame: facing the wall it would see nothing but a blur.
    _look = {-SteepestLook, _player->Yaw()};
    MoveCamera(1);
}

void RopeMiniGame::Update() {
    if (IsEntered()) {
        MoveCamera(Clamp01(4 * Time::Delta()));
    }
}

// It turns by that share towards the way ahead.
void RopeMiniGame::MoveCamera(float turn) {
    const Vec3 position = _follower->Owner().Position();
    const Vec3 ahead = DirectionOf(_follower->Ahead(LookAhead) - position);
    const Vec3 wanted = ToEuler(LookRotation(ahead));
    _look.x =
        Lerp(_look.x, std::clamp(DeltaDegrees(0, wanted.x), -SteepestLook, SteepestLook), turn);
    // Straight up there is no way to face, and every wobble of the rope would spin the view.
    _look.y += DeltaDegrees(_look.y, wanted.y) * turn * SquaredLength(Flat(ahead));
    // Step by step, so that it slides along a wall and never jumps through one.
    constexpr float steps = 6;
    Vec3 eye = position;
    for (int step = 0; step < steps; ++step) {
        eye = _rope->Field().PushedClear(eye + CameraOffset / steps, CameraRoom);
    }
    _camera->Owner().SetPosition(eye);
    _camera->Owner().SetEuler({_look, 0});
}

void RopeMiniGame::FinishAt(Vec3 point) {
    _player->SetPosition(point + Axis::Up);
    FinishMiniGame(false, SoundTail);
    // The player goes on looking the way the ride went, and no longer at their feet.
    _player->SetYaw(_look.y);
    _player->ClearControlPitchInput();
}

void RopeMiniGame::FinishMiniGame(bool needToActivateCollider, float timeToDestroySound) {
    Increment(SaveSystem::Data().Analytics.UseRope);
    events::RopeMiniGame::OnFinishRope.Raise();
    _follower->IsFollowing = false;
    _cancel = {};
    MiniGame::FinishMiniGame(needToActivateCollider, timeToDestroySound);
    AfterReal(SaveDelay, [] { SaveSystem::Save(false); });
}
