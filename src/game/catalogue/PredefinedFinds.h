#pragma once

#include <vector>

#include "game/catalogue/CollectableSO.h"
#include "game/common/LocationEntries.h"

// A find laid in the ground before the first lessons, where it waits out of play.
struct PredefinedFind {
    const CollectableSO* Item = nullptr;
    Vec3 At{0};
};
FIELDS(PredefinedFind, Item, At);

struct PredefinedFindsOfPlace {
    SceneNames Scene = SceneNames::Game;
    std::vector<PredefinedFind> Finds;
};
FIELDS(PredefinedFindsOfPlace, Scene, Finds);

// The finds each location lays down for a player still in the lessons. They come into play when
// the lessons end, so that the first free digs strike something.
struct PredefinedFinds {
    static constexpr const char* AssetFile = "tuning/predefined_finds.json";

    std::vector<PredefinedFindsOfPlace> Places;

    // None for a location that lays none.
    std::vector<PredefinedFind> Of(SceneNames scene) const {
        const PredefinedFindsOfPlace* place = EntryOfLocation(Places, scene);
        return place ? place->Finds : std::vector<PredefinedFind>{};
    }
};
FIELDS(PredefinedFinds, Places);
