/*
 * Flattens each segment onto the plane across the ray, where the ray is a single point, and
 * compares the gap with the radius. `direction` must have unit length, as `Physics::Raycast` makes
 * it.
 */
#include "engine/physics/PathCollider.h"

std::optional<RayHit> PathCollider::Raycast(Vec3 origin, Vec3 direction, float length) const {
    std::optional<RayHit> nearest;
    // Seen along the ray, the ray is a point and each piece of the path still a segment.
    const auto across = [&](Vec3 point) {
        return point - origin - direction * glm::dot(point - origin, direction);
    };
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec3 from = across(_points[i - 1]);
        const Vec3 to = across(_points[i]);
        const Vec3 miss = ClosestOnSegment(from, to, Vec3(0));
        if (SquaredLength(miss) > _radius * _radius) {
            continue;
        }
        // Flattening keeps proportions, so the share along the flattened segment also holds on the
        // real one.
        const Vec3 onPath =
            Lerp(_points[i - 1], _points[i],
                 InverseLerp(0, glm::distance(from, to), glm::distance(from, miss)));
        // With a radius of 0.5 and a miss of 0.3, the surface lies 0.4 before the nearest
        // approach.
        const float distance = glm::dot(onPath - origin, direction) -
                               std::sqrt(_radius * _radius - SquaredLength(miss));
        if (distance > 0 && distance <= length) {
            // From here on a later segment counts only if it is no farther.
            length = distance;
            const Vec3 point = origin + direction * distance;
            nearest = RayHit{&Owner(), point, DirectionOf(point - onPath), distance};
        }
    }
    return nearest;
}
