/*
 * Keeps the energy and the charge of the powered tools, spends them on work and fills them again.
 * The amounts live in the save data, with 1 as full, and a tank reaches its own by reference, so a
 * change is in the save at once. Digs, the hoover's blowing and a once-a-second radar routine take
 * from the tanks; stations, batteries, soda, ads and level rewards fill them. Boosts are kept as
 * coefficients that shrink a loss, and Announce tells listeners the new value afterwards.
 */
#include "game/tools/stamina/StaminaHandler.h"

#include "engine/assets/Assets.h"
#include "game/bases/Factors.h"
#include "game/catalogue/ToolSettings.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/tools/stamina/StaminaSettingsSO.h"

namespace raised = events::StaminaHandler;

namespace {

const StaminaSettingsSO& Config() {
    return Assets::Settings<StaminaSettingsSO>();
}

// The entry of a table for the model in use, at its level.
template <class Settings, class Table>
int UsesOf(const std::vector<Settings>& models, Table table, const ShopCategoryData& owned) {
    const int model = std::clamp(owned.ChoosenModel, 0, static_cast<int>(models.size()) - 1);
    return ClampedAt(models[model].*table, owned.GetActualLevelForModel(model));
}

}  // namespace

// Hands out the save's own field, so writing to the result changes the save, even through a const
// tank.
float& StaminaHandler::Tank::Value() const {
    return SaveSystem::Data().*Line.Value;
}

// The share of a full tank that one use costs: 50 uses give 0.02, and a booster of 3, kept as 1/3,
// makes that about 0.0067, or 150 uses. The float 1 matters, as whole-number division would give 0
// for more than one use, and uses must not be 0.
float StaminaHandler::Tank::Loss(int uses) const {
    return IsFreeByAd || IsFreeByPurchase ? 0 : BoosterCoefficient * (1.0f / uses);
}

void StaminaHandler::Tank::Announce() const {
    Line.OnChangeValue.Raise(Value());
    Line.OnChangeStatus.Raise(Value() > 0);
}

// The skill's factor is kept as it comes, while the boosts are inverted: a boost of 2 becomes a
// coefficient of 0.5.
void StaminaHandler::OnEnable() {
    FollowSkill(*this, PlayerSkillTypes::Endurance,
                [this](float factor) { _skillCoefficient = factor; });
    FollowTaskBoost(*this, TaskRewardTypes::StaminaSpeed,
                    [this](float factor) { _staminaTaskCoefficient = 1 / factor; });
    Listen(events::IAP::OnBuyInitialOfferBoosterEnergy,
           [this](float factor) { _initialOfferStaminaCoefficient = 1 / factor; });
    Listen(events::SaveSystem::OnFinishLoading, &StaminaHandler::OnFinishLoading);
    Listen(events::TerrainDigRuntime::OnDig, &StaminaHandler::OnDig);
    Listen(events::CollectableTrash::OnBlowByHoover, [this] {
        _hoover.Add(-_hoover.Loss(Config().EnoughToBlowTrashByHoover));
        _hoover.Announce();
    });
    for (Tank* tank : Tanks()) {
        ListenToTank(*tank);
    }
    ListenToRefills();
}

void StaminaHandler::ListenToTank(Tank& tank) {
    Listen(tank.Line.OnBuyBooster, [&tank](float factor) { tank.BoosterCoefficient = 1 / factor; });
    Listen(tank.Line.OnBuyInfinite, [this, &tank] { MakeInfinite(tank); });
    Listen(tank.Line.OnAdStatus, [this, &tank](bool isRunning) {
        // The end of the ad only clears the flag; the filled tanks stay as they are.
        tank.IsFreeByAd = isRunning;
        // A tool that never runs down is no use without the energy to work it.
        if (isRunning) {
            _energy.Value() = 1;
            tank.Value() = 1;
            UpdateStamina();
        }
    });
}

void StaminaHandler::ListenToRefills() {
    Listen(events::StaminaStation::OnRestoreStamina, [this] {
        _energy.Value() = 1;
        UpdateStamina();
    });
    Listen(events::DrillStaminaStation::OnRestoreDrillStamina, [this] {
        Recharge(Config().RechargeValue);
        raised::OnRestoreRadarStamina.Raise();
    });
    Listen(events::BatteryCollectable::OnCollectDrillBattery,
           [this] { Recharge(Config().BatteryRechargeValue); });
    Listen(events::HooverStaminaStation::OnRestoreHooverStamina, [this] {
        _hoover.Add(Config().HooverRefillValue);
        UpdateStamina();
    });
    Listen(events::PlayerLevelSystem::OnFullRestore, [this] {
        for (Tank* tank : Tanks()) {
            tank->Value() = 1;
        }
        UpdateStamina();
    });
    Listen(events::Soda::OnUseSoda, &StaminaHandler::TryToUseSoda);
}

void StaminaHandler::OnFinishLoading(SaveData& data) {
    for (Tank* tank : Tanks()) {
        if (tank->Line.IsBoughtInfinite()) {
            MakeInfinite(*tank);
        }
    }
    RestoreBoosters(data);
    UpdateStamina();
    // Without the stop, a second load would leave two routines draining the radar, at twice the
    // rate.
    _radarDrain.Stop();
    _radarDrain = Run(DrainRadar());
}

void StaminaHandler::RestoreBoosters(const SaveData& data) {
    const auto& boosters = Assets::Settings<BoosterSettings>();
    const auto coefficient = [&](StarterOfferType offer, float factor) {
        // What was not bought gives 1, so a load also replaces a coefficient left from before.
        return data.IAP.IsStarterOfferBuyed(offer) ? 1 / factor : 1;
    };
    _energy.BoosterCoefficient = coefficient(StarterOfferType::EnergyX3, boosters.Energy);
    _drill.BoosterCoefficient = coefficient(StarterOfferType::DrillEnergyX3, boosters.Drill);
    _hoover.BoosterCoefficient = coefficient(StarterOfferType::HooverEnergyX3, boosters.Hoover);
    _initialOfferStaminaCoefficient = data.IAP.IsInitialOfferBuyed(InitialOfferType::Premium)
                                          ? 1 / boosters.InitialOfferEnergy
                                          : 1;
}

// GetToolLoss gives the cost in energy, and the two coefficients here come on top: at 0.5 each, a
// dig takes a quarter of it.
float StaminaHandler::GetStaminaLoss(int enough) const {
    // The order of these products decides the rounding, and with it the number of digs.
    return _initialOfferStaminaCoefficient *
           (_staminaTaskCoefficient * GetToolLoss(_energy, enough));
}

void StaminaHandler::OnDig(HandObjectsTypes tool, Vec3, Vec3, float) {
    // A powered tool costs energy as well as its own charge. Both are written before either is
    // announced, so a listener to the first event already finds the second value up to date.
    const auto digWith = [this](const Tank& tank, int enough, const ToolsListSO& line,
                                const ShopCategoryData& owned) {
        _energy.Add(-GetStaminaLoss(enough));
        tank.Add(-GetToolLoss(tank, UsesOf(line.Tools, &ToolSettingsSO::DigsToStamina, owned)));
        _energy.Announce();
        tank.Announce();
    };
    const auto& lines = Assets::Settings<ToolLines>();
    if (tool == HandObjectsTypes::Shovel) {
        _energy.Add(-GetStaminaLoss(Config().EnoughToDigs));
        _energy.Announce();
    } else if (tool == HandObjectsTypes::Drill) {
        digWith(_drill, Config().EnoughToDrills, lines.Drills, SaveSystem::ShopData().Drills);
    } else if (tool == HandObjectsTypes::Hoover) {
        digWith(_hoover, Config().EnoughToHoovers, lines.Hoovers, SaveSystem::ShopData().Hoovers);
    }
}

Routine StaminaHandler::DrainRadar() {
    while (true) {
        co_await Seconds(1);
        // Fetched again after each wait, not held across it. While the radar is off the loss is 0,
        // yet the value is still announced.
        const SaveData& data = SaveSystem::Data();
        if (data.RadarIsOpen && data.RadarStamina > 0) {
            const int seconds = UsesOf(Assets::Settings<ToolLines>().Radars,
                                       &RadarToolSettingsSO::StaminaDuration, data.Shop.Radar);
            _radar.Add(data.RadarIsActive ? -GetToolLoss(_radar, seconds) : 0);
            _radar.Announce();
        }
    }
}

void StaminaHandler::Recharge(float amount) {
    _drill.Add(amount);
    _radar.Add(amount);
    UpdateStamina();
}

void StaminaHandler::TryToUseSoda(const SodaCan& soda) {
    // Checked before anything is taken, so a can is not spent on full energy.
    if (_energy.Value() >= 1) {
        raised::OnCantUseSoda.Raise();
        return;
    }
    _energy.Add(soda.RestoreValue);
    UpdateStamina();
    SaveSystem::Data().SodaTutorialCompleted = true;
    SaveSystem::ShopData().Soda.Use(soda.ModelNumber, 1);
    raised::OnUseSoda.Raise();
}

void StaminaHandler::MakeInfinite(Tank& tank) {
    // Filled here because a free tank loses nothing but does not refill by itself either. The
    // purchase has its own flag, so an ad that ends does not take it back.
    tank.Value() = 1;
    tank.IsFreeByPurchase = true;
    tank.Announce();
}

void StaminaHandler::UpdateStamina() {
    // Goes through all the tanks, so a caller need not say which it changed.
    for (const Tank* tank : Tanks()) {
        tank->Announce();
    }
}
