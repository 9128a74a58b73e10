#pragma once

#include "engine/assets/JsonIn.h"
#include "engine/render/GroundView.h"
#include "game/scenes/light/SkyController.h"
#include "game/scenes/scenery/Scenery.h"
#include "game/services/sound/SoundController.h"

// How one location looks and sounds, from assets/locations. Its name is that of its scene.
struct Location {
    static constexpr const char* AssetFolder = "locations";

    std::string Name;
    const GroundLook* Ground = nullptr;
    const SkySettings* Sky = nullptr;
    std::vector<const Scenery*> Sceneries;
    const Sound* Tune = nullptr;
    // Its `Idle` event is heard now and then, on the surface.
    SoundEventRegistry Wildlife;
    // Whole seconds between two of its calls, from the first up to but not including the second.
    Int2 WildlifeSeconds{7, 18};

    void AfterRead(const JsonIn& in) const {
        in.Require(Ground && Sky && Tune, "a location needs a Ground, a Sky and a Tune");
    }
};
FIELDS(Location, Ground, Sky, Sceneries, Tune, Wildlife, WildlifeSeconds);
