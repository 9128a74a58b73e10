#pragma once

#include "engine/core/Lazy.h"
#include "engine/render/GroundTexture.h"
#include "engine/terrain/Ground.h"

// What a location's ground is made of, from assets/grounds.
struct GroundLook {
    static constexpr const char* AssetFolder = "grounds";

    std::string Name;
    GroundTexture Turf;
    // From the top down: layer 1 is the first.
    std::vector<GroundTexture> Strata;
    GroundTexture Bedrock;
    // How strongly the turf is striped, as by a mower.
    float Stripes = 0;
    // Below the last stratum they come round again, from this one.
    int RepeatFrom = 1;

    // Above this height the turf covers the ground.
    static constexpr float TurfLip = -0.04f;

    static bool ShowsBedrock(const GroundField& field, Vec3 point) {
        return field.IsBedrock(point) && point.y < -0.3f;
    }

    const GroundTexture& StratumOf(int layer) const;
    // What the surface of the ground is made of at the point.
    const GroundTexture& SurfaceAt(const GroundField& field, Vec3 point) const;
    void AfterRead(const JsonIn& in) const;
};
FIELDS(GroundLook, Turf, Strata, Bedrock, Stripes, RepeatFrom);

// Draws the `Ground`, and the turf around it out to the horizon.
class GroundView final : public Rostered<GroundView> {
public:
    // Ground further than this from a camera is not drawn.
    static constexpr float Range = 34;
    // The side of the square, about the origin, that `Shade` covers.
    static constexpr float ShadeSpan = 96;

    GroundView(Ground& ground, const GroundLook& look) : Source(ground), Look(look) {}

    Ground& Source;
    const GroundLook& Look;
    // Red is how much sun reaches the turf, green how much sky.
    Lazy<Picture> Shade;
};
