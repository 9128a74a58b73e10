/*
 * Connects the two sticks to a character's walking and looking, and drives the camera noise after
 * an explosion. Build fills in the references that the event handlers and Update rely on. While
 * the controller is active, Update passes both directions on; disabling it, as a mini-game does,
 * stops that and hides both sticks.
 */
#include "game/player/controls/MobileController.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Shell.h"
#include "game/events/Tools.h"
#include "game/foundation/Settings.h"
#include "game/player/ControlSettings.h"

MobileController& MobileController::Build(FirstPersonCharacter& character, Object& head,
                                          VirtualCamera& camera, const ControlUI& controls) {
    Object& body = character.Owner();
    auto& controller = body.Attach<MobileController>();
    controller._controller = character;
    controller._lookInput = body.Attach<FirstPersonCharacterLookInput>(character);
    controller._moveInput = FirstPersonCharacterInput::Build(character, head);
    controller._virtualCamera = camera;
    controller._moveJoystick = controls.MoveJoystick();
    controller._rotateJoystick = controls.RotateJoystick();
    // Taken once, here, so the body must already stand where a stuck player should return.
    controller._startPoint = body.Position();
    return controller;
}

void MobileController::OnEnable() {
    Listen(events::GameController::OnLoadScene, [this] { SetJoystickMode(Settings::Joystick()); });
    Listen(events::PauseUI::OnChangeJoystick, &MobileController::SetJoystickMode);
    Listen(events::PauseUI::OnPlayerStuck, [this] { SetPosition(_startPoint); });
    // Dropping the finger clears the deflection, so the character does not keep walking on the
    // last input.
    Listen(events::AdsSystem::OnShowInterstitial, [this] { _moveJoystick->Release(); });
    Listen(events::MiniGame::OnStartMiniGame, &MobileController::Disable);
    Listen(events::MiniGame::OnExitMiniGame, &MobileController::Enable);
    Listen(events::Bomb::OnExplode, &MobileController::OnExplode);
}

void MobileController::Update() {
    if (_isActive) {
        _lookInput->MobileInput(_rotateJoystick->Direction());
        _moveInput->MobileInput(_moveJoystick->Direction());
    }
}

void MobileController::SetActive(bool isActive) {
    _isActive = isActive;
    ShowMoveJoystick(isActive);
    ShowRotateJoystick(isActive);
}

void MobileController::SetJoystickMode(bool isDynamic) {
    _moveJoystick->SetMode(isDynamic ? JoystickType::Dynamic : JoystickType::Fixed);
}

void MobileController::OnExplode(const Blast& blast, const DigToolData&) {
    // The divisor is set against a squared distance: with a value of 100, a blast 5 units away
    // gives 1 - 25/100 = 0.75, and one 10 units away gives 0 and no shake.
    const float nearness =
        1 - SquaredLength(blast.Position - Owner().Position()) / blast.MaxDistanceToShake;
    if (nearness <= 0) {
        return;
    }
    const auto& settings = Assets::Settings<ControlSettings>();
    const float time = settings.ShakeTime * blast.ShakeCameraCoefficient;
    const auto shake = [this, &settings,
                        strength = blast.ShakeCameraCoefficient * nearness](float share) {
        _virtualCamera->AmplitudeGain = settings.ShakeStartAmplitude * strength * share;
        _virtualCamera->FrequencyGain = settings.ShakeStartFrequency * strength * share;
    };
    // Two tweens would both write the same gains, so a new blast stops the earlier one first.
    _explodeNoiseTween.Stop();
    _explodeNoiseTween =
        Tween::Value(*this, 0, 1, nearness * time, shake).Then([this, time, shake] {
            // The fall replaces the rise in the same handle, so the next blast can stop it too.
            // With a nearness of 0.5 and a time of 1, the shake rises for 0.5 and fades for 1.
            _explodeNoiseTween = Tween::Value(*this, 1, 0, time, shake);
        });
}
