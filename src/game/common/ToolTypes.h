#pragma once

#include "engine/terrain/Brush.h"
#include "game/common/PlayerTypes.h"

NAMED_ENUM(ThrowableType, Bomb, Lamp, Soda, Plant);

// One request to edit the ground, before depth and skill scale it.
struct DigToolData {
    HandObjectsTypes ToolType = HandObjectsTypes::Shovel;
    ::BrushType BrushType = ::BrushType::Sphere;
    ::ActionType ActionType = ::ActionType::Dig;
    float Opacity = 0;
    float Size = 0;
};

// What the rest of the game knows of a bomb that goes off.
struct Blast {
    Vec3 Position{0};
    float ShakeCameraCoefficient = 1;
    // Compared with the squared distance.
    float MaxDistanceToShake = 1;
    // A portal bomb's, which earns what opening a portal earns instead.
    bool OpensPortal = false;
};

// What the rest of the game knows of a soda that is drunk.
struct SodaCan {
    int ModelNumber = 0;
    float RestoreValue = 0;
};
