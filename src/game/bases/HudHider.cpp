/*
 * Counts open stations and shops, and shows the group only at zero.
 */
#include "game/bases/HudHider.h"

#include "game/events/Foundation.h"
#include "game/events/Stations.h"

void HudHider::OnEnable() {
    Listen(events::MiniGame::OnStartMiniGame, [this] { Count(1); });
    Listen(events::MiniGame::OnExitMiniGame, [this] { Count(-1); });
    Listen(events::CurrencyShop::OnOpenCurrencyShop, [this] { Count(1); });
    Listen(events::CurrencyShop::OnExitCurrencyShop, [this] { Count(-1); });
}

void HudHider::Count(int change) {
    // Stopping at zero keeps a stray close from cancelling the next open: 0, close, open gives 1.
    _hideCallCounter = std::max(_hideCallCounter + change, 0);
    _canvasGroup->SetPresent(_hideCallCounter == 0);
}
