/*
 * Lets tests print points, compare them within a distance and count how often an event is raised.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace glm {

// Stands in glm's namespace so that GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const Vec3& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

}  // namespace glm

MATCHER_P2(IsNear, point, tolerance, "") {
    return glm::distance(arg, point) <= tolerance;
}

// Counts the raises of an event.
class Heard {
public:
    template <class... Args>
    explicit Heard(Event<Args...>& event)
        : _subscription(event.Subscribe([this](Args...) { ++Times; })) {}

    // The handler adds to it through this object's address.
    int Times = 0;

private:
    Subscription _subscription;
};
