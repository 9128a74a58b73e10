#pragma once

#include "game/common/routines/Steps.h"

namespace ui {
class Node;
}

// Timed routines that change the size of things, in game time.
namespace ZDRLibrary {

// Up to 1.1 times the rest scale and back, half the time each way.
Routine PopScale(Object& transform, float time, bool oneAsNormal);
Routine PopScaleToZero(Object& transform, float time);
// Something that has shrunk away comes back at scale 1.
Routine PopScaleFromZero(Object& transform, float time);
Routine PopScaleDelay(Object& transform, float time, float delay, bool oneAsNormal);
Routine PopScaleToZeroDelay(Object& transform, float time, float delay);
Routine PopScaleFromZeroDelay(Object& transform, float time, float delay);

Routine LocalScale(Object& transform, Vec3 to, float time);
Routine LocalScaleWithDelay(Object& transform, Vec3 to, float time, float delayTime);
Routine LocalScaleContinueFrom(Object& transform, Vec3 from, Vec3 to, float time, float done);
Routine ScaleFromToByTime(Object& transform, Vec3 fromScale, Vec3 targetScale, float time);
Routine scaleByTime(Object& transform, Vec3 to, float time, float accuracy);
// The width, by a share of the remaining way each frame.
Routine smoothChangeSizeDelta(ui::Node& rectangle, float width, float speed, float accuracy);

}  // namespace ZDRLibrary
