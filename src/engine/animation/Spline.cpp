/*
 * Turns points into a smooth curve and stores it as short straight pieces, with the distance from
 * the start to each sample. `At` and `Project` work on these samples and not on the curve itself.
 * Because they go by distance, equal fractions cover equal lengths however unevenly the points are
 * spaced.
 */
#include "engine/animation/Spline.h"

namespace {

constexpr int SamplesPerSpan = 8;

// The direction of travel at a point, no longer than the span it is used for: a long span beside
// a short one must not make the short one loop.
Vec3 Tangent(const std::vector<Vec3>& points, int index, float spanLength) {
    const Vec3 incoming = points[index] - ClampedAt(points, index - 1);
    const Vec3 outgoing = ClampedAt(points, index + 1) - points[index];
    // Half the sum of two directions is at most 1 long, so the result is at most the span's length
    // or 1.5: up to 0.4 on a span of 0.4, and 1.5 on a span of 10. Where the path turns straight
    // back, the two cancel out.
    return (DirectionOf(incoming) + DirectionOf(outgoing)) * 0.5f * std::min(spanLength, 1.5f);
}

}  // namespace

Spline::Spline(const std::vector<Vec3>& points) {
    if (points.empty()) {
        return;
    }
    // The first point is put in by hand, since each span adds only the samples after its start.
    // Three points make 1 + 2 * 8 = 17 samples.
    _samples = {points.front()};
    _distances = {0};
    for (int span = 0; span + 1 < std::ssize(points); ++span) {
        const Vec3 from = points[span];
        const Vec3 to = points[span + 1];
        const Vec3 leaving = Tangent(points, span, glm::distance(from, to));
        const Vec3 arriving = Tangent(points, span + 1, glm::distance(from, to));
        for (int i = 1; i <= SamplesPerSpan; ++i) {
            const float t = static_cast<float>(i) / SamplesPerSpan;
            // A cubic Hermite curve, with the part due to the tangents kept separate. That part is
            // zero at t = 0 and t = 1, so the line passes through every point given.
            const Vec3 bend = (leaving * (1 - t) - arriving * t) * (t * (1 - t));
            const Vec3 sample = Lerp(from, to, SmoothStep(t)) + bend;
            // Must come before the sample is added, while `back()` is still the one before it.
            _distances.push_back(_distances.back() + glm::distance(_samples.back(), sample));
            _samples.push_back(sample);
        }
    }
}

Vec3 Spline::At(float fraction) const {
    if (_samples.empty()) {
        return Vec3(0);
    }
    const float distance = Clamp01(fraction) * Length();
    // Finds the first sample strictly beyond the distance. It is never the first, whose distance
    // is 0, and the piece before it always has some length, even if points repeat. With distances
    // 0, 1 and 3, half way is 1.5, a quarter of the way from the second sample to the third.
    const size_t next =
        std::upper_bound(_distances.begin(), _distances.end(), distance) - _distances.begin();
    // Nothing lies beyond the full length, so a fraction of 1 ends here.
    if (next == _samples.size()) {
        return _samples.back();
    }
    return Lerp(_samples[next - 1], _samples[next],
                InverseLerp(_distances[next - 1], _distances[next], distance));
}

float Spline::Project(Vec3 point) const {
    float nearest = Infinity;
    float distance = 0;
    for (size_t i = 1; i < _samples.size(); ++i) {
        const Vec3 closest = ClosestOnSegment(_samples[i - 1], _samples[i], point);
        const float away = SquaredLength(closest - point);
        // On a tie the earlier place on the line wins.
        if (away < nearest) {
            nearest = away;
            // A piece that begins at 2 metres, met 0.5 along it, gives 2.5; on a line of 10 that
            // is 0.25.
            distance = _distances[i - 1] + glm::distance(_samples[i - 1], closest);
        }
    }
    return InverseLerp(0, Length(), distance);
}

std::vector<Vec3> Spline::Sample(int segments) const {
    std::vector<Vec3> points;
    for (int i = 0; i <= segments; ++i) {
        // `segments` must be at least 1, as it is the divisor. With 4, the fractions are 0, 0.25,
        // 0.5, 0.75 and 1.
        points.push_back(At(static_cast<float>(i) / segments));
    }
    return points;
}
