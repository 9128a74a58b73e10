/*
 * Sells one charge for both the drill and the radar. A tap reaches TryToEnterMiniGame, which
 * refuses it when both are full or a battery is on its way; otherwise EnterMiniGameSetup takes the
 * money and FlyBattery sends a pooled battery to the player. The charge is announced only when the
 * flight ends, and a flag bridges the time between paying and charging. Apart from this, loading,
 * purchases and the first drill or radar decide through Show whether the station is seen and in
 * which look.
 */
#include "game/stations/refills/DrillStaminaStation.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Pool.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"
#include "game/services/ads/AdsSystem.h"
#include "game/tools/stamina/StaminaSettingsSO.h"

namespace raised = events::DrillStaminaStation;

namespace {

// After the refill can be seen, an ad may follow it.
constexpr float InterstitialDelay = 1;
const StationSign Sign{.TextKey = "DrillStaminaStation_Sign", .Size = {1.6f, 0.4f}};
const Vec3 FlyingStart{0, 1.3f, -0.6f};
constexpr float BatteryScale = 0.22f;
// Degrees a step, over the whole flight.
constexpr float Spin = 5;

const Model& BatteryModel() {
    return Model::Named("icon_battery");
}

// One open drill or radar is enough, but the tutorial must be completed as well.
bool IsOpen() {
    const ShopData& shop = SaveSystem::ShopData();
    return (shop.Drills.HasSomethingOpen() || shop.Radar.HasSomethingOpen()) &&
           SaveSystem::Data().Tutorial.IsCompleted;
}

// Charging one that never runs down is no use, but the other may still need it.
bool IsInfinite() {
    // With only the drill infinite this is false, so the station keeps its ordinary look and goes
    // on serving the radar.
    const PurchasesData& purchases = SaveSystem::Purchases();
    return purchases.IsInfiniteDrillStamina() && purchases.IsInfiniteRadarStamina();
}

}  // namespace

DrillStaminaStation& DrillStaminaStation::Build(Object& object) {
    auto& station = object.Attach<DrillStaminaStation>();
    station._body = station.TakeBody(StationBody::Build(
        object, Model::Named("drill_station"), &Model::Named("drill_station_infinite"), Sign));
    station._flyingStartPoint = object.AddChild("FlyingStartPoint", FlyingStart);
    return station;
}

void DrillStaminaStation::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &DrillStaminaStation::UpdateStation);
    Listen(events::IAP::OnBuyInfiniteDrillStamina, &DrillStaminaStation::UpdateStation);
    Listen(events::IAP::OnBuyInfiniteRadarStamina, &DrillStaminaStation::UpdateStation);
    // These two show the station directly, because IsOpen would still refuse while the tutorial is
    // unfinished.
    Listen(events::InventoryTutorialWindow::OnOpenFirstDrill, [this] { Show(true); });
    Listen(events::RadarCollectable::OnCollectRadar, [this] { Show(true); });
}

bool DrillStaminaStation::TryToEnterMiniGame() {
    const SaveData& data = SaveSystem::Data();
    // A stamina of 1 is full, and both must be: a full drill with the radar at 0.4 still goes on
    // to pay. The flag stops a second payment while the first charge is in the air, when the
    // stamina still reads as low.
    if ((data.DrillStamina == 1 && data.RadarStamina == 1) || _hasActiveFlyingBattery) {
        raised::OnFullDrillStamina.Raise();
        return false;
    }
    EnterMiniGameSetup();
    return true;
}

void DrillStaminaStation::EnterMiniGameSetup() {
    const int price = Assets::Settings<StaminaSettingsSO>().RechargePrice;
    // The call both tests and takes the money, so the refill is counted and the battery sent only
    // once it is paid for.
    if (!SaveSystem::Resources().TryToRemoveCurrency(price, ResourceTypes::Money)) {
        raised::OnNotEnoughCurrency.Raise(ResourceTypes::Money);
        return;
    }
    Increment(SaveSystem::Data().Analytics.RefillDrill);
    FlyBattery();
    AfterReal(InterstitialDelay,
              [] { AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnRefreshDrill); });
}

void DrillStaminaStation::FlyBattery() {
    // Raised before the flight starts, so the next tap is already refused.
    _hasActiveFlyingBattery = true;
    const Model& model = BatteryModel();
    Object& battery = Pool::OfScene().Take(&model, [&model](Object& made) {
        made.Name = "FlyingBattery";
        made.AddChild("Model").Attach<MeshRenderer>(model);
        made.SetLocalScale(Vec3(BatteryScale));
    });
    // Set outside the maker function, since a battery reused from the pool would otherwise begin
    // where its last flight ended.
    battery.SetPosition(_flyingStartPoint->Position());
    // Shared because the step function below captures by value and could not change a plain copy;
    // through the pointer the angles carry over from step to step.
    auto angles =
        std::make_shared<Vec3>(_looks.Range(0, 360), _looks.Range(0, 360), _looks.Range(0, 360));
    const Ref<Object> target = PlayerManager::Instance()->Points().FlyingBatteryPoint;
    const Ref<Object> start = _flyingStartPoint;
    const Ref<Object> flying = battery;
    Tween::Run(*this, FlyingDuration,
               [=](float t) {
                   if (!flying || !start || !target) {
                       return;
                   }
                   // Both ends are read again at every step, so the battery follows a player who
                   // walks on. At t = 0.5 it is halfway between the two points as they are then.
                   const Vec3 from = start->Position();
                   flying->SetPosition(from + Clamp01(t) * (target->Position() - from));
                   // The turn grows by 5 / 0.8 = 6.25 degrees on each axis per step, so its speed
                   // follows the frame rate.
                   flying->SetEuler(*angles);
                   *angles += Vec3(Spin / FlyingDuration);
               })
        .With(Ease::Linear)
        .OnReal()
        .Then([this, flying] {
            // Stands outside the test of the battery, so the paid charge is announced even if that
            // object has gone. The flag falls last, after the listeners have had their turn.
            raised::OnRestoreDrillStamina.Raise();
            if (flying) {
                Pool::OfScene().Return(*flying);
            }
            _hasActiveFlyingBattery = false;
        });
}

void DrillStaminaStation::UpdateStation() {
    Show(IsOpen());
}

// The infinite look is asked for anew at each call, so callers need only decide about visibility.
void DrillStaminaStation::Show(bool isShown) {
    _body.Show(isShown, IsInfinite());
}
