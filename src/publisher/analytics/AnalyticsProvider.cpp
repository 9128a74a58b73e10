/*
 * Holds back events for a provider that is not ready and replays them through its own TrySendEvent
 * overloads.
 */
#include "publisher/analytics/AnalyticsProvider.h"

#include <utility>

namespace publisher {

void AnalyticsProvider::Postpone(WaitingMessages message) {
    if (!IsEnabled) {
        return;
    }
    if (_waitingMessages.size() == MostWaitingMessages) {
        _waitingMessages.erase(_waitingMessages.begin());
    }
    _waitingMessages.push_back(std::move(message));
}

void AnalyticsProvider::SendWaitingMessages() {
    // The list is emptied before the first send, so an event postponed again on the way joins a
    // fresh list, not the one being walked.
    for (const WaitingMessages& message : std::exchange(_waitingMessages, {})) {
        switch (message.form) {
            case WaitingMessages::Form::Plain:
                TrySendEvent(message.eventMessage);
                break;
            case WaitingMessages::Form::Value:
                // The Value form keeps its value as the first key: data {"gold": ""} sends "gold".
                TrySendEvent(message.eventMessage,
                             message.data.empty() ? std::string() : message.data.begin()->first);
                break;
            case WaitingMessages::Form::Values:
                TrySendEvent(message.eventMessage, message.data);
                break;
        }
    }
}

}  // namespace publisher
