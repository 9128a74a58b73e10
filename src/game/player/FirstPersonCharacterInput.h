/*
 * Declares the component between the touch controls and the character's body: it holds the factors
 * that events change and the flag that Pause and Continue flip, which both walking and jumping
 * obey.
 */
#pragma once

#include "game/common/WorldTypes.h"
#include "game/player/FirstPersonCharacter.h"

// Turns the stick into walking, and the jump button into a jump.
class FirstPersonCharacterInput final : public Component {
public:
    static FirstPersonCharacterInput& Build(FirstPersonCharacter& character, Object& head);

    // Called every tick.
    void MobileInput(Vec2 input);
    void Jump();
    void Pause() { _isActive = false; }
    void Continue() { _isActive = true; }

private:
    void OnEnable() override;
    void OnStartMiniGame(MiniGames type);
    void Walk(float deflection);
    void Rest();

    Ref<FirstPersonCharacter> _character;
    Ref<Object> _headTransform;
    Ref<ParticleSystem> _runPlantFx;
    Vec3 _headDefaultPos{0};
    // Phase of the head's bob, from 0 to 1.
    float _headFloatingCoef = 0;
    float _moveSpeedCoef = 1;
    // Multiplies the top speed, whereas the factor above shortens the direction.
    float _plantSpeedCoef = 1;
    bool _isActive = true;
};
