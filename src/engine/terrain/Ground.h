#pragma once

#include "engine/scene/Roster.h"
#include "engine/terrain/Terrain.h"

// Puts a `Terrain` into the scene. There is at most one, and it lies at the world's origin.
class Ground final : public Rostered<Ground> {
public:
    Ground(int chunksAcross, float depth) : _terrain(chunksAcross, depth) {}

    Terrain& GetTerrain() { return _terrain; }
    const GroundField& Field() const { return _terrain.Field(); }

private:
    void Start() override { Run(ForgetIdleSurfaces()); }

    Routine ForgetIdleSurfaces() {
        while (true) {
            co_await RealSeconds(10);
            _terrain.ForgetIdleSurfaces();
        }
    }

    Terrain _terrain;
};
