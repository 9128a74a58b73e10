/*
 * Chooses which texture the ground shows at a depth or a point, and checks a look when it is read.
 * `SurfaceAt` tries turf, then bedrock, then the stratum of the layer.
 */
#include "engine/render/GroundView.h"

#include "engine/assets/JsonIn.h"

const GroundTexture& GroundLook::StratumOf(int layer) const {
    const int count = static_cast<int>(Strata.size());
    if (layer > count) {
        // With 5 strata repeating from 3, layers 6, 7 and 8 give 3, 4 and 5, and layer 9 gives 3
        // again.
        layer = RepeatFrom + (layer - count - 1) % (count - RepeatFrom + 1);
    }
    return ClampedAt(Strata, layer - 1);
}

const GroundTexture& GroundLook::SurfaceAt(const GroundField& field, Vec3 point) const {
    if (point.y > TurfLip) {
        return Turf;
    }
    return ShowsBedrock(field, point) ? Bedrock : StratumOf(field.SurfaceLayerAt(point));
}

void GroundLook::AfterRead(const JsonIn& in) const {
    in.Require(!Strata.empty(), "a ground needs Strata");
    const bool isNamed = std::ranges::all_of(
        Strata, [](const GroundTexture& stratum) { return !stratum.Name.empty(); });
    in.Require(isNamed && !Turf.Name.empty() && !Bedrock.Name.empty(),
               "the turf, every stratum and the bedrock need a Name");
    // Keeps the divisor in `StratumOf` at 1 or more.
    in.Require(RepeatFrom >= 1 && RepeatFrom <= static_cast<int>(Strata.size()),
               "RepeatFrom must name one of the Strata");
}
