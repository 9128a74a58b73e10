/*
 * Scales each tick's pad input by the tuned sensitivity and the player's own setting, then passes
 * it to the character as yaw and pitch. The setting is read again when a save has loaded and when
 * the pause menu changes it.
 */
#include "game/player/FirstPersonCharacterLookInput.h"

#include "engine/assets/Assets.h"
#include "game/events/Foundation.h"
#include "game/events/Player.h"
#include "game/events/Shell.h"
#include "game/foundation/Settings.h"
#include "game/player/ControlSettings.h"

namespace {

// Squared degrees in one tick.
constexpr float MinRotateMagnitude = 30;

}  // namespace

void FirstPersonCharacterLookInput::OnEnable() {
    const auto readSetting = [this] {
        // Level 5 is neutral and gives 1; level 10 gives 1 + 0.5 * 1.2 = 1.6.
        _settingsSensitivity = 1 + (Settings::SensivityLevel() - 5) / 10.0f * 1.2f;
    };
    Listen(events::PauseUI::OnChangeSensitivity, readSetting);
    Listen(events::SaveSystem::OnFinishLoading, readSetting);
}

Vec2 FirstPersonCharacterLookInput::Sensitivity() const {
    return Assets::Settings<ControlSettings>().MobileMouseSensitivity * _settingsSensitivity;
}

void FirstPersonCharacterLookInput::MobileInput(Vec2 input) {
    if (!_isActive) {
        return;
    }
    const Vec2 turn = input * Sensitivity();
    _character->AddControlYawInput(turn.x);
    // Negated because a positive pitch looks down.
    _character->AddControlPitchInput(-turn.y, -FirstPersonCharacter::MaxPitch,
                                     FirstPersonCharacter::MaxPitch);
    if (SquaredLength(turn) > MinRotateMagnitude) {
        events::FirstPersonCharacterLookInput::OnRotate.Raise(TutorialActionsTypes::Rotate);
    }
}
