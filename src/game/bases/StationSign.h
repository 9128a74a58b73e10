#pragma once

#include <optional>

#include "engine/scene/Object.h"

// Words on a station, in its own space.
struct StationSign {
    const char* TextKey = nullptr;
    // Without a place, it stands over the model.
    std::optional<Vec3> At;
    Vec2 Size{1, 0.3f};
};

// Puts the sign's words over a model of that extent, or where the sign says, and gives them;
// a sign without words gives nothing.
Object* AddStationSign(Object& model, const StationSign& sign, const Bounds& extent);
