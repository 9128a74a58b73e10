/*
 * Sells a refill of the hoover, which takes effect at once. A tap reaches TryToEnterMiniGame,
 * which refuses a full hoover; otherwise EnterMiniGameSetup takes the money and raises the restore
 * event. The station itself changes no stamina and leaves that to the event. Whether it is seen
 * follows the hoovers open in the shop record.
 */
#include "game/stations/refills/HooverStaminaStation.h"

#include "engine/assets/Assets.h"
#include "engine/model/Model.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/tools/stamina/StaminaSettingsSO.h"

namespace raised = events::HooverStaminaStation;

namespace {

// After the refill can be seen, an ad may follow it.
constexpr float InterstitialDelay = 1;
const StationSign Sign{.TextKey = "HooverStaminaStation_Sign", .Size = {1.6f, 0.4f}};

bool IsInfinite() {
    return SaveSystem::Purchases().IsInfiniteHooverStamina();
}

}  // namespace

HooverStaminaStation& HooverStaminaStation::Build(Object& object) {
    auto& station = object.Attach<HooverStaminaStation>();
    station._body = station.TakeBody(StationBody::Build(
        object, Model::Named("hoover_station"), &Model::Named("hoover_station_infinite"), Sign));
    return station;
}

void HooverStaminaStation::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &HooverStaminaStation::UpdateStation);
    Listen(events::IAP::OnBuyInfiniteHooverStamina, &HooverStaminaStation::UpdateStation);
    // Shown directly, without asking the shop record whether a hoover is open.
    Listen(events::InventoryTutorialWindow::OnOpenFirstHoover, [this] { Show(true); });
}

bool HooverStaminaStation::TryToEnterMiniGame() {
    // Only exactly 1 counts as full; at 0.99 the full price is still asked.
    if (SaveSystem::Data().HooverStamina == 1) {
        raised::OnFullHooverStamina.Raise();
        return false;
    }
    EnterMiniGameSetup();
    return true;
}

void HooverStaminaStation::EnterMiniGameSetup() {
    const int price = Assets::Settings<StaminaSettingsSO>().HooverRefillPrice;
    // Testing and taking are one call: when it fails, the shortage is announced and neither the
    // count nor the refill happens.
    if (!SaveSystem::Resources().TryToRemoveCurrency(price, ResourceTypes::Money)) {
        raised::OnNotEnoughCurrency.Raise(ResourceTypes::Money);
        return;
    }
    Increment(SaveSystem::Data().Analytics.RefillHoover);
    raised::OnRestoreHooverStamina.Raise();
    SoundSystem::TryToBuy();
    AfterReal(InterstitialDelay,
              [] { AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnRefreshHoover); });
}

// Also runs after the infinite purchase, since Show then picks the other model.
void HooverStaminaStation::UpdateStation() {
    Show(SaveSystem::ShopData().Hoovers.HasSomethingOpen());
}

void HooverStaminaStation::Show(bool isShown) {
    _body.Show(isShown, IsInfinite());
}
