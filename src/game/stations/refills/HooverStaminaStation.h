#pragma once

#include "game/bases/MiniGame.h"
#include "game/bases/StationBody.h"

// Empties the hoover for money.
class HooverStaminaStation final : public MiniGame {
public:
    HooverStaminaStation() : MiniGame(MiniGames::HooverStamina) {}

    // On an object of its own, where it stands.
    static HooverStaminaStation& Build(Object& object);

    bool TryToEnterMiniGame() override;

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;

    void UpdateStation();
    void Show(bool isShown);

    StationBody _body;
};
