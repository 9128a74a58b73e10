#pragma once

#include "engine/core/Lazy.h"
#include "engine/render/Picture.h"
#include "engine/scene/Object.h"
#include "game/scenes/scenery/Scenery.h"

// Puts the props below `parent`, merged into a few meshes, with their blockers, surfaces and signs.
// Returns the shade that they cast on the turf.
Lazy<Picture> BuildScenery(Object& parent, const std::vector<Prop>& props, Vec3 sunDirection);
