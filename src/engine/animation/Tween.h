#pragma once

#include <functional>

#include "engine/scene/Component.h"

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutBack };

float Eased(Ease ease, float t);

// Takes something from one state to another over time, for a component.
//
//     Tween::Scale(*this, lid, Vec3(1), 0.2f).With(Ease::OutBack).OnReal().Then([] { ... });
//
// A tween of a property replaces one that is still running on the same property of the same
// target, and ends by itself when the target goes.
class Tween final : public Task {
public:
    using Apply = std::function<void(float progress)>;
    enum class Property { None, Position, Rotation, Scale, Alpha, Fill, Volume };

    // Calls `apply` every tick with the eased progress, the last time with exactly 1.
    static Tween& Run(Component& owner, float seconds, Apply apply);
    static Tween& Value(Component& owner, float from, float to, float seconds,
                        std::function<void(float)> set);

    static Tween& Move(Component& owner, Object& target, Vec3 to, float seconds);
    static Tween& LocalMove(Component& owner, Object& target, Vec3 to, float seconds);
    static Tween& Rotate(Component& owner, Object& target, Vec3 euler, float seconds);
    static Tween& LocalRotate(Component& owner, Object& target, Vec3 euler, float seconds);
    static Tween& Scale(Component& owner, Object& target, Vec3 to, float seconds);
    // Swells by `amount`, wobbles, and ends on the scale it began with.
    static Tween& Punch(Component& owner, Object& target, float amount, float seconds,
                        int vibrato = 10);

    template <class Target>
    static Tween& Fade(Component& owner, Target& target, float alpha, float seconds) {
        return Change(owner, target, Property::Alpha, &Target::Alpha, &Target::SetAlpha, alpha,
                      seconds);
    }

    template <class Target>
    static Tween& Fill(Component& owner, Target& target, float amount, float seconds) {
        return Change(owner, target, Property::Fill, &Target::FillAmount, &Target::SetFillAmount,
                      amount, seconds);
    }

    template <class Target>
    static Tween& Volume(Component& owner, Target& target, float volume, float seconds) {
        return Change(owner, target, Property::Volume, &Target::Volume, &Target::SetVolume, volume,
                      seconds)
            .With(Ease::Linear);
    }

    // Ends every tween of the target: where it stands, or at its end.
    static void Kill(const Referable& target);
    static void KillCompleted(const Referable& target);

    Tween(float seconds, Apply apply) : _seconds(seconds), _apply(std::move(apply)) {}

    Tween& With(Ease ease);
    Tween& OnReal();
    Tween& Then(std::function<void()> onComplete);

    void Complete() override;

private:
    template <class Target, class Getter, class Setter, class T>
    static Tween& Change(Component& owner, Target& target, Property property, Getter get,
                         Setter set, T to, float seconds) {
        Replace(target, property);
        const T from = std::invoke(get, target);
        const auto apply = [=, &target](float t) {
            std::invoke(set, target, Between(from, to, t));
        };
        return Run(owner, seconds, apply).Of(target, property);
    }

    template <class T>
    static T Between(T from, T to, float t) {
        return t == 1 ? to : LerpUnclamped(from, to, t);
    }

    static Quat Between(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }

    static std::vector<std::shared_ptr<Tween>> RunningOn(const Referable& target);
    static void Replace(const Referable& target, Property property);
    Tween& Of(const Referable& target, Property property);
    bool HasLostTarget() const { return _property != Property::None && !_target; }
    void Step() override;

    float _seconds;
    Apply _apply;
    std::function<void()> _onComplete;
    Ref<const Referable> _target;
    Property _property = Property::None;
    Ease _ease = Ease::OutQuad;
    Clock _clock = Clock::Game;
    double _elapsed = 0;
    bool _isPunch = false;
};
