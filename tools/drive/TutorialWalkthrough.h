#pragma once

#include <functional>

#include "drive/Driver.h"
#include "game/common/ProgressTypes.h"

// The first session played as a new player plays it, step by step, by touch alone.
namespace walkthrough {

TutorialStates Step();
bool IsDone();

// Does what the step asks, and gives it time to go on.
void Play(Driver& game, TutorialStates step);
// Every step from the one shown to the end; false when a step does not lead to the next.
// `beforeEachStep` may deal with what else came up, an offer say.
bool PlayToTheEnd(Driver& game, const std::function<void()>& beforeEachStep = {});

}  // namespace walkthrough
