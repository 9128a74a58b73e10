/*
 * Holds recorded calls in a queue that drops its oldest entry once full and is emptied whenever it
 * is taken.
 */
#include "platform/desktop/Journal.h"

#include <utility>

#include "engine/core/Log.h"

namespace platform {

void Journal::Record(Call call) {
    Log::Debug("{}.{}", call.Service, call.Name);
    if (_calls.size() == Capacity) {
        _calls.pop_front();
    }
    _calls.push_back(std::move(call));
}

std::deque<Journal::Call> Journal::Take() {
    return std::exchange(_calls, {});
}

}  // namespace platform
