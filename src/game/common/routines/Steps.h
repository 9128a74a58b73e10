#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

// The few steps from which every timed routine of `ZDRLibrary` is made.
namespace steps {

// One value of one target. A routine on it ends quietly when the target goes.
template <class T>
struct Property {
    Ref<const Referable> Target;
    std::function<T()> Get;
    std::function<void(T)> Set;
};

template <class Target, class Getter, class Setter>
auto Of(Target& target, Getter get, Setter set) {
    using T = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>;
    return Property<T>{target, [&target, get] { return std::invoke(get, target); },
                       [&target, set](T value) { std::invoke(set, target, value); }};
}

// For a public field.
template <class Target, class T, class Holder>
Property<T> Of(Target& target, T Holder::*field) {
    return Of(target, field, [field](Target& owner, T value) { owner.*field = value; });
}

// One component of a property that is a vector.
template <class V>
Property<float> Part(Property<V> whole, int axis) {
    const auto set = [whole, axis](float value) {
        V vector = whole.Get();
        vector[axis] = value;
        whole.Set(vector);
    };
    return {whole.Target, [whole, axis] { return whole.Get()[axis]; }, set};
}

template <class Target>
Property<float> AlphaOf(Target& target) {
    return Of(target, &Target::Alpha, &Target::SetAlpha);
}

inline Property<Vec3> PositionOf(Object& object) {
    return Of(object, &Object::Position, &Object::SetPosition);
}

inline Property<Vec3> LocalPositionOf(Object& object) {
    return Of(object, &Object::LocalPosition, &Object::SetLocalPosition);
}

inline Property<Vec3> EulerOf(Object& object) {
    return Of(object, &Object::Euler, &Object::SetEuler);
}

inline Property<Vec3> LocalEulerOf(Object& object) {
    return Of(object, &Object::LocalEuler, &Object::SetLocalEuler);
}

inline Property<Vec3> ScaleOf(Object& object) {
    return Of(object, &Object::LocalScale, &Object::SetLocalScale);
}

// How a progress runs from 0 to 1.
struct Pace {
    float Seconds = 0;
    Clock On = Clock::Game;
    // It goes on for one more update when an advance lands exactly on 1.
    bool IncludesEnd = false;
    bool IsSmooth = false;
    float StartsAt = 0;
};

inline Pace Linear(float seconds) {
    return {seconds};
}

inline Pace Through(float seconds) {
    return {.Seconds = seconds, .IncludesEnd = true};
}

inline Pace Smooth(float seconds) {
    return {.Seconds = seconds, .IsSmooth = true};
}

using Goal = std::function<bool(float ratio)>;

// Each frame: stops if the target has gone or `goesOn` says so, advances, and calls `write`. With
// no `goesOn` it runs to the end of its pace.
Routine Progress(Ref<const Referable> target, Pace pace, std::function<void(float ratio)> write,
                 Goal goesOn = {});
// Calls `step` once a frame for as long as it returns true.
Routine EachFrame(Ref<const Referable> target, std::function<bool()> step);

Routine Do(Ref<const Referable> target, std::function<void()> action);
Routine Sequence(Routine first, Routine second);
// `routine` reads its start values only when the wait is over.
Routine Delayed(float seconds, Routine routine);
// Logs `complaint` if it is dropped before the action has run.
Routine CallAfter(float seconds, std::function<void()> action, std::string complaint);

// From `from`, or else from the value found at the first step.
template <class T>
Routine Change(Property<T> property, std::optional<T> from, T to, Pace pace, Goal goesOn = {}) {
    if (property.Target) {
        const T start = from ? *from : property.Get();
        co_await Progress(
            property.Target, pace, [&](float ratio) { property.Set(Lerp(start, to, ratio)); },
            goesOn);
    }
}

template <class T>
Routine Change(Property<T> property, T to, Pace pace, Goal goesOn = {}) {
    return Change<T>(std::move(property), std::nullopt, to, pace, std::move(goesOn));
}

template <class T>
Routine Write(Property<T> property, T value) {
    return Do(property.Target, [property, value] { property.Set(value); });
}

// Writes the end value once more when it is over.
template <class T>
Routine ChangeExactly(Property<T> property, T to, Pace pace) {
    return Sequence(Change(property, to, pace), Write(property, to));
}

// Runs, with no bound on the progress, until the value is within `accuracy`.
template <class T>
Routine Approach(Property<T> property, T to, float seconds, float accuracy) {
    return Change(property, to, Linear(seconds),
                  [=](float) { return glm::distance(property.Get(), to) > accuracy; });
}

// Covers the share `speed` of the remaining way each frame, until it is within `accuracy`.
template <class T>
Routine CloseIn(Property<T> property, T to, float speed, float accuracy) {
    while (property.Target && glm::distance(property.Get(), to) > accuracy) {
        property.Set(Lerp(property.Get(), to, speed));
        co_await NextFrame();
    }
}

template <class T>
Routine GrowFromZero(Property<T> property, float seconds) {
    if (property.Target) {
        co_await Change<T>(property, T(0), property.Get(), Linear(seconds));
    }
}

}  // namespace steps
