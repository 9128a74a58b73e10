/*
 * Rounds and bounds the points that go into a save, and decides whether a new day has begun for
 * daily things.
 */
#include "game/records/Basics.h"

#include <fmt/core.h>

#include "game/common/GlobalConstants.h"

namespace {

// 1.237 becomes 123.7, then 124, then 1.24.
float ToTwoDecimals(float value) {
    return static_cast<float>(std::nearbyint(value * 100.0) / 100.0);
}

}  // namespace

LightVector3::LightVector3(Vec3 point)
    : x(ToTwoDecimals(point.x)), y(ToTwoDecimals(point.y)), z(ToTwoDecimals(point.z)) {}

std::string LightVector3::ToString() const {
    return fmt::format("{}:{}:{}", x, y, z);
}

void LightVector3::AfterRead(const JsonIn&) {
    constexpr float furthest = 2000;
    for (float* coordinate : {&x, &y, &z}) {
        *coordinate = std::clamp(*coordinate, -furthest, furthest);
    }
}

// Both conditions must hold. A last day that lies ahead of the clock gives false until the clock
// has passed it.
bool IsNewDaySince(DateTime lastDay) {
    const DateTime now = Calendar::Now();
    return lastDay.DayNumber() < now.DayNumber() &&
           now.Seconds - lastDay.Seconds >
               GlobalConstants::MinHoursDistanceToSetNewDay * DateTime::SecondsPerHour;
}
