#pragma once

#include "game/bases/MiniGame.h"
#include "game/bases/StationBody.h"

// The signpost of trips: it opens the window of locations, from which the player opens new ones
// and travels.
class ChangeLocationStation final : public MiniGame {
public:
    ChangeLocationStation() : MiniGame(MiniGames::ChangeLocation) {}

    // On an object of its own, where it stands.
    static ChangeLocationStation& Build(Object& object);

    bool TryToEnterMiniGame() override;

private:
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override;
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;

    StationBody _body;
    TaskHandle _leaving;
};
