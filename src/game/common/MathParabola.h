#pragma once

#include "engine/core/Math.h"

namespace MathParabola {

// A point of an arc, in two dimensions or three, that is `height` above the straight line half way.
// Past the ends it stays over the end and goes on falling.
template <class Point>
Point Parabola(Point start, Point end, float height, float t) {
    const float lift = 4 * height * t;
    Point point = Lerp(start, end, t);
    point.y += lift - lift * t;
    return point;
}

}  // namespace MathParabola
