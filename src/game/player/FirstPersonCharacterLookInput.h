#pragma once

#include "game/player/FirstPersonCharacter.h"

// Turns the look pad into yaw and pitch.
class FirstPersonCharacterLookInput final : public Component {
public:
    explicit FirstPersonCharacterLookInput(FirstPersonCharacter& character)
        : _character(character) {}

    // Called every tick.
    void MobileInput(Vec2 input);
    void ClearLookInput() { _character->ClearControlPitchInput(); }
    void Pause() { _isActive = false; }
    void Continue() { _isActive = true; }

    // Degrees for a full deflection of the pad.
    Vec2 Sensitivity() const;

private:
    void OnEnable() override;

    Ref<FirstPersonCharacter> _character;
    float _settingsSensitivity = 1;
    bool _isActive = true;
};
