/*
 * Drives a FirstPersonCharacter from the stick and the jump event. Each tick MobileInput either
 * rests or walks, and then hands the character a direction in the body's own axes. Walking also
 * bobs the head, runs the plant effect and sets the top speed, while bushes and the Pepper plant
 * change the speed through stored factors.
 */
#include "game/player/FirstPersonCharacterInput.h"

#include "engine/assets/Assets.h"
#include "game/bases/Factors.h"
#include "game/events/Foundation.h"
#include "game/events/Player.h"
#include "game/player/ControlSettings.h"

namespace raised = events::FirstPersonCharacterInput;

namespace {

constexpr float RestingDeflection = 0.1f;
constexpr float BushSpeedCoefficient = 0.4f;
constexpr float JumpHoldTime = 0.1f;
constexpr float JumpRecoveryTime = 1;
const Vec2 RunPlantPositionZRange{4, 2.5f};

}  // namespace

FirstPersonCharacterInput& FirstPersonCharacterInput::Build(FirstPersonCharacter& character,
                                                            Object& head) {
    auto& input = character.Owner().Attach<FirstPersonCharacterInput>();
    input._character = character;
    input._headTransform = head;
    // Walk scales this resting place anew each tick, so the bob can't pile up.
    input._headDefaultPos = head.LocalPosition();
    input._runPlantFx = head.AddChild("RunFx").Attach<ParticleSystem>("plant_run");
    return input;
}

void FirstPersonCharacterInput::OnEnable() {
    Listen(events::ControlUI::OnJumpButtonClick, &FirstPersonCharacterInput::Jump);
    Listen(events::MiniGame::OnStartMiniGame, &FirstPersonCharacterInput::OnStartMiniGame);
    Listen(events::SurfaceHandler::OnChangeBushes,
           [this](bool isInside) { _moveSpeedCoef = isInside ? BushSpeedCoefficient : 1; });
    FollowPlantEffect(*this, PlantTypes::Pepper,
                      [this](float factor) { _plantSpeedCoef = factor; });
}

void FirstPersonCharacterInput::MobileInput(Vec2 input) {
    if (!_isActive) {
        Rest();
        return;
    }
    if (std::abs(input.x) < RestingDeflection && std::abs(input.y) < RestingDeflection) {
        Rest();
    } else {
        raised::OnMovement.Raise(TutorialActionsTypes::Move);
        Walk(glm::length(input));
    }
    // Set after resting as well, so that a released stick, at zero, clears the last direction. In
    // bushes the vector is 0.4 as long, and the top speed is left alone.
    _character->MovementDirection =
        (Owner().Right() * input.x + Owner().Forward() * input.y) * _moveSpeedCoef;
}

void FirstPersonCharacterInput::Walk(float deflection) {
    const auto& settings = Assets::Settings<ControlSettings>();
    raised::OnMove.Raise();
    _headFloatingCoef += Time::Delta() * settings.HeadFloatSpeed;
    _headTransform->SetLocalPosition(
        _headDefaultPos * Vec3(1, settings.HeadBobFloatingCurve.SmoothAt(_headFloatingCoef), 1));
    // Keeps the phase below 1 and carries the remainder over: 1.01 goes on as 0.01, so the rhythm
    // holds.
    _headFloatingCoef = glm::fract(_headFloatingCoef);
    if (_plantSpeedCoef > 1) {
        // The harder the stick is pushed, the nearer the effect: 4 ahead at no deflection, 3.25 at
        // half, 2.5 at full.
        _runPlantFx->Owner().SetLocalPosition(
            {0, 0, Lerp(RunPlantPositionZRange.x, RunPlantPositionZRange.y, deflection)});
        _runPlantFx->Play();
    } else {
        _runPlantFx->Stop();
    }
    _character->MaxWalkSpeed = _plantSpeedCoef * settings.MaxWalkSpeed;
}

void FirstPersonCharacterInput::Rest() {
    _runPlantFx->Stop();
    raised::OnStop.Raise();
}

void FirstPersonCharacterInput::Jump() {
    if (!_isActive) {
        return;
    }
    _character->Jump();
    // The character is told to jump and, 0.1 s later, to stop, as if a button had been held that
    // long.
    AfterReal(JumpHoldTime, [this] { _character->StopJumping(); });
    raised::OnJump.Raise(JumpRecoveryTime);
}

void FirstPersonCharacterInput::OnStartMiniGame(MiniGames type) {
    // These are over in a moment, and are used in passing.
    if (type != MiniGames::DrillStamina && type != MiniGames::HooverStamina &&
        type != MiniGames::Chest) {
        // The character keeps its direction until the next one is set, so it would walk on into
        // the game.
        _character->MovementDirection = Vec3(0);
        Rest();
    }
}
