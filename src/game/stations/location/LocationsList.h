#pragma once

#include "game/catalogue/LocationSettings.h"

// The locations that the travel station offers, in the order of its cards.
struct LocationsList {
    static constexpr const char* AssetFile = "tuning/trips.json";

    std::vector<LocationSettingsSO> Locations;
};
FIELDS(LocationsList, Locations);
