/*
 * Runs the basic coroutines: a progress driven by a clock, a step for each frame, a guarded
 * action, and ways to chain or delay them. Where there is a target, it is tested before each
 * callback, since callbacks may hold bare references.
 */
#include "game/common/routines/Steps.h"

#include "engine/core/Log.h"

namespace steps {

Routine Progress(Ref<const Referable> target, Pace pace, std::function<void(float)> write,
                 Goal goesOn) {
    float ratio = pace.StartsAt;
    while (target && (goesOn ? goesOn(ratio) : ratio < 1 || (pace.IncludesEnd && ratio == 1))) {
        // With no time to run, one update carries the ratio past the end, so a routine without a
        // goal finishes after a single write.
        ratio = pace.Seconds > 0 ? ratio + Time::Delta(pace.On) * (1 / pace.Seconds) : Infinity;
        write(pace.IsSmooth ? SmoothStep(SmoothStep(ratio)) : std::min(ratio, 2.0f));
        co_await NextFrame();
    }
}

Routine EachFrame(Ref<const Referable> target, std::function<bool()> step) {
    while (target && step()) {
        co_await NextFrame();
    }
}

Routine Do(Ref<const Referable> target, std::function<void()> action) {
    if (target) {
        action();
    }
    co_return;
}

Routine Sequence(Routine first, Routine second) {
    co_await std::move(first);
    co_await std::move(second);
}

Routine Delayed(float seconds, Routine routine) {
    co_await Seconds(seconds);
    co_await std::move(routine);
}

Routine CallAfter(float seconds, std::function<void()> action, std::string complaint) {
    struct CleanUp {
        const std::string& Complaint;
        bool NotExecute = true;

        ~CleanUp() {
            if (NotExecute) {
                Log::Debug("{}", Complaint);
            }
        }
    } cleanUp{complaint};
    co_await Seconds(seconds);
    // Cleared before the action, so an exception thrown inside it does not log the complaint.
    cleanUp.NotExecute = false;
    action();
}

}  // namespace steps
