#include "engine/render/GroundView.h"

#include "engine/assets/JsonIn.h"

const GroundTexture& GroundLook::StratumOf(int layer) const {
    const int count = static_cast<int>(Strata.size());
    if (layer > count) {
        layer = RepeatFrom + (layer - count - 1) % (count - RepeatFrom + 1);
    }
    return ClampedAt(Strata, layer - 1);
}

void GroundLook::AfterRead(const JsonIn& in) const {
    in.Require(!Strata.empty(), "a ground needs Strata");
    in.Require(RepeatFrom >= 1 && RepeatFrom <= static_cast<int>(Strata.size()),
               "RepeatFrom must name one of the Strata");
}
