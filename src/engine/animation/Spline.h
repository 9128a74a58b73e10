#pragma once

#include <vector>

#include "engine/core/Math.h"

// A smooth line through points in the world. Places on it are fractions of its length, 0 to 1.
class Spline {
public:
    Spline() = default;
    explicit Spline(const std::vector<Vec3>& points);

    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    Vec3 At(float fraction) const;
    // The place nearest to the point.
    float Project(Vec3 point) const;
    // `segments` + 1 points, evenly spaced from end to end.
    std::vector<Vec3> Sample(int segments) const;

private:
    // The curve as short straight pieces, and how far along it each begins.
    std::vector<Vec3> _samples;
    std::vector<float> _distances;
};
