/*
 * Runs timed changes as tasks in the world's `Tweens` list. The static starters add a tween and
 * return it, so that its ease, clock and follow-up can be chained on. `Step` then applies the
 * eased progress each time until the time is up, and `Complete` applies the end. A target and a
 * `Property` mark what a tween drives, which is how others find it to replace, stop or finish it.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/World.h"

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - rest * rest;
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * Pi);
        case Ease::OutBack:
            // Overshoots and comes back: 0 at the start, about 1.09 half way and 1 at the end.
            return 1 + rest * rest * (1.7f - 2.7f * rest);
    }
    return t;
}

Tween& Tween::Run(Component& owner, float seconds, Apply apply) {
    const auto tween = std::make_shared<Tween>(seconds, std::move(apply));
    World::Get().Tweens.Add(owner, tween);
    // The local pointer ends here, so the reference is good only as long as the world's list keeps
    // the tween.
    return *tween;
}

Tween& Tween::Value(Component& owner, float from, float to, float seconds,
                    std::function<void(float)> set) {
    return Run(owner, seconds,
               [from, to, set = std::move(set)](float t) { set(Between(from, to, t)); });
}

Tween& Tween::Move(Component& owner, Object& target, Vec3 to, float seconds) {
    return Change(owner, target, Property::Position, &Object::Position, &Object::SetPosition, to,
                  seconds);
}

Tween& Tween::LocalMove(Component& owner, Object& target, Vec3 to, float seconds) {
    // Passes the same property as `Move`, since both drive the object's position, only in
    // different spaces.
    return Change(owner, target, Property::Position, &Object::LocalPosition,
                  &Object::SetLocalPosition, to, seconds);
}

Tween& Tween::Rotate(Component& owner, Object& target, Vec3 euler, float seconds) {
    return Change(owner, target, Property::Rotation, &Object::Rotation, &Object::SetRotation,
                  FromEuler(euler), seconds);
}

Tween& Tween::LocalRotate(Component& owner, Object& target, Vec3 euler, float seconds) {
    return Change(owner, target, Property::Rotation, &Object::LocalRotation,
                  &Object::SetLocalRotation, FromEuler(euler), seconds);
}

Tween& Tween::Scale(Component& owner, Object& target, Vec3 to, float seconds) {
    return Change(owner, target, Property::Scale, &Object::LocalScale, &Object::SetLocalScale, to,
                  seconds);
}

Tween& Tween::Punch(Component& owner, Object& target, float amount, float seconds, int vibrato) {
    // Has to come before the scale is read: it settles a running punch, whose passing size would
    // otherwise be taken for the rest.
    Replace(target, Property::Scale);
    const Vec3 rest = target.LocalScale();
    // Counted in half waves: a vibrato of 10 over 0.5 seconds gives 5, and there are never fewer
    // than 2.
    const float swings = std::max(2.0f, vibrato * seconds);
    Tween& tween = Run(owner, seconds, [=, &target](float t) {
        // The last factor fades the swing to nothing, so t = 1 gives exactly `rest` even when
        // `swings` is not whole.
        target.SetLocalScale(rest + amount * std::sin(t * swings * Pi) * (1 - t * t));
    });
    tween._isPunch = true;
    // Linear, so that the swings keep an even rhythm.
    return tween.Of(target, Property::Scale).With(Ease::Linear);
}

// Hands out shared pointers in a list of its own, so callers can stop tweens, or run callbacks
// that start new ones, without disturbing the world's list. The cast requires that this list holds
// nothing but tweens.
std::vector<std::shared_ptr<Tween>> Tween::RunningOn(const Referable& target) {
    std::vector<std::shared_ptr<Tween>> running;
    for (const auto& task : World::Get().Tweens.Tasks()) {
        const auto tween = std::static_pointer_cast<Tween>(task);
        if (tween->IsRunning() && tween->_target.Get() == &target) {
            running.push_back(tween);
        }
    }
    return running;
}

void Tween::Replace(const Referable& target, Property property) {
    for (const auto& tween : RunningOn(target)) {
        if (tween->_property != property) {
            continue;
        }
        // A punch left half way would leave its target swollen for good.
        if (tween->_isPunch) {
            tween->_apply(1);
        }
        // The follow-up given to `Then` does not run, and a tween that is not a punch leaves its
        // value where it stands.
        tween->Stop();
    }
}

void Tween::Kill(const Referable& target) {
    for (const auto& tween : RunningOn(target)) {
        // Leaves values as they are and runs no follow-up, unlike `KillCompleted`, which does both
        // the last step and the follow-up.
        tween->Stop();
    }
}

void Tween::KillCompleted(const Referable& target) {
    for (const auto& tween : RunningOn(target)) {
        tween->Complete();
    }
}

Tween& Tween::Of(const Referable& target, Property property) {
    // Until this is set, searches by target do not find the tween.
    _target = target;
    _property = property;
    return *this;
}

Tween& Tween::With(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::OnReal() {
    _clock = Clock::Real;
    return *this;
}

Tween& Tween::Then(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    return *this;
}

void Tween::Complete() {
    // Stops first, so that a follow-up which kills or replaces tweens on the same target does not
    // find this one running.
    Stop();
    if (HasLostTarget()) {
        return;
    }
    // Bypasses the ease, so the end value is met exactly.
    _apply(1);
    if (_onComplete) {
        _onComplete();
    }
}

void Tween::Step() {
    _elapsed += Time::Delta(_clock);
    // The small margin absorbs rounding in the summed deltas, which could otherwise cost one more
    // step. A tween of no length also ends here, before the division below. If the target is gone,
    // `Complete` just stops it.
    if (HasLostTarget() || _elapsed >= _seconds - 1e-6) {
        Complete();
    } else {
        _apply(Eased(_ease, static_cast<float>(_elapsed / _seconds)));
    }
}
