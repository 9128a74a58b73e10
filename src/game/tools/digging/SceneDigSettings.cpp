/*
 * Looks up, for a location and a depth, how hard the ground is and which texture it shows, both
 * from the same list of bands. The checks after reading guarantee the first entry that the lookups
 * fall back on.
 */
#include "game/tools/digging/SceneDigSettings.h"

#include "engine/assets/JsonIn.h"
#include "game/common/GlobalConstants.h"
#include "game/common/LocationEntries.h"

namespace {

int BandAt(const std::vector<DigDepthData>& bands, float depth) {
    int band = static_cast<int>(bands.size()) - 1;
    // With bands from 0, 2 and 5, a depth of 3 falls in band 1. A depth of exactly 2 still belongs
    // to band 0.
    while (band > 0 && depth <= bands[band].Depth) {
        --band;
    }
    return band;
}

}  // namespace

float SceneDigDepthData::GetDifficultyCoefficient(float depth) const {
    return DepthData[BandAt(DepthData, depth)].DifficultyCoefficient;
}

int SceneDigDepthData::GetTextureIndex(float depth) const {
    return GlobalConstants::TextureIndexOffset +
           BandAt(DepthData, GlobalConstants::MetersCoef * depth);
}

void SceneDigDepthData::AfterRead(const JsonIn& in) const {
    in.Require(!DepthData.empty(), "a location needs at least one band");
}

const SceneDigDepthData& SceneDigSettings::GetData(SceneNames scene) const {
    const SceneDigDepthData* data = EntryOfLocation(DigSettings, scene);
    return data ? *data : DigSettings.front();
}

void SceneDigSettings::AfterRead(const JsonIn& in) const {
    in.Require(!DigSettings.empty(), "there must be at least one location");
}
