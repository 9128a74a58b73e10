#include "engine/physics/CapsuleMover.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/Ground.h"

namespace {

constexpr float Gap = 0.002f;
constexpr float LongestStep = 0.17f;
constexpr float TolerableDepth = 0.01f;
constexpr int PushesPerStep = 8;
// No corner of a ground triangle is further than this from its centre.
constexpr float TriangleReach = 0.45f;

}  // namespace

CapsuleMover::CapsuleMover(const Shape& capsule, Vec3 position, float reach) : _capsule(capsule) {
    PlacedShape around = PlacedShape::Of(capsule, position);
    around.Radius += reach;
    if (Ground* ground = Ground::Latest()) {
        ground->GetTerrain().EachTriangle(around.Reach(), [this](Vec3 a, Vec3 b, Vec3 c) {
            _triangles.push_back({a, b, c, (a + b + c) / 3.0f});
        });
    }
    for (const Collider* collider : Physics::Overlap(around, Layers::Solid)) {
        if (collider->IsSolid()) {
            _obstacles.push_back(collider->Placed());
        }
    }
}

Penetration CapsuleMover::Deepest(Vec3 position) const {
    const PlacedShape capsule = PlacedShape::Of(_capsule, position);
    const Bounds axis = Bounds::Around(capsule.Center, capsule.HalfSize);
    Penetration deepest;
    float nearest = capsule.Radius;
    for (const Triangle& triangle : _triangles) {
        Vec3 onAxis = axis.Closest(triangle.Center);
        const float limit = nearest + TriangleReach;
        if (SquaredLength(onAxis - triangle.Center) > limit * limit) {
            continue;
        }
        const Vec3 onTriangle = ClosestOnTriangle(onAxis, triangle.A, triangle.B, triangle.C);
        onAxis = axis.Closest(onTriangle);
        const float distance = glm::distance(onAxis, onTriangle);
        if (distance < nearest && distance > 0) {
            nearest = distance;
            deepest = {(onAxis - onTriangle) / distance, capsule.Radius - distance};
        }
    }
    for (const PlacedShape& obstacle : _obstacles) {
        const Penetration penetration = Penetrate(capsule, obstacle);
        if (penetration.Depth > deepest.Depth) {
            deepest = penetration;
        }
    }
    return deepest;
}

float CapsuleMover::PushClear(Outcome& outcome, bool standsOnFloors) const {
    for (int push = 0; push < PushesPerStep; ++push) {
        const auto [normal, depth] = Deepest(outcome.Position);
        if (depth <= 0) {
            return 0;
        }
        const bool isFloor = normal.y >= LeastFloorNormal;
        outcome.HasFloor |= isFloor;
        if (!isFloor) {
            outcome.Walls.push_back(normal);
        }
        // Straight up off a floor, or nobody could stand still on a slope.
        const Vec3 away = isFloor && standsOnFloors ? Axis::Up / normal.y : normal;
        outcome.Position += away * std::min(depth + Gap, LongestStep);
    }
    return Deepest(outcome.Position).Depth;
}

CapsuleMover::Outcome CapsuleMover::Move(Vec3 from, Vec3 displacement) const {
    const int steps =
        std::max(1, static_cast<int>(std::ceil(glm::length(displacement) / LongestStep)));
    Outcome outcome{from};
    for (int step = 0; step < steps; ++step) {
        const Vec3 before = outcome.Position;
        outcome.Position += displacement / static_cast<float>(steps);
        if (PushClear(outcome, true) <= TolerableDepth) {
            continue;
        }
        // Squeezed, as between a rising floor and a ceiling. The step is taken back, unless it was
        // worse where it came from.
        const float depth = PushClear(outcome, false);
        if (depth > TolerableDepth && depth >= Deepest(before).Depth) {
            outcome.Position = before;
            break;
        }
    }
    return outcome;
}
