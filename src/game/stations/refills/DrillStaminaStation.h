#pragma once

#include "engine/core/Random.h"
#include "game/bases/MiniGame.h"
#include "game/bases/StationBody.h"

// Sells the drill and the radar a battery, which flies to the player and charges both.
class DrillStaminaStation final : public MiniGame {
public:
    static constexpr float FlyingDuration = 0.8f;

    DrillStaminaStation() : MiniGame(MiniGames::DrillStamina) {}

    // On an object of its own, where it stands.
    static DrillStaminaStation& Build(Object& object);

    bool TryToEnterMiniGame() override;

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;

    void UpdateStation();
    void Show(bool isShown);
    void FlyBattery();

    StationBody _body;
    Ref<Object> _flyingStartPoint;
    // Only the battery's tumble is drawn from it.
    Dice _looks{17};
    bool _hasActiveFlyingBattery = false;
};
