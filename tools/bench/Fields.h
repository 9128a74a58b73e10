#pragma once

#include "engine/core/Random.h"
#include "engine/terrain/Terrain.h"

// Digs as a player makes them: each a little way on from the last, and on the whole downwards.
class Digger {
public:
    Brush Next() {
        const Bounds plot{{-8, -990, -8}, {8, -1, 8}};
        _at = plot.Closest(_at + DirectionOf(_dice.InsideSphere()) * 0.9f + Axis::Down * 0.08f);
        return {.Center = _at, .Size = 1.5f};
    }

private:
    Dice _dice{7};
    Vec3 _at{0};
};

// A cube of 128 samples a side, riddled with caves.
struct Caves {
    static constexpr int ChunksAcross = 8;
    static inline const GridBox Chunks{{0, 1 - ChunksAcross, 0},
                                       {ChunksAcross - 1, 0, ChunksAcross - 1}};

    GroundField Field{ChunksAcross, 29};

    Caves() {
        Dice dice(3);
        for (int cave = 0; cave < 400; ++cave) {
            Field.Apply({.Center = {dice.Range(-15.0f, 15.0f), dice.Range(-28.0f, 0.0f),
                                    dice.Range(-15.0f, 15.0f)},
                         .Size = dice.Range(1.0f, 2.5f)});
        }
    }
};
