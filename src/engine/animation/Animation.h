#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Fields.h"

// How one object moves during a state, as offsets from the pose it was built with. Key times run
// from 0 to 1 over the state.
struct AnimationTrack {
    // The name of an object below the animator's; empty for the animator's own.
    std::string Target;
    Curve<Vec3> Position;
    Curve<Vec3> Rotation;
    Curve<Vec3> Scale;
};
FIELDS(AnimationTrack, Target, Position, Rotation, Scale);

struct AnimationTransition {
    std::string To;
    // Taken while this parameter equals `Is`; with no parameter, always.
    std::string When;
    float Is = 1;
    // Not before this much of the state has played.
    float After = 0;
    float BlendSeconds = 0.08f;
};
FIELDS(AnimationTransition, To, When, Is, After, BlendSeconds);

struct AnimationState {
    float Seconds = 1;
    bool Loops = true;
    // A parameter that multiplies this state's speed.
    std::string SpeedParameter;
    std::vector<AnimationTrack> Tracks;
    // [time, name]: raised as the state plays past that time.
    std::vector<std::pair<float, std::string>> Events;
    std::vector<AnimationTransition> Transitions;
};
FIELDS(AnimationState, Seconds, Loops, SpeedParameter, Tracks, Events, Transitions);

// A state machine of clips, from assets/animations.
struct Animation {
    static constexpr const char* AssetFolder = "animations";

    std::string Name;
    std::string Entry;
    std::map<std::string, float, std::less<>> Parameters;
    std::map<std::string, AnimationState, std::less<>> States;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(Animation, Entry, Parameters, States);
