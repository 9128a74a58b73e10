#pragma once

#include "engine/core/Fields.h"

// Values are shares of a full charge; prices are money.
struct StaminaSettingsSO {
    static constexpr const char* AssetFile = "tuning/stamina.json";

    // How many digs of each tool full energy lasts.
    int EnoughToDigs = 100;
    int EnoughToDrills = 50;
    int EnoughToHoovers = 50;
    // How many pieces of trash fill the hoover.
    int EnoughToBlowTrashByHoover = 50;
    int RestorePrice = 100;
    int RechargePrice = 50;
    float RechargeValue = 0.25f;
    int HooverRefillPrice = 50;
    float HooverRefillValue = 1;
    // Of a battery found in the ground.
    float BatteryRechargeValue = 0.05f;
};
FIELDS(StaminaSettingsSO, EnoughToDigs, EnoughToDrills, EnoughToHoovers, EnoughToBlowTrashByHoover,
       RestorePrice, RechargePrice, RechargeValue, HooverRefillPrice, HooverRefillValue,
       BatteryRechargeValue);
