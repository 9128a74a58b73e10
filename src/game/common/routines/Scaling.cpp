/*
 * Changes an object's scale, or a UI node's width, over time. The pop functions share
 * `PopRoutine`, which picks the scale to settle at and then runs two halves, one to a peak and one
 * away from it; the others hand a property and its end value to `steps`.
 */
#include "game/common/routines/Scaling.h"

#include "engine/ui/Node.h"

using namespace steps;

namespace {

constexpr float PopPeak = 1.1f;

enum class Pop { AndBack, FromOneAndBack, ToZero, FromZero };

Routine PopRoutine(Property<Vec3> scale, Pop kind, float time) {
    if (!scale.Target) {
        co_return;
    }
    // Hidden means a scale vector no longer than about 0.1: 0.05 on each axis gives 0.0075 and
    // counts, 0.06 gives 0.0108 and does not.
    const bool isHidden = SquaredLength(scale.Get()) <= 0.01f + 1e-8f;
    // A `FromZero` pop of something at scale 2 runs from 0 to 2.2 to 2; at scale 0 it runs from 0
    // to 1.1 to 1.
    const Vec3 rest =
        kind == Pop::FromOneAndBack || (kind == Pop::FromZero && isHidden) ? Vec3(1) : scale.Get();
    co_await Change<Vec3>(scale, kind == Pop::FromZero ? Vec3(0) : rest, rest * PopPeak,
                          Linear(time / 2));
    const bool restartsFromPeak = kind == Pop::AndBack || kind == Pop::FromOneAndBack;
    const std::optional<Vec3> peak =
        restartsFromPeak ? std::optional(rest * PopPeak) : std::nullopt;
    co_await Change(scale, peak, kind == Pop::ToZero ? Vec3(0) : rest, Linear(time / 2));
}

}  // namespace

namespace ZDRLibrary {

// Without `oneAsNormal` the scale found is taken as the rest, so a pop started while another has
// it at 1.05 takes 1.05 as its rest.
Routine PopScale(Object& transform, float time, bool oneAsNormal) {
    return PopRoutine(ScaleOf(transform), oneAsNormal ? Pop::FromOneAndBack : Pop::AndBack, time);
}

Routine PopScaleToZero(Object& transform, float time) {
    return PopRoutine(ScaleOf(transform), Pop::ToZero, time);
}

Routine PopScaleFromZero(Object& transform, float time) {
    return PopRoutine(ScaleOf(transform), Pop::FromZero, time);
}

Routine PopScaleDelay(Object& transform, float time, float delay, bool oneAsNormal) {
    return Delayed(delay, PopScale(transform, time, oneAsNormal));
}

Routine PopScaleToZeroDelay(Object& transform, float time, float delay) {
    return Delayed(delay, PopScaleToZero(transform, time));
}

Routine PopScaleFromZeroDelay(Object& transform, float time, float delay) {
    return Delayed(delay, PopScaleFromZero(transform, time));
}

Routine LocalScale(Object& transform, Vec3 to, float time) {
    return Change(ScaleOf(transform), to, Linear(time));
}

Routine LocalScaleWithDelay(Object& transform, Vec3 to, float time, float delayTime) {
    return Delayed(delayTime, LocalScale(transform, to, time));
}

// `from` is the value at progress 0, not the present one: from 0 to 10 with `done` at 0.4 and a
// time of 5 seconds, it goes on from 4 and takes the 3 seconds left.
Routine LocalScaleContinueFrom(Object& transform, Vec3 from, Vec3 to, float time, float done) {
    return Change<Vec3>(ScaleOf(transform), from, to, {.Seconds = time, .StartsAt = done});
}

Routine ScaleFromToByTime(Object& transform, Vec3 fromScale, Vec3 targetScale, float time) {
    return Change<Vec3>(ScaleOf(transform), fromScale, targetScale, Through(time));
}

Routine scaleByTime(Object& transform, Vec3 to, float time, float accuracy) {
    return Approach(ScaleOf(transform), to, time, accuracy);
}

Routine smoothChangeSizeDelta(ui::Node& rectangle, float width, float speed, float accuracy) {
    return CloseIn(Part(Of(rectangle, &ui::Node::Size, &ui::Node::SetSize), 0), width, speed,
                   accuracy);
}

}  // namespace ZDRLibrary
