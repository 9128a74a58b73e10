#include "game/tools/rope/Rope.h"

#include "engine/model/Solid.h"

namespace {

constexpr float Radius = 0.028f;
constexpr float GazeRadius = 0.12f;
constexpr float SegmentLength = 0.09f;
constexpr int MostSegments = 2048;
constexpr size_t FixedPoints = 2;
// Off the floor and beside the head, but still within the room that the player took up.
const Vec3 HangOffset{0.15f, 0.45f, 0.15f};
// The loose end hangs around the player's head, where a tap is meant to dig.
constexpr float UngrippedEnd = 2;

std::vector<Vec3> HangFrom(const std::vector<Vec3>& points) {
    std::vector<Vec3> hanging;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = i < FixedPoints ? points[i] : points[i] + HangOffset;
        // It goes in by the mouth of the hole, and not through the turf on the way there.
        if (i == FixedPoints) {
            hanging.emplace_back(point.x, std::max(point.y + 0.3f, 0.45f), point.z);
        }
        hanging.push_back(point);
    }
    return hanging;
}

int SegmentsFor(const Spline& spline, float length) {
    return std::clamp(static_cast<int>(spline.Length() / length), 1, MostSegments);
}

Lazy<Mesh> MeshAlong(Spline spline, RopeMaterial material) {
    if (spline.Length() == 0) {
        return {};
    }
    return [spline = std::move(spline), material] {
        return MakeStrandedTube(spline.Sample(SegmentsFor(spline, SegmentLength)), Radius,
                                material.Strand, material.Stripe);
    };
}

}  // namespace

Rope& Rope::Build(Object& scene, Vec3 winch) {
    Object& object = scene.AddChild("Rope");
    object.SetLayer(Layer::Interactive);
    auto& rope = object.Attach<Rope>();
    rope._winch = winch;
    rope._splineMesh = object.Attach<MeshRenderer>();
    rope._ropeBaseMesh = object.Attach<MeshRenderer>();
    rope._splineCollider = object.Attach<PathCollider>(GazeRadius);
    rope._splineCollider->SetEnabled(false);
    rope._splineFollower =
        object.AddChild("Follower").Attach<SplineFollower>(SplineFollower::Towards::Start);
    return rope;
}

void Rope::SetPoints(const std::vector<Vec3>& points) {
    _base = {_winch, points.front()};
    const Spline spline(HangFrom(points));
    std::vector<Vec3> grip = spline.Sample(SegmentsFor(spline, 0.5f));
    const Vec3 end = grip.back();
    while (!grip.empty() && glm::distance(grip.back(), end) < UngrippedEnd) {
        grip.pop_back();
    }
    _splineCollider->SetPoints(std::move(grip));
    _splineFollower->SetPath(spline);
    RebuildMesh();
}

void Rope::SetMaterial(const RopeMaterial& material) {
    _material = material;
    RebuildMesh();
}

void Rope::RebuildMesh() {
    _splineMesh->Geometry = MeshAlong(_splineFollower->Path(), _material);
    _ropeBaseMesh->Geometry = MeshAlong(Spline(_base), _material);
}
