/*
 * Holds small helpers that keep no state: rounding prices, writing times, turning points,
 * comparing versions and handling the children of scene objects. The price functions differ only
 * in the step, deduction and floor they pass to one shared rounding, except for the one that
 * rounds to the nearest whole number. The longer time format builds on the shorter one.
 */
#include "game/common/GlobalFunctions.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/scene/Object.h"

namespace GlobalFunctions {

namespace {

int RoundUp(float price, int step, int less, int least) {
    // With a step of 100 and 10 off, 250 goes up to 300 and comes out as 290. The floor is applied
    // last, after the deduction.
    return std::max(least, RoundToInt(static_cast<double>(std::ceil(price / step)) * step - less));
}

}  // namespace

int GetRoundedPrice(float price) {
    return RoundUp(price, 100, 10, 90);
}

int GetRoundedPrice50(float price) {
    // A price of 20 would come to 49, so the floor lifts it to 50, while 60 gives 99.
    return RoundUp(price, 50, 1, 50);
}

int GetRoundedPrice100(float price) {
    return RoundUp(price, 100, 0, 100);
}

int GetRoundedPrice10(float price) {
    return RoundUp(price, 10, 0, 40);
}

int GetRoundedPrice10Minus10(float price) {
    return RoundUp(price, 10, 10, 40);
}

int GetRoundedPrice5Minus1(float price) {
    return RoundUp(price, 5, 1, 4);
}

int GetRoundedPrice1(float price) {
    return RoundToInt(price);
}

std::string GetFormattedTimeStringMMSS(int seconds) {
    seconds = std::max(seconds, 0);
    // Minutes do not wrap at the hour: 3725 seconds give "62:05" here, and "01:02:05" in the
    // longer form.
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string GetFormattedTimeStringHHMMSS(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{}", seconds / 3600, GetFormattedTimeStringMMSS(seconds % 3600));
}

Vec3 RotatePointAroundYAxis(Vec3 point, float angleDegrees) {
    const float cosine = std::cos(angleDegrees * DegreesToRadians);
    const float sine = std::sin(angleDegrees * DegreesToRadians);
    return {point.x * cosine + point.z * sine, point.y, point.z * cosine - point.x * sine};
}

Vec3 RotatePointAroundPoint(Vec3 point, Vec3 center, float angleDegrees) {
    return center + RotatePointAroundYAxis(point - center, angleDegrees);
}

bool IsVersionAOldernThanVersionB(std::string_view versionA, std::string_view versionB) {
    if (versionA.empty() || versionB.empty()) {
        return versionA.empty();
    }
    const std::vector<std::string_view> a = Split(versionA, '.');
    const std::vector<std::string_view> b = Split(versionB, '.');
    // A part that is absent or not a number counts as 0, so "1.2" equals "1.2.0". Comparing
    // numbers rather than text puts "1.9" before "1.10".
    const auto number = [](const auto& parts, size_t i) {
        return i < parts.size() ? ParseInt(parts[i]).value_or(0) : 0;
    };
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (number(a, i) != number(b, i)) {
            return number(a, i) < number(b, i);
        }
    }
    return false;
}

void SetLayerAllChildren(Object& root, Layer layer) {
    root.SetLayer(layer);
}

void DestroyAllChildren(Object& parent) {
    // Runs from the last child to the first, so that one leaving the list does not shift those
    // still to be visited.
    for (size_t i = parent.Children().size(); i > 0; --i) {
        parent.Children()[i - 1]->Destroy();
    }
}

}  // namespace GlobalFunctions
