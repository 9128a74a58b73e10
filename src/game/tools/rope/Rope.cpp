/*
 * Lays a rope through open space as a list of legs, one for each point it is given, and joins them
 * into one spline. `SetPoints` drives this: legs, spline, handle, collider and mesh follow in that
 * order, each built on what came before. `SetMaterial` redoes only the mesh. `WayOut` and
 * `HangingPointAt` read the crane's tip from `_points`, so they need at least two points to have
 * been set.
 */
#include "game/tools/rope/Rope.h"

#include "engine/model/Solid.h"
#include "engine/terrain/AirPath.h"

namespace {

constexpr float Radius = 0.022f;
constexpr float GazeRadius = 0.12f;
constexpr float SegmentLength = 0.07f;
constexpr int MostSegments = 2048;
// The first two points are used as given; each later one is replaced by a hanging point near it.
constexpr size_t FixedPoints = 2;
constexpr size_t CraneTip = 1;
// Off the floor, and towards the wall so that it is not in the player's face.
constexpr float HangHeight = 0.5f;
constexpr float FurthestHang = 0.6f;
constexpr float WallGap = 0.22f;
// A spline through points further apart would swing out into the walls.
constexpr float LongestStretch = 0.8f;
// The loose end hangs around the player's head, where a tap is meant to dig.
constexpr float UngrippedEnd = 2;
// Room for a rider under the crane's beam.
constexpr float RiderHeight = 1.5f;

// Short stretches through the open, without the point they start from.
std::vector<Vec3> LegBetween(const GroundField& field, Vec3 from, Vec3 to) {
    std::vector<Vec3> corners = FindBends(field, from, to);
    corners.push_back(to);
    std::vector<Vec3> leg;
    for (const Vec3& corner : corners) {
        // A gap of 2 is cut into ceil(2 / 0.8) = 3 stretches, with points at one and two thirds. A
        // gap of 0 adds just the corner, so a leg has at least one point and `back()` on it is
        // valid.
        const float stretches = std::ceil(glm::distance(from, corner) / LongestStretch);
        for (int stretch = 1; stretch < stretches; ++stretch) {
            leg.push_back(Lerp(from, corner, stretch / stretches));
        }
        leg.push_back(corner);
        from = corner;
    }
    return leg;
}

void Append(std::vector<Vec3>& line, const std::vector<Vec3>& leg) {
    line.insert(line.end(), leg.begin(), leg.end());
}

int SegmentsFor(const Spline& spline, float length) {
    // The quotient is cut to a whole number and held to at least 1: at 0.07 a segment, a length of
    // 1 gets 14 segments and one of 0.05 gets 1.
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

Rope& Rope::Build(Object& scene, Ground& ground, Vec3 winch) {
    Object& object = scene.AddChild("Rope");
    object.SetLayer(Layer::Interactive);
    auto& rope = object.Attach<Rope>();
    rope._ground = ground;
    rope._winch = winch;
    rope._splineMesh = object.Attach<MeshRenderer>();
    rope._ropeBaseMesh = object.Attach<MeshRenderer>();
    rope._splineCollider = object.Attach<PathCollider>(GazeRadius);
    rope._splineCollider->SetEnabled(false);
    rope._handle = object.AddChild("Handle");
    rope._handle->Attach<MeshRenderer>(Model::Named("rope_handle"));
    return rope;
}

void Rope::SetPoints(const std::vector<Vec3>& points) {
    LayLegs(points);
    std::vector<Vec3> line;
    for (const std::vector<Vec3>& leg : _legs) {
        Append(line, leg);
    }
    _spline = Spline(line);
    _handle->SetPosition(line.back());
    RebuildCollider();
    RebuildMesh();
}

void Rope::SetMaterial(const RopeMaterial& material) {
    _material = material;
    RebuildMesh();
}

Spline Rope::WayOut(Vec3 feet, Vec3 landing) const {
    const Vec3 rider = feet + Axis::Up * HangHeight;
    std::vector<Vec3> way{landing, _points[CraneTip] + Axis::Down * RiderHeight};
    const float nearest = _spline.Project(rider) * _spline.Length();
    for (float along = 0; along < nearest - LongestStretch; along += LongestStretch) {
        if (const Vec3 point = _spline.At(along / _spline.Length()); point.y < 0) {
            Append(way,
                   way.size() == 2 ? LegBetween(Field(), way.back(), point) : std::vector{point});
        }
    }
    Append(way, LegBetween(Field(), way.back(), rider));
    return Spline(way);
}

Vec3 Rope::HangingPointAt(Vec3 feet) const {
    const Vec3 point = feet + Axis::Up * HangHeight;
    const Vec3 toCrane = DirectionOf(Flat(_points[CraneTip] - point));
    // A wall 0.5 away lets the point move 0.28 towards the crane, one 0.1 away not at all; with no
    // wall within 0.6 it moves 0.38.
    const float room = Field().Raycast(point, toCrane, FurthestHang).value_or(FurthestHang);
    return Field().PushedClear(point + toCrane * std::max(room - WallGap, 0.0f), WallGap);
}

// The ground is only ever dug away, so a leg that has been laid stays good.
void Rope::LayLegs(const std::vector<Vec3>& points) {
    // Legs are kept for as long as old and new points agree: if only the fourth of four differs,
    // three stay and one is laid. The old `_points` are needed for this, so they are replaced
    // after it, yet before `HangingPointAt` reads the crane's tip below.
    const auto firstNew =
        std::mismatch(points.begin(), points.end(), _points.begin(), _points.end()).first;
    _legs.resize(firstNew - points.begin());
    _points = points;
    // But the rim that the first one lies on may be gone.
    if (_legs.size() > FixedPoints) {
        // It ends where it did before, so the leg after it still joins on.
        _legs[FixedPoints] = LegBetween(Field(), _points[CraneTip], _legs[FixedPoints].back());
    }
    for (size_t i = _legs.size(); i < points.size(); ++i) {
        const Vec3 end = i < FixedPoints ? points[i] : HangingPointAt(points[i]);
        _legs.push_back(LegBetween(Field(), i == 0 ? end : _legs.back().back(), end));
    }
}

void Rope::RebuildCollider() {
    std::vector<Vec3> grip = _spline.Sample(SegmentsFor(_spline, 0.5f));
    const Vec3 end = grip.back();
    // Samples are dropped from the loose end until one lies at least 2 away from it. If none does,
    // the collider gets no points.
    while (!grip.empty() && glm::distance(grip.back(), end) < UngrippedEnd) {
        grip.pop_back();
    }
    _splineCollider->SetPoints(std::move(grip));
}

void Rope::RebuildMesh() {
    // A material can be set before there are points; it is kept and used once `SetPoints` is
    // called.
    if (!_points.empty()) {
        _splineMesh->Geometry = MeshAlong(_spline, _material);
        _ropeBaseMesh->Geometry = MeshAlong(Spline({_winch, _points.front()}), _material);
    }
}
