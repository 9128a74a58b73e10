#pragma once

#include <functional>
#include <map>

#include "engine/core/Time.h"

namespace platform {

// Real services answer in their own time, and so do the stand-ins.
class LateAnswers {
public:
    void After(float seconds, std::function<void()> answer) {
        _pending.emplace(Time::Exact(Clock::Real) + seconds, std::move(answer));
    }

    void Deliver() {
        while (!_pending.empty() && Time::HasReached(_pending.begin()->first, Clock::Real)) {
            _pending.extract(_pending.begin()).mapped()();
        }
    }

private:
    std::multimap<double, std::function<void()>> _pending;
};

}  // namespace platform
