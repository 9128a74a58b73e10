#pragma once

#include "engine/core/Math.h"

// Smooth noise, roughly from -1 to 1, with features about one unit apart.
float Noise(Vec3 point);
// The same, repeating every `period` units (a power of two up to 256) in x and y.
float TilingNoise(Vec2 point, int period, int seed);
