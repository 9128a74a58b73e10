/*
 * Drives coroutines by polling: `Step` resumes the frame once its wait or inner routine is over. A
 * routine must not be stepped again after it has returned false.
 */
#include "engine/scene/Routine.h"

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

bool Routine::Step() {
    promise_type& state = _frame.promise();
    if (state.Inner) {
        if (state.Inner->Step()) {
            return true;
        }
        state.Inner.reset();
    } else if (Time::Ticks() < state.WakeTick ||
               !Time::HasReached(state.WakeTime, state.WakeClock)) {
        return true;
    }
    _frame.resume();
    return !_frame.done();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) {
    WakeTime = Time::Exact(wait.On) + wait.Length;
    // Even a zero wait lasts a tick: awaited at tick 7, it resumes at 8 or later.
    WakeTick = Time::Ticks() + 1;
    WakeClock = wait.On;
    return {.IsOver = false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
    // An inner routine that finishes at once is not kept, and the outer one goes on without
    // suspending.
    if (inner.Step()) {
        Inner = std::make_unique<Routine>(std::move(inner));
    }
    return {.IsOver = !Inner};
}
