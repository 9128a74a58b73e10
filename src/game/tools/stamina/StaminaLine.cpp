/*
 * Gives energy, the drill, the hoover and the radar one row each, so that the same stamina code
 * can serve them all. A row ties a field of the save record to the events for its value, status,
 * ad boost and purchases, and code that holds a row needs no switch on the kind.
 */
#include "game/tools/stamina/StaminaLine.h"

#include "game/events/Monetization.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"

using namespace events::AdsSystem;
using namespace events::IAP;
using namespace events::StaminaHandler;

// Initialisers go by position, in the order StaminaLine declares its members. The two neighbouring
// Event<bool> references would swap without a compile error.
const StaminaLine StaminaLine::Energy{
    &SaveData::Stamina,           OnChangeStaminaValue,
    OnChangeStaminaStatus,        OnChangeInfiniteStaminaStatus,
    OnChangeInfiniteStaminaTimer, SpecialOfferType::InfiniteStamina,
    OnBuyInfiniteStamina,         OnBuyBoosterEnergy};

const StaminaLine StaminaLine::Drill{
    &SaveData::DrillStamina,           OnChangeDrillStaminaValue,
    OnChangeDrillStaminaStatus,        OnChangeInfiniteDrillStaminaStatus,
    OnChangeInfiniteDrillStaminaTimer, SpecialOfferType::InfiniteDrill,
    OnBuyInfiniteDrillStamina,         OnBuyBoosterDrill};

const StaminaLine StaminaLine::Hoover{
    &SaveData::HooverStamina,           OnChangeHooverStaminaValue,
    OnChangeHooverStaminaStatus,        OnChangeInfiniteHooverStaminaStatus,
    OnChangeInfiniteHooverStaminaTimer, SpecialOfferType::InfiniteHoover,
    OnBuyInfiniteHooverStamina,         OnBuyBoosterHoover};

const StaminaLine StaminaLine::Radar{
    &SaveData::RadarStamina,           OnChangeRadarStaminaValue,
    OnChangeRadarStaminaStatus,        OnChangeInfiniteRadarStaminaStatus,
    OnChangeInfiniteRadarStaminaTimer, SpecialOfferType::InfiniteRadar,
    OnBuyInfiniteRadarStamina,         OnBuyBoosterRadar};

// Asks the purchases anew at each call, so no copy here can go stale after a sale.
bool StaminaLine::IsBoughtInfinite() const {
    return SaveSystem::Purchases().IsSpecialOfferBuyed(InfiniteOffer);
}
