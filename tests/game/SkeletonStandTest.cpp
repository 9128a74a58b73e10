/*
 * Checks the skeletons in the game's settings against the geometry of their meshes, in the space
 * of the stand. Two precisions are used: turned bounding boxes for the rough layout, and
 * face-against-face contact for whether a bone is really held. Place turns a model into world-free
 * triangles and a box, Mount does so for a whole skeleton, and Meet compares two of the results.
 * ForEachSkeleton runs each test's check over every configured list.
 */
#include <array>
#include <functional>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/physics/Shape.h"
#include "game/catalogue/DinosaurBones.h"
#include "support/EngineTest.h"

namespace {

// Where a bone's model lies on its stand, in the stand's own space.
Bounds PlacedBounds(const DinosaurBonePlace& place, float scale) {
    const Bounds own = place.Item->Model->GetMesh()->Extent;
    const Quat turn = FromEuler(place.Turn);
    Bounds placed;
    // The three bits of the number pick an end on each axis: 5 is binary 101 and takes Max.x,
    // Min.y and Max.z. All eight corners are needed, because after a turn any of them may be the
    // outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? own.Max.x : own.Min.x, corner & 2 ? own.Max.y : own.Min.y,
                         corner & 4 ? own.Max.z : own.Min.z};
        // Scale comes first, then the turn, then the shift; shifting earlier would scale and turn
        // the position too.
        placed.Include(place.At + turn * (point * scale));
    }
    return placed;
}

bool Touch(const Bounds& one, const Bounds& other, float slack) {
    // Boxes meet only if their ranges overlap on all three axes. The slack bridges a gap: with
    // 0.03, boxes 0.02 apart still touch.
    return glm::all(glm::lessThanEqual(one.Min, other.Max + Vec3(slack))) &&
           glm::all(glm::lessThanEqual(other.Min, one.Max + Vec3(slack)));
}

// A model's faces where it stands, in the stand's own space.
struct Placed {
    std::vector<std::array<Vec3, 3>> Faces;
    Bounds Box;
};

Placed Place(const Model& model, const Mat4& matrix) {
    const Mesh& mesh = *model.GetMesh();
    std::vector<Vec3> corners;
    Placed placed;
    for (const Vertex& vertex : mesh.Vertices) {
        corners.push_back(TransformPoint(matrix, vertex.Position));
        placed.Box.Include(corners.back());
    }
    // Three indices make a face. Testing index + 2 leaves out an incomplete last group and copes
    // with an empty mesh, where size() - 2 would wrap round.
    for (size_t index = 0; index + 2 < mesh.Indices.size(); index += 3) {
        placed.Faces.push_back({corners[mesh.Indices[index]], corners[mesh.Indices[index + 1]],
                                corners[mesh.Indices[index + 2]]});
    }
    return placed;
}

Bounds BoundsOf(const std::array<Vec3, 3>& face) {
    Bounds box;
    for (const Vec3& corner : face) {
        box.Include(corner);
    }
    return box;
}

// Solves from + t * along = face[0] + u * side1 + v * side2 for u, v and t with cross products, so
// no plane has to be worked out first.
bool SegmentCrosses(Vec3 from, Vec3 to, const std::array<Vec3, 3>& face) {
    const Vec3 side1 = face[1] - face[0];
    const Vec3 side2 = face[2] - face[0];
    const Vec3 along = to - from;
    const Vec3 across = glm::cross(along, side2);
    const float determinant = glm::dot(side1, across);
    // The determinant is near zero when the segment runs parallel to the face or the face has no
    // area. Dividing by it would give meaningless numbers, so such pairs are left to the distance
    // test in Reaches.
    if (std::abs(determinant) < 1e-12f) {
        return false;
    }
    const Vec3 offset = from - face[0];
    const float u = glm::dot(offset, across) / determinant;
    const Vec3 turned = glm::cross(offset, side1);
    const float v = glm::dot(along, turned) / determinant;
    const float t = glm::dot(side2, turned) / determinant;
    // The conditions on u and v keep the point inside the triangle, those on t keep it between the
    // two ends of the segment.
    return u >= 0 && v >= 0 && u + v <= 1 && t >= 0 && t <= 1;
}

// A side of one passes through a face of the other, or a corner of one lies within `slack` of a
// face of the other.
bool Reaches(const Placed& one, const Placed& other, float slack) {
    for (const auto& face : other.Faces) {
        // The box is grown by the slack so that the quick rejections below don't drop a corner
        // that lies just off the face.
        const Bounds near = BoundsOf(face).Grown(slack);
        if (!Touch(near, one.Box, 0)) {
            continue;
        }
        for (const auto& mine : one.Faces) {
            if (!Touch(BoundsOf(mine), near, 0)) {
                continue;
            }
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3 point = mine[corner];
                if (near.Contains(point) &&
                    glm::distance(ClosestOnTriangle(point, face[0], face[1], face[2]), point) <=
                        slack) {
                    return true;
                }
                // The remainder closes the triangle: corner 2 is joined to corner 0.
                if (SegmentCrosses(point, mine[(corner + 1) % 3], face)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool Meet(const Placed& one, const Placed& other, float slack) {
    // Reaches tries only the corners and sides of its first argument, so it is asked both ways: a
    // thin rod may pierce the middle of a large face that has no side near it. The box test comes
    // first because comparing all the faces is slow.
    return Touch(one.Box, other.Box, slack) &&
           (Reaches(one, other, slack) || Reaches(other, one, slack));
}

// The stand, then each bone as the skeleton shows it.
std::vector<Placed> Mount(const DinosaurBoneCollectablesListSO& list) {
    // The stand is part 0, so bone n of the list is part n + 1. The tests below count on this
    // order.
    std::vector<Placed> parts{Place(*list.Stand, Mat4(1))};
    for (const DinosaurBonePlace& place : list.BoneCollectables) {
        parts.push_back(
            Place(*place.Item->Model, Compose(place.At, FromEuler(place.Turn), Vec3(list.Scale))));
    }
    return parts;
}

// Each location's skeleton in turn, named in what fails.
void ForEachSkeleton(const std::function<void(const DinosaurBoneCollectablesListSO&)>& check) {
    for (const DinosaurBoneCollectablesListSO& list :
         Assets::Settings<DinosaurBonesListsSettingsSO>().Lists) {
        SCOPED_TRACE(NameOf(list.Scene));
        check(list);
    }
}

class SkeletonStandTest : public EngineTest {};

}  // namespace

// Each location's skeleton stands on its stand, above the floor and within its edges, and no bone
// hangs in the air apart from the others.
TEST_F(SkeletonStandTest, EverySkeletonStandsWholeOnItsStand) {
    constexpr float Slack = 0.03f;
    ForEachSkeleton([](const DinosaurBoneCollectablesListSO& list) {
        // A failed assertion leaves only this lambda, so the remaining skeletons are still
        // checked.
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
            // A bone would always touch itself, so it is told apart by address. This finds a
            // neighbour only; two pairs lying apart would pass here, which the next test rules
            // out.
            const bool joined = std::ranges::any_of(bones, [&](const Bounds& other) {
                return &other != &bone && Touch(bone, other, Slack);
            });
            EXPECT_TRUE(joined) << name << " touches no other bone";
        }
    });
}

// Every bone is held: it meets the stand or a bone that is held, and nothing hangs in the air.
// The skull, heaviest and furthest out, rests on a rod of its own.
TEST_F(SkeletonStandTest, EveryBoneIsHeldAndEverySkullRestsOnItsRod) {
    constexpr float Contact = 0.01f;
    ForEachSkeleton([](const DinosaurBoneCollectablesListSO& list) {
        const std::vector<Placed> parts = Mount(list);
        std::vector<bool> held(parts.size(), false);
        held[0] = true;
        // Holding spreads from the stand until a pass adds nothing. Several passes may be needed,
        // as a bone can rest on a later one: if part 1 rests on part 2 and part 2 on the stand,
        // the first pass holds 2 and the second holds 1.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t part = 1; part < parts.size(); ++part) {
                for (size_t other = 0; other < parts.size() && !held[part]; ++other) {
                    if (held[other] && Meet(parts[part], parts[other], Contact)) {
                        held[part] = grew = true;
                    }
                }
            }
        }
        for (size_t part = 1; part < parts.size(); ++part) {
            const std::string& name = list.BoneCollectables[part - 1].Item->Name;
            EXPECT_TRUE(held[part]) << name << " hangs in the air";
            if (name.ends_with("_skull")) {
                // Being held by a neighbouring bone is not enough for a skull; it has to meet the
                // stand itself.
                EXPECT_TRUE(Meet(parts[part], parts[0], Contact)) << name << " is off its rod";
            }
        }
    });
}

// A bone of the right side is the mirror image of its fellow on the left, so that nothing sits
// crooked; the skull sits square over the middle.
TEST_F(SkeletonStandTest, BothSidesMirrorEachOtherAndTheSkullSitsSquare) {
    constexpr float Slack = 0.01f;
    ForEachSkeleton([](const DinosaurBoneCollectablesListSO& list) {
        const std::vector<Placed> parts = Mount(list);
        const auto numberOf = [&](const std::string& name) {
            for (size_t number = 0; number < list.BoneCollectables.size(); ++number) {
                if (list.BoneCollectables[number].Item->Name == name) {
                    return static_cast<int>(number);
                }
            }
            return -1;
        };
        for (size_t number = 0; number < list.BoneCollectables.size(); ++number) {
            const std::string& name = list.BoneCollectables[number].Item->Name;
            const Bounds& box = parts[number + 1].Box;
            if (name.ends_with("_skull")) {
                EXPECT_NEAR(box.Center().z, 0, Slack) << name;
            }
            if (!name.ends_with("_left")) {
                continue;
            }
            // The 5 is the length of "_left".
            const std::string fellow = name.substr(0, name.size() - 5) + "_right";
            const int right = numberOf(fellow);
            ASSERT_GE(right, 0) << name << " has no fellow";
            const Bounds& mirror = parts[right + 1].Box;
            // Mirroring in z changes the signs and swaps the ends: a range from 0.1 to 0.4 becomes
            // -0.4 to -0.1. Only the boxes are compared, not the faces.
            const Vec3 expectedMin{box.Min.x, box.Min.y, -box.Max.z};
            const Vec3 expectedMax{box.Max.x, box.Max.y, -box.Min.z};
            EXPECT_TRUE(
                glm::all(glm::lessThanEqual(glm::abs(mirror.Min - expectedMin), Vec3(Slack))) &&
                glm::all(glm::lessThanEqual(glm::abs(mirror.Max - expectedMax), Vec3(Slack))))
                << fellow << " does not mirror " << name;
        }
    });
}
