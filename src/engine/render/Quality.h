#pragma once

#include "engine/core/Service.h"

// How much the renderer spends on a frame.
class Quality : public Service<Quality> {
public:
    struct Preset {
        // 0 leaves only the shadows baked into the ground.
        int ShadowMapSize;
        // 1 leaves edges unsmoothed, which saves a third of a frame on a software rasteriser.
        int SamplesPerPixel;
        int PointLights;
        // Otherwise the ground takes its texture from the face it mostly looks along: one lookup,
        // not three.
        bool BlendsGroundFaces;
    };

    static constexpr int MostPointLights = 8;

    // 0 is the lowest of three.
    int Level = 0;

    const Preset& Current() const {
        static constexpr Preset presets[] = {
            {0, 1, 4, false}, {1024, 4, 6, true}, {2048, 4, MostPointLights, true}};
        return presets[Level];
    }
};
