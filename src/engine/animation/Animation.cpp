/*
 * Checks an animation's names and durations once, so that `Animator` can rely on them while
 * playing.
 */
#include "engine/animation/Animation.h"

#include "engine/assets/JsonIn.h"

void Animation::AfterRead(const JsonIn& in) const {
    const auto requireState = [&](const std::string& name) {
        in.Require(States.contains(name), "there is no state \"" + name + "\"");
    };
    // An empty name means no parameter. Any other must exist, because `Animator::Get` uses what it
    // finds without checking.
    const auto requireParameter = [&](const std::string& name) {
        in.Require(name.empty() || Parameters.contains(name),
                   "there is no parameter \"" + name + "\"");
    };
    requireState(Entry);
    for (const auto& [name, state] : States) {
        // `Animator::Advance` divides by this.
        in.Require(state.Seconds > 0, "the state \"" + name + "\" takes no time");
        requireParameter(state.SpeedParameter);
        for (const AnimationTransition& transition : state.Transitions) {
            requireState(transition.To);
            requireParameter(transition.When);
        }
    }
}
