#pragma once

#include "game/bases/MiniGame.h"
#include "game/stations/selling/SellProductsWindow.h"

// The selling stall: the finds the player carries are sold here for money. Leaving saves.
class SellingStation final : public MiniGame {
public:
    SellingStation() : MiniGame(MiniGames::Sell) {}

    // At the stall's place in the yard, which it draws itself so that it can be outlined.
    static SellingStation& Build(Object& spot);

    bool TryToEnterMiniGame() override;
    // Null while the stall is not entered.
    SellingUI* Window() const { return _window.Get(); }

private:
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;
    void OnExitButtonClicked() override;

    Ref<SellingUI> _window;
    bool _isLeaving = false;
};
