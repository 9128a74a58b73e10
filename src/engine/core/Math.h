#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed metres: +X right, +Y up, +Z forward. Angles are degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265f;
inline constexpr float Tau = 2 * Pi;
inline constexpr float DegreesToRadians = 0.017453292f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Down{0, -1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Lands exactly on `to` at the end, which plain arithmetic does not promise.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : LerpUnclamped(from, to, std::max(t, 0.0f));
}

inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float SmoothStep(float t) {
    const float clamped = Clamp01(t);
    return clamped * clamped * (3 - 2 * clamped);
}

// Halves go to the even neighbour; what an int cannot hold stops at its limit.
int RoundToInt(double value);
int SaturatingAdd(int a, int b);

// Into [0, 360).
float WrapDegrees(float degrees);
// The shorter way round, in (-180, 180].
float DeltaDegrees(float from, float to);

template <class V>
float SquaredLength(const V& vector) {
    return glm::dot(vector, vector);
}

// Zero for a vector too short to have a direction.
template <class V>
V DirectionOf(const V& vector) {
    const float length = glm::length(vector);
    return length < 0.00001f ? V(0) : vector / length;
}

template <class V>
V ClampLength(const V& vector, float limit) {
    return SquaredLength(vector) > limit * limit ? glm::normalize(vector) * limit : vector;
}

inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 ClosestOnSegment(Vec3 start, Vec3 end, Vec3 point);

// Applied about Z, then X, then Y. Positive yaw turns +Z towards +X; positive pitch looks down.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
// The shortest turn that takes one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);
// The rotation without roll whose forward is `direction`.
Quat LookRotation(Vec3 direction);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

// The entry at `index`, or the nearest one when the index is outside the list.
template <class List>
auto& ClampedAt(List& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(std::size(list)) - 1)];
}

// An axis-aligned box; empty until it includes something.
struct Bounds {
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    static Bounds Around(Vec3 center, Vec3 halfSize) {
        return {center - halfSize, center + halfSize};
    }

    void Include(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Closest(Vec3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vec3 point) const { return Closest(point) == point; }
    Bounds Grown(float margin) const { return {Min - margin, Max + margin}; }
    Bounds Transformed(const Mat4& matrix) const;
};
