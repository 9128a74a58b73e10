#pragma once

#include "engine/audio/AudioSource.h"
#include "game/bases/MiniGame.h"
#include "game/bases/StationBody.h"

// The energy stand: a tap pays and fills the energy. It turns nobody away for want of money.
class StaminaStation final : public MiniGame {
public:
    StaminaStation() : MiniGame(MiniGames::Stamina) {}

    // On an object of its own, where it stands.
    static StaminaStation& Build(Object& object);

    bool TryToEnterMiniGame() override;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void EnterMiniGameSetup() override;

    void UpdateLook();
    void UpdateMelody();

    StationBody _body;
    Ref<AudioSource> _melodySource;
    bool _isPaused = false;
};
