/*
 * Builds fades, tints and fill changes by pairing a property of one target with a pace from
 * `steps`. What ends a routine differs: `FadeDown` and `FadeUp` watch the alpha, the users of
 * `Approach` watch the distance left, and the rest run for their time. A start value that is not
 * passed in is read when the change begins, after any delay.
 */
#include "game/common/routines/Fading.h"

using namespace steps;

namespace {

// The goal replaces the time limit, so only the alpha ends this: if it is at or below `limit` from
// the start, nothing is written. The whole `time` is spent whatever the start: from 0.5 to 0 in 2
// seconds is 0.25 a second.
Routine FadeDown(ui::Graphic& graphic, float limit, float time) {
    return Change(AlphaOf(graphic), limit, Linear(time),
                  [&graphic, limit](float) { return graphic.Alpha() > limit; });
}

Routine FadeUp(ui::Graphic& graphic, float time) {
    return Change(AlphaOf(graphic), 1.0f, Linear(time),
                  [&graphic](float) { return graphic.Alpha() < 1; });
}

Property<float> FillOf(ui::Panel& panel) {
    return Of(panel, &ui::Panel::FillAmount, &ui::Panel::SetFillAmount);
}

}  // namespace

namespace ZDRLibrary {

// Runs on the real clock, and the write after it sets exactly `targetAlpha` whatever ratio the
// last frame reached.
Routine DOFade(ui::Group& canvasGroup, float targetAlpha, float time) {
    return ChangeExactly(AlphaOf(canvasGroup), targetAlpha,
                         {.Seconds = time, .On = Clock::Real, .IncludesEnd = true});
}

Routine ChangeImageAlpha(ui::Graphic& image, float target, float time) {
    return Change(AlphaOf(image), target, Linear(time));
}

Routine ChangeImageAlphaDelay(ui::Graphic& image, float target, float time, float delay) {
    return Delayed(delay, ChangeImageAlpha(image, target, time));
}

Routine TextAlphaToValue(ui::Text& text, float time, float target) {
    return Change(AlphaOf(text), target, Through(time));
}

Routine TextAlphaToValueDelay(ui::Text& text, float time, float target, float delay) {
    return Delayed(delay, TextAlphaToValue(text, time, target));
}

// The image keeps its present tint through the delay and then jumps to `from`.
Routine ColorToColor(ui::Graphic& image, Color from, Color to, float time, float delay) {
    return Delayed(delay, Change<Color>(Of(image, &ui::Graphic::Tint, &ui::Graphic::SetTint), from,
                                        to, Through(time)));
}

Routine alphaToZero(ui::Graphic& image, float time) {
    return FadeDown(image, 0, time);
}

Routine ImageAlphaToZero(ui::Graphic& image, float time, float delay) {
    return Delayed(delay, FadeDown(image, 0, time));
}

Routine TextAlphaToZero(ui::Text& text, float time, float delay) {
    return ImageAlphaToZero(text, time, delay);
}

Routine alphaToOneText(ui::Text& text, float time) {
    return FadeUp(text, time);
}

Routine alphaToOneRaw(ui::Image& image, float time) {
    return FadeUp(image, time);
}

Routine alphaToZeroRaw(ui::Image& image, float time, float limit) {
    return FadeDown(image, limit, time);
}

Routine alphaToZeroSprite(ui::Image& sprite, float time) {
    return FadeDown(sprite, 0, time);
}

Routine alphaToOneSprite(ui::Image& sprite, float time) {
    return FadeUp(sprite, time);
}

// Works up or down, since it compares distance; with an accuracy of 0 it ends only at exactly
// `dest`.
Routine alphaToFloatSprite(ui::Image& sprite, float dest, float time) {
    return Approach(AlphaOf(sprite), dest, time, 0);
}

Routine ChangeMaterialAlphaChannel(MeshRenderer& renderer, float to, float time) {
    const auto get = [](MeshRenderer& target) { return target.Look.Tint.A; };
    const auto set = [](MeshRenderer& target, float alpha) { target.Look.Tint.A = alpha; };
    return Change(Of(renderer, get, set), to, Through(time));
}

Routine ChangeMaterialColor(MeshRenderer& renderer, Color to, float time) {
    const auto get = [](MeshRenderer& target) { return target.Look.Tint; };
    // The glow's own colour is not read: it takes the tint's from the first write on.
    const auto set = [](MeshRenderer& target, Color color) { target.Look = {color, color}; };
    return Change(Of(renderer, get, set), to, Through(time));
}

Routine ChangeMaterialMeshColor(MeshRenderer& renderer, Color to, float time) {
    return ChangeMaterialColor(renderer, to, time);
}

// An `amount` of 1.5 counts as 1. The goal compares the panel's fill with it, so an amount the
// panel could not hold would keep this running.
Routine SmoothFillAmount(ui::Panel& image, float amount, float time) {
    return Approach(FillOf(image), Clamp01(amount), time, 0.001f);
}

Routine SmoothFillerAmount(ui::Panel& image, float from, float to, float time) {
    return Change<float>(FillOf(image), from, to, Linear(time));
}

Routine SmoothFillerAmountWithDelay(ui::Panel& image, float from, float to, float time,
                                    float delayTime) {
    return Delayed(delayTime, SmoothFillerAmount(image, from, to, time));
}

}  // namespace ZDRLibrary
