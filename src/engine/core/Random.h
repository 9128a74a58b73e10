#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

// A small seeded generator (SplitMix64) that gives the same draws on every machine.
class Dice {
public:
    explicit Dice(uint64_t seed) : _state(seed) {}

    uint64_t Next();
    // From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }
    // May give either end.
    float Range(float from, float to) { return Lerp(from, to, Value()); }
    float Range(Vec2 range) { return Range(range.x, range.y); }
    // Never gives `end`, unless the range is empty.
    int Range(int from, int end);
    // Each axis from -1 to 1, drawn x first: a push or a spin in no particular direction.
    Vec3 InsideCube() { return {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; }
    Vec3 InsideSphere();

private:
    uint64_t _state;
};

// The generator behind every draw that affects play. Whatever only affects looks keeps its own
// `Dice`, so that drawing a frame never changes the game.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : _dice(seed) {}

    static float Value() { return Get()._dice.Value(); }
    static float Range(float from, float to) { return Get()._dice.Range(from, to); }
    static float Range(Vec2 range) { return Get()._dice.Range(range); }
    static int Range(int from, int end) { return Get()._dice.Range(from, end); }
    static Vec3 InsideCube() { return Get()._dice.InsideCube(); }
    static Vec3 InsideSphere() { return Get()._dice.InsideSphere(); }

private:
    Dice _dice;
};
