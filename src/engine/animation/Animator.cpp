/*
 * Plays a state machine of clips by posing objects relative to how they stood in `Awake`. Each
 * tick takes at most one transition, moves the state's time on, raises the frame events it passed
 * and then writes the pose. `_played` drives clips, events and transitions, while `_sinceEntry`
 * drives only the blend from the pose shown when the state was entered.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Assets.h"

Animator::Animator(std::string_view animation)
    : _animation(Assets::Named<Animation>(animation)), _parameters(_animation.Parameters) {
    // Entering a state here means `_state` is never null afterwards. `_parameters` is a copy, so
    // setting one leaves the shared animation alone.
    Play(_animation.Entry);
}

void Animator::Awake() {
    for (const auto& [name, state] : _animation.States) {
        for (const AnimationTrack& track : state.Tracks) {
            Object* target = track.Target.empty() ? &Owner() : Owner().FindNamed(track.Target);
            Ensure(target != nullptr, "an animation moves an object that is not there");
            // Tracks of several states that name the same object share one joint. It starts out
            // showing the rest pose.
            _joints[track.Target] = {target, target->LocalPosition(), target->LocalRotation(),
                                     target->LocalScale()};
        }
    }
}

void Animator::OnEnable() {
    Run(Animate());
}

// A routine rather than `Update`, so that it sees the parameters as this tick's updates left them.
Routine Animator::Animate() {
    while (true) {
        co_await NextFrame();
        if (Time::Delta() > 0) {
            // The transition comes first, so a new state already advances and shows in this tick.
            // With a delta of zero nothing happens at all, not even a transition.
            TakeTransition();
            Advance(Time::Delta() * Speed);
            ApplyPose();
        }
    }
}

void Animator::Set(std::string_view parameter, float value) {
    const auto found = _parameters.find(parameter);
    Ensure(found != _parameters.end(), "an animation lacks a parameter");
    found->second = value;
}

void Animator::Play(std::string_view state) {
    Enter(state, 0);
}

void Animator::Enter(std::string_view state, float blendSeconds) {
    const auto found = _animation.States.find(state);
    Ensure(found != _animation.States.end(), "an animation lacks a state");
    _state = &found->second;
    _played = 0;
    _sinceEntry = 0;
    _blendSeconds = blendSeconds;
    for (auto& [name, joint] : _joints) {
        // Starts from what is on show and not from the old state's clip, so a blend that is cut
        // short does not jump.
        joint.BlendedFrom = joint.Shown;
    }
}

void Animator::TakeTransition() {
    for (const AnimationTransition& transition : _state->Transitions) {
        // The comparison is exact, so `Is` suits flags and whole numbers. Where several
        // transitions are met, the first in the list wins.
        const bool isMet = transition.When.empty() || Get(transition.When) == transition.Is;
        if (isMet && _played >= transition.After) {
            Enter(transition.To, transition.BlendSeconds);
            return;
        }
    }
}

void Animator::Advance(float seconds) {
    // Kept apart from `_state`, which a handler of `OnFrameEvent` may change by calling `Play`
    // while the loop below is still reading the events.
    const AnimationState& state = *_state;
    const float factor = state.SpeedParameter.empty() ? 1 : Get(state.SpeedParameter);
    const float before = _played;
    // Converts seconds to plays: 0.02 seconds of a state that lasts 0.5 adds 0.04.
    const float unlimited = before + seconds * factor / state.Seconds;
    const float after = state.Loops ? unlimited : std::min(unlimited, 1.0f);
    // Whole plays are dropped once the first is over, or precision would drain away.
    _played = after >= 2 ? 1 + glm::fract(after) : after;
    // Runs at the state's own pace: at double speed, a blend of 0.08 takes 0.04 seconds. Like
    // `_played`, it is written before any event is raised, so a `Play` from a handler is not
    // overwritten.
    _sinceEntry += seconds * factor;
    for (const auto& [time, name] : state.Events) {
        // True when a whole play plus `time` lies in this step. For an event at 0.3, a step from
        // 1.25 to 1.35 goes from 0.95 to 1.05, whose floors are 0 and 1.
        if (std::floor(after - time) > std::floor(before - time)) {
            OnFrameEvent.Raise(name);
        }
    }
}

Animator::Pose Animator::PoseOf(const std::string& joint) const {
    // A state that does not loop ends at exactly 1, and its fraction would be 0, which is the
    // start again.
    const float time = _state->Loops ? glm::fract(_played) : _played;
    for (const AnimationTrack& track : _state->Tracks) {
        if (track.Target == joint) {
            // An empty scale curve must mean 1, the size at rest, and not zero.
            return {track.Position.SmoothAt(time), track.Rotation.SmoothAt(time),
                    track.Scale.IsEmpty() ? Vec3(1) : track.Scale.SmoothAt(time)};
        }
    }
    // A joint that this state does not move goes back to its rest pose.
    return {};
}

void Animator::ApplyPose() {
    // Without a blend time the new pose shows at once, and there is no division by zero.
    const float blend = _blendSeconds > 0 ? SmoothStep(_sinceEntry / _blendSeconds) : 1;
    for (auto& [name, joint] : _joints) {
        const Pose pose = PoseOf(name);
        joint.Shown.Position = Lerp(joint.BlendedFrom.Position, pose.Position, blend);
        joint.Shown.Rotation = Lerp(joint.BlendedFrom.Rotation, pose.Rotation, blend);
        joint.Shown.Scale = Lerp(joint.BlendedFrom.Scale, pose.Scale, blend);
        if (joint.Target) {
            joint.Target->SetLocalPosition(joint.RestPosition + joint.Shown.Position);
            // The offset turns the object about its parent's axes, as it is applied after the rest
            // rotation.
            joint.Target->SetLocalRotation(FromEuler(joint.Shown.Rotation) * joint.RestRotation);
            joint.Target->SetLocalScale(joint.RestScale * joint.Shown.Scale);
        }
    }
}
