#pragma once

#include <utility>
#include <vector>

#include "engine/core/Color.h"

// A value over time, through keys of [time, value] in ascending order.
template <class T>
struct Curve {
    std::vector<std::pair<float, T>> Keys;

    bool IsEmpty() const { return Keys.empty(); }

    // Straight lines between the keys.
    T At(float time) const {
        return Between(time, [](float t) { return t; });
    }

    // Eases out of every key and into the next.
    T SmoothAt(float time) const { return Between(time, SmoothStep); }

private:
    template <class Easing>
    T Between(float time, Easing ease) const {
        for (size_t i = 1; i < Keys.size(); ++i) {
            const auto& [fromTime, from] = Keys[i - 1];
            const auto& [toTime, to] = Keys[i];
            if (time < toTime) {
                return Lerp(from, to, ease(InverseLerp(fromTime, toTime, time)));
            }
        }
        return Keys.empty() ? T{} : Keys.back().second;
    }
};

using Gradient = Curve<Color>;
