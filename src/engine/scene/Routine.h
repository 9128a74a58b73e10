#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/core/Time.h"

// What a routine waits for: a length of time, and in any case the next tick.
struct Wait {
    float Length = 0;
    Clock On = Clock::Real;
};

inline Wait NextFrame() {
    return {};
}

inline Wait Seconds(float seconds) {
    return {seconds, Clock::Game};
}

inline Wait RealSeconds(float seconds) {
    return {seconds, Clock::Real};
}

// A function that runs over several ticks. It may `co_await` a `Wait` or another routine, and does
// nothing until a component runs it. Take arguments by value: the caller is long gone.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine();

    // Goes on if the wait is over. False once the routine has finished.
    bool Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {
        bool IsOver;

        bool await_ready() const noexcept { return IsOver; }
    };

    Routine get_return_object() {
        return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Pause await_transform(Wait wait);
    Pause await_transform(Routine inner);

    std::unique_ptr<Routine> Inner;
    double WakeTime = 0;
    int64_t WakeTick = 0;
    Clock WakeClock = Clock::Real;
};
