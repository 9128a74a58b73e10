#pragma once

#include "engine/core/Service.h"

// How much the renderer spends on a frame.
class Quality : public Service<Quality> {
public:
    struct Preset {
        // 0 leaves only the shadows baked into the ground.
        int ShadowMapSize;
        int SamplesPerPixel;
        int PointLights;
    };

    static constexpr int MostPointLights = 8;

    // 0 is the lowest of three.
    int Level = 0;

    const Preset& Current() const {
        static constexpr Preset presets[] = {{0, 4, 4}, {1024, 4, 6}, {2048, 4, MostPointLights}};
        return presets[Level];
    }
};
