/*
 * Places the bank's kiosk in the yard and carries a visit to it through events: entering announces
 * itself, and the panel's exit click comes back as an event that ends the visit. The entered state
 * decides whether that click concerns the kiosk at all.
 */
#include "game/stations/shop/CurrencyShopStation.h"

#include "engine/model/Model.h"
#include "game/events/Stations.h"
#include "game/foundation/SaveSystem.h"

namespace {

const StationSign Sign{.TextKey = "Sign_Bank", .At = Vec3{0, 2.55f, -0.04f}, .Size = {1.3f, 0.36f}};
// Where its camera looks from, in front of it.
const Vec3 CameraPoint{0, 1.8f, -3.4f};
const Vec3 CameraTarget{0, 1.2f, 0};

}  // namespace

CurrencyShopStation& CurrencyShopStation::Build(Object& object) {
    auto& station = object.Attach<CurrencyShopStation>();
    station._body =
        station.TakeBody(StationBody::Build(object, Model::Named("bank_station"), nullptr, Sign));
    station.AddCamera(object, "Camera", CameraPoint, object.Position() + CameraTarget);
    return station;
}

void CurrencyShopStation::OnEnable() {
    ShopStation::OnEnable();
    Listen(events::CurrencyShopUI::OnExitCurrencyShopButtonClicked, [this](bool) {
        if (IsEntered()) {
            ExitShopStation();
            // By now the progress is saved and the finish has been asked for; the interaction
            // collider still waits out ColliderReturn, 0.1.
            events::CurrencyShopStation::OnExitCurrencyShop.Raise();
        }
    });
}

void CurrencyShopStation::EnterMiniGameSetup() {
    ShopStation::EnterMiniGameSetup();
    events::CurrencyShopStation::OnEnterCurrencyShop.Raise();
}

void CurrencyShopStation::ExitShopStation() {
    if (!IsEntered()) {
        return;
    }
    SaveSystem::Save(false);
    FinishMiniGame(false, SoundTail);
    After(ColliderReturn, [this] { ActivateInteractionCollider(); });
}
