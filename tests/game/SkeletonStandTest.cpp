#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "game/catalogue/DinosaurBones.h"
#include "support/EngineTest.h"

namespace {

// Where a bone's model lies on its stand, in the stand's own space.
Bounds PlacedBounds(const DinosaurBonePlace& place, float scale) {
    const Bounds own = place.Item->Model->GetMesh()->Extent;
    const Quat turn = FromEuler(place.Turn);
    Bounds placed;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? own.Max.x : own.Min.x, corner & 2 ? own.Max.y : own.Min.y,
                         corner & 4 ? own.Max.z : own.Min.z};
        placed.Include(place.At + turn * (point * scale));
    }
    return placed;
}

bool Touch(const Bounds& one, const Bounds& other, float slack) {
    return glm::all(glm::lessThanEqual(one.Min, other.Max + Vec3(slack))) &&
           glm::all(glm::lessThanEqual(other.Min, one.Max + Vec3(slack)));
}

class SkeletonStandTest : public EngineTest {};

}  // namespace

// Each location's skeleton stands on its stand, above the floor and within its edges, and no bone
// hangs in the air apart from the others.
TEST_F(SkeletonStandTest, EverySkeletonStandsWholeOnItsStand) {
    constexpr float Slack = 0.03f;
    for (const DinosaurBoneCollectablesListSO& list :
         Assets::Settings<DinosaurBonesListsSettingsSO>().Lists) {
        SCOPED_TRACE(NameOf(list.Scene));
        ASSERT_NE(list.Stand, nullptr);
        const Bounds stand = list.Stand->GetMesh()->Extent;
        std::vector<Bounds> bones;
        for (const DinosaurBonePlace& place : list.BoneCollectables) {
            bones.push_back(PlacedBounds(place, list.Scale));
        }
        for (size_t number = 0; number < bones.size(); ++number) {
            const Bounds& bone = bones[number];
            const std::string name = list.BoneCollectables[number].Item->Name;
            EXPECT_GE(bone.Min.y, stand.Min.y) << name << " sinks below the floor";
            EXPECT_TRUE(bone.Min.x >= stand.Min.x - Slack && bone.Max.x <= stand.Max.x + Slack &&
                        bone.Min.z >= stand.Min.z - Slack && bone.Max.z <= stand.Max.z + Slack)
                << name << " sticks out over the edge of the stand";
            const bool joined = std::ranges::any_of(bones, [&](const Bounds& other) {
                return &other != &bone && Touch(bone, other, Slack);
            });
            EXPECT_TRUE(joined) << name << " touches no other bone";
        }
    }
}
