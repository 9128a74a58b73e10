/*
 * Samples Perlin noise; for the tiling kind, the seed picks a slice in z.
 */
#include "engine/core/Noise.h"

#include <stb/stb_perlin.h>

float Noise(Vec3 point) {
    return stb_perlin_noise3(point.x, point.y, point.z, 0, 0, 0);
}

float TilingNoise(Vec2 point, int period, int seed) {
    return stb_perlin_noise3(point.x, point.y, seed * 3 + 0.37f, period, period, 0);
}
