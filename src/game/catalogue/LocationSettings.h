#pragma once

#include "engine/model/Model.h"
#include "game/catalogue/PriceData.h"

// One location as the travel station offers it.
struct LocationSettingsSO {
    SceneNames Scene = SceneNames::Game;
    std::string Name;
    std::string Desc;
    const Model* Icon = nullptr;
    // Money, or a number of ads to watch.
    PriceData CurrencyPrice;
    bool OpenFromStart = false;
    bool IsClosedForDevelopment = false;
};
FIELDS(LocationSettingsSO, Scene, Name, Desc, Icon, CurrencyPrice, OpenFromStart,
       IsClosedForDevelopment);
