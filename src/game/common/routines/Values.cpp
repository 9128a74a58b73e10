/*
 * Builds routines that move a number over many frames. Volumes, speeds, radii and camera gain are
 * wrapped as a property that Change or Approach drives. Texts are rewritten by a lambda that
 * EachFrame runs until it returns false, with the remaining state kept inside the lambda.
 * SlowMotion instead writes the global time scale, which the whole game shares.
 */
#include "game/common/routines/Values.h"

#include <fmt/core.h>

#include "game/common/GlobalFunctions.h"

using namespace steps;

namespace {

// Scale and physics step move together, so their ratio stays constant at any pace.
void SetPace(float scale) {
    Time::SetScale(scale);
    Time::SetPhysicsStep(scale * Time::DefaultPhysicsStep);
}

Routine CountDown(ui::Text& text, float time, std::string (*format)(float)) {
    return EachFrame(text, [&text, time, format]() mutable {
        // Checked before writing, so the first frame shows the full time, and a time of zero or
        // less leaves the text untouched.
        if (time <= 0) {
            return false;
        }
        text.SetText(format(time));
        time -= Time::Delta();
        return true;
    });
}

Property<float> VolumeOf(AudioSource& source) {
    return Of(source, &AudioSource::Volume, &AudioSource::SetVolume);
}

}  // namespace

namespace ZDRLibrary {

Routine ChangeVolume(AudioSource& source, float to, float time) {
    return Change(VolumeOf(source), to, Through(time));
}

Routine smoothAudioFloat(AudioSource& source, float end, float time) {
    return Approach(VolumeOf(source), end, time, 0.01f);
}

Routine SmoothAnimatorSpeed(Animator& animator, float to, float time) {
    return Change(Of(animator, &Animator::Speed), to, Through(time));
}

Routine ChangeSphereColliderRadius(Collider& sphere, float to, float time) {
    const auto get = [](Collider& target) { return target.GetShape().Radius; };
    const auto set = [](Collider& target, float radius) {
        target.SetShape(Shape::Sphere(radius, target.GetShape().Center));
    };
    return Change(Of(sphere, get, set), to, Linear(time));
}

Routine smoothFloat(float start, float end, float time) {
    struct Copy : Referable {
        float Value = 0;
    } copy;
    // The copy lives in the coroutine's frame, so awaiting here keeps it alive while Approach
    // still refers to it.
    copy.Value = start;
    co_await Approach(Of(copy, &Copy::Value), end, time, 0.01f);
}

Routine SlowMotion(float time, float limit) {
    while (Time::Scale() > limit) {
        // The pace falls per frame, not per second: from 1 to a limit of 0.5 takes 12 frames.
        SetPace(Time::Scale() * 0.94f);
        co_await NextFrame();
    }
    co_await Seconds(limit * time);
    while (Time::Scale() < 1) {
        // While the game is paused there is nothing to speed up.
        if (Time::Scale() > 0) {
            SetPace(Time::Scale() * 1.06f);
        }
        co_await NextFrame();
    }
    // The last step of 1.06 can overshoot, so the pace is set to exactly 1.
    SetPace(1);
}

Routine SmoothCameraShake(VirtualCamera& camera, float intensity, float time) {
    const Property<float> gain = Of(camera, &VirtualCamera::AmplitudeGain);
    return Sequence(Change<float>(gain, 0.0f, intensity, Through(time / 2)),
                    Change<float>(gain, intensity, 0.0f, Through(time / 2)));
}

Routine TimeToText(ui::Text& text, float time) {
    return CountDown(text, time, [](float left) {
        // Drops fractions and whole hours: 3665.9 becomes 65, shown as 01:05.
        return GlobalFunctions::GetFormattedTimeStringMMSS(static_cast<int>(left) % 3600);
    });
}

Routine ReloadingTimer(ui::Text& text, float time) {
    return CountDown(text, time, [](float left) { return fmt::format("{:.0f}", left); });
}

Routine ChangeNumberSmooth(ui::Text& text, float from, float to, float del) {
    return EachFrame(text, [&text, from, to, del]() mutable {
        if (from == to) {
            return false;
        }
        // The extra 1 keeps the steps from shrinking to nothing near the target. From 0 to 100
        // with del 10, the first steps are 11 and 9.9, shown as 11 and 20.
        from += std::copysign(std::abs(to - from) / del + 1, to - from);
        from = std::abs(to - from) < 2 ? to : from;
        text.SetText(std::to_string(RoundToInt(std::trunc(from))));
        return true;
    });
}

std::string NumberToExponent(float number) {
    if (number <= 1000) {
        return fmt::format("{:.0f}", number);
    }
    constexpr std::string_view suffixes = "KMBTQ";
    // Integer division counts groups of three digits: 25000000 has a logarithm of about 7.4, cut
    // to 7, giving 2 and so 25.0M. The early return above keeps this at 1 or more, so the suffix
    // index can't be negative.
    const int thousands = static_cast<int>(std::log10(static_cast<double>(number))) / 3;
    const std::string_view suffix =
        thousands <= std::ssize(suffixes) ? suffixes.substr(thousands - 1, 1) : "";
    return fmt::format("{:.1f}{}", number / std::pow(1000.0, thousands), suffix);
}

}  // namespace ZDRLibrary
