#pragma once

#include "engine/core/Math.h"

// A box with a rounded skin. With no box it is a sphere, with only a height a capsule, and with no
// skin a plain box. In metres: an object's scale does not change it.
struct Shape {
    Vec3 Center{0};
    Vec3 HalfSize{0};
    float Radius = 0;

    static Shape Box(Vec3 size, Vec3 center = {}) { return {center, size / 2.0f, 0}; }
    static Shape Sphere(float radius, Vec3 center = {}) { return {center, Vec3(0), radius}; }
    // Upright; the height includes both caps.
    static Shape Capsule(float radius, float height, Vec3 center = {}) {
        return {center, {0, height / 2 - radius, 0}, radius};
    }
};

// A shape at its place in the world.
struct PlacedShape {
    Vec3 Center{0};
    Quat Rotation{1, 0, 0, 0};
    Vec3 HalfSize{0};
    float Radius = 0;

    static PlacedShape Of(const Shape& shape, Vec3 position, Quat rotation = {1, 0, 0, 0}) {
        return {position + rotation * shape.Center, rotation, shape.HalfSize, shape.Radius};
    }

    // The nearest point of the box under the skin.
    Vec3 ClosestOnCore(Vec3 point) const;
    Bounds Reach() const;
};

// How far, and which way, one shape must move to clear another. Negative while they are apart.
struct Penetration {
    Vec3 Normal{0, 1, 0};
    float Depth = -Infinity;
};

Penetration Penetrate(const PlacedShape& mover, const PlacedShape& obstacle);
Vec3 ClosestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);
