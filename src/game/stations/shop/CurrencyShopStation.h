#pragma once

#include "game/bases/StationBody.h"
#include "game/stations/shop/ShopStation.h"

// The bank's kiosk in the yard. Walking up to it opens the currency shop on its money tab, and
// that panel's exit button brings the player back out.
class CurrencyShopStation final : public ShopStation {
public:
    static constexpr float ColliderReturn = 0.1f;

    CurrencyShopStation() : ShopStation(ShopTypes::Currency) {}

    // On an object of its own, where it stands.
    static CurrencyShopStation& Build(Object& object);

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;
    // Acts only when the kiosk itself was entered: a panel opened by a shortage just closes.
    void ExitShopStation() override;
    // The currency shop's panel stays in the scene; the kiosk opens no window of its own.
    MiniGameUI* BuildUI(ui::Canvas&) override { return nullptr; }

    StationBody _body;
};
