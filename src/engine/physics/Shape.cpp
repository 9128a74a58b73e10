/*
 * Treats every shape as a box core with a skin of some radius, so spheres, capsules and boxes
 * share one overlap test. `Penetrate` finds the nearest points of two cores, then lets the skins
 * decide the depth.
 */
#include "engine/physics/Shape.h"

Vec3 PlacedShape::ClosestOnCore(Vec3 point) const {
    // The conjugate of a unit rotation undoes it, which turns the point into the box's own axes
    // for the clamp.
    const Vec3 local = glm::conjugate(Rotation) * (point - Center);
    return Center + Rotation * glm::clamp(local, -HalfSize, HalfSize);
}

Bounds PlacedShape::Reach() const {
    return Bounds{-HalfSize, HalfSize}.Transformed(Compose(Center, Rotation)).Grown(Radius);
}

Penetration Penetrate(const PlacedShape& mover, const PlacedShape& obstacle) {
    // Going back and forth between two convex cores closes in on their nearest points.
    Vec3 onMover = mover.Center;
    Vec3 onObstacle{0};
    for (int round = 0; round < 4; ++round) {
        onObstacle = obstacle.ClosestOnCore(onMover);
        onMover = mover.ClosestOnCore(onObstacle);
    }
    const float skins = mover.Radius + obstacle.Radius;
    const float distance = glm::distance(onMover, onObstacle);
    if (distance > 0.001f) {
        // Spheres of radius 0.5 give a depth of 0.2 with centres 0.8 apart, and -0.2 at 1.2.
        return {(onMover - onObstacle) / distance, skins - distance};
    }

    // The cores themselves meet: leave by the nearest side, and never downwards.
    const Vec3 local = glm::conjugate(obstacle.Rotation) * (onMover - obstacle.Center);
    // Height has no `abs`, so it measures to the top alone.
    const Vec3 toSide{obstacle.HalfSize.x - std::abs(local.x), obstacle.HalfSize.y - local.y,
                      obstacle.HalfSize.z - std::abs(local.z)};
    const float nearest = std::min({toSide.x, toSide.y, toSide.z});
    Vec3 normal = Axis::Up;
    if (nearest == toSide.x) {
        normal = {std::copysign(1.0f, local.x), 0, 0};
    } else if (nearest == toSide.z) {
        normal = {0, 0, std::copysign(1.0f, local.z)};
    }
    // Never 0, so cores that meet always count as touching, even without skins.
    return {obstacle.Rotation * normal, std::max(skins + nearest, 0.001f)};
}

Vec3 ClosestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float squaredArea = SquaredLength(normal);
    const Vec3 corners[] = {a, b, c, a};
    Vec3 closest = a;
    float nearest = Infinity;
    for (int side = 0; side < 3; ++side) {
        const Vec3 from = corners[side];
        const Vec3 to = corners[side + 1];
        // A triangle without area has no usable normal, so all its sides are searched, which also
        // avoids dividing by 0 below.
        const bool isBeyond =
            squaredArea < 1e-12f || glm::dot(glm::cross(to - from, point - from), normal) < 0;
        if (!isBeyond) {
            continue;
        }
        const Vec3 onSide = ClosestOnSegment(from, to, point);
        if (SquaredLength(onSide - point) < nearest) {
            nearest = SquaredLength(onSide - point);
            closest = onSide;
        }
    }
    // Inside all three sides the point drops straight onto the plane. The normal is not of unit
    // length, hence the division by its square.
    return nearest < Infinity ? closest
                              : point - normal * (glm::dot(point - a, normal) / squaredArea);
}
