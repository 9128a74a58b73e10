/*
 * Steps and mixes a 64-bit state, then shapes the result into integers and points.
 */
#include "engine/core/Random.h"

uint64_t Dice::Next() {
    _state += 0x9E3779B97F4A7C15;
    uint64_t mixed = _state;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int Dice::Range(int from, int end) {
    if (end <= from) {
        return from;
    }
    // The distance between two ints may not fit an int.
    const auto span = static_cast<uint64_t>(int64_t{end} - from);
    return static_cast<int>(from + static_cast<int64_t>(Next() % span));
}

// Retries until a cube point lies in the sphere: the spread stays even, but the number of draws
// varies.
Vec3 Dice::InsideSphere() {
    while (true) {
        const Vec3 point = InsideCube();
        if (SquaredLength(point) <= 1) {
            return point;
        }
    }
}
