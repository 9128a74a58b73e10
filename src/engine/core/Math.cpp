/*
 * Gives the awkward inputs of everyday geometry a defined result, such as NaN, overflow, full
 * turns, zero-length segments, opposite directions and empty boxes. Angles come in and go out in
 * degrees and are radians only within a calculation. ToEuler undoes the order of turns in
 * FromEuler, and LookRotation relies on it, so the three must change together.
 */
#include "engine/core/Math.h"

#include <climits>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

int RoundToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Clamped before the cast, since converting a double that an int cannot hold is undefined.
    return static_cast<int>(std::nearbyint(std::clamp<double>(value, INT_MIN, INT_MAX)));
}

int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}

float WrapDegrees(float degrees) {
    const float rest = std::fmod(degrees, 360.0f);
    const float wrapped = rest < 0 ? rest + 360 : rest;
    // A tiny negative rest such as -0.000001 rounds to exactly 360 once 360 is added, so that
    // becomes 0, as does -0.
    return wrapped >= 360 || wrapped == 0 ? 0 : wrapped;
}

float DeltaDegrees(float from, float to) {
    const float delta = WrapDegrees(to - from);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

Vec3 ClosestOnSegment(Vec3 start, Vec3 end, Vec3 point) {
    const Vec3 along = end - start;
    const float squaredLength = SquaredLength(along);
    if (squaredLength == 0) {
        return start;
    }
    return start + along * Clamp01(glm::dot(point - start, along) / squaredLength);
}

Quat AroundAxis(Vec3 axis, float degrees) {
    return glm::angleAxis(degrees * DegreesToRadians, axis);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = DirectionOf(from);
    to = DirectionOf(to);
    const float cosine = glm::dot(from, to);
    if (cosine < -0.9999f) {
        // Opposite: any axis across them will do.
        const Vec3 across = std::abs(from.x) < 0.9f ? Axis::Right : Axis::Up;
        return glm::angleAxis(glm::pi<float>(), DirectionOf(glm::cross(from, across)));
    }
    const Vec3 axis = glm::cross(from, to);
    // Before normalizing, w is 1 + cos and the axis part has length sin, which is proportional to
    // the half-angle form: for 90 degrees w ends as 0.707. A zero vector gives no turn.
    return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

Quat FromEuler(Vec3 degrees) {
    return AroundAxis(Axis::Up, degrees.y) * AroundAxis(Axis::Right, degrees.x) *
           AroundAxis(Axis::Forward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 0.0001f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = radians / DegreesToRadians;
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat LookRotation(Vec3 direction) {
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    const float yaw = std::atan2(direction.x, direction.z);
    return FromEuler(Vec3(pitch, yaw, 0) / DegreesToRadians);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vec4(position, 1);
    return matrix;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has infinite corners, whose centre would be NaN.
    if (IsEmpty()) {
        return {};
    }
    const Vec3 half = Size() * 0.5f;
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values add up the farthest reach: a 2 m cube turned 45 degrees about Y reaches
        // 1.41 along x and z.
        reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    }
    return Around(TransformPoint(matrix, Center()), reach);
}
