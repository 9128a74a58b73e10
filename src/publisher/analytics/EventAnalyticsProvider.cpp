/*
 * Brings up the event-analytics service and turns events and ad revenue into its named parameters.
 * Initialize starts an asynchronous dependency check, and OnDependencies finishes the start-up and
 * releases the waiting events. The sending methods first ask IsInit, which also starts a check if
 * none is running, so a failed start is tried again by the next event. Until the service is ready,
 * events are postponed in a form that matches the overload they came through, while ad revenue is
 * refused.
 */
#include "publisher/analytics/EventAnalyticsProvider.h"

#include "engine/core/Log.h"
#include "platform/Analytics.h"

namespace publisher {

namespace {

using Parameter = platform::EventAnalytics::Parameter;

Parameter Text(const std::string& name, const std::string& text) {
    return {name, text};
}

// The text stays empty and the final flag marks the parameter as numeric; Text leaves both numeric
// fields at their defaults.
Parameter Number(const std::string& name, double number) {
    return {name, "", number, true};
}

}  // namespace

void EventAnalyticsProvider::InitializeOnCreate() {
    IsEnabled = Settings && Settings->isEventAnalyticsActive;
    Initialize();
}

void EventAnalyticsProvider::Initialize() {
    // Lets one check run at a time and none after success, which is why IsInit may call this for
    // each event.
    if (isInitProcess || IsInitialized) {
        return;
    }
    if (!IsEnabled) {
        IsInitialized = false;
        return;
    }
    // Set before the call, so that an answer arriving from within it can still clear the flag.
    isInitProcess = true;
    // The answer may come after this provider is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    Ref<EventAnalyticsProvider> self(*this);
    platform::EventAnalytics::Get().CheckDependencies([self](const std::string& status) {
        if (self.Get()) {
            self->OnDependencies(status);
        }
    });
}

void EventAnalyticsProvider::OnDependencies(const std::string& status) {
    // Cleared whatever the status, since a flag left set after a failure would block all further
    // checks.
    isInitProcess = false;
    if (status != "available") {
        Log::Warning("Could not resolve all event analytics dependencies: {}", status);
        return;
    }
    platform::EventAnalytics::Get().ReportCrashesAsFatal();
    platform::EventAnalytics::Get().EnableCollection();
    // Has to precede SendWaitingMessages: TrySendEvent tests this flag, and an event coming
    // through it would otherwise be postponed again.
    IsInitialized = true;
    SendWaitingMessages();
}

bool EventAnalyticsProvider::IsInit() {
    if (IsInitialized) {
        return true;
    }
    Initialize();
    return false;
}

// Returns false in every case, so a sending method can return the result directly as its "not
// sent".
bool EventAnalyticsProvider::PostponeWithWarning(const std::string& eventName,
                                                 WaitingMessages message) {
    if (IsEnabled) {
        Log::Warning(
            "Event analytics is not init yet. Event was {} postponed pending completion of "
            "initialization",
            eventName);
    }
    Postpone(std::move(message));
    return false;
}

bool EventAnalyticsProvider::TrySendEvent(const std::string& eventName) {
    if (!IsInit()) {
        return PostponeWithWarning(eventName, {eventName, {}, WaitingMessages::Form::Plain});
    }
    platform::EventAnalytics::Get().LogEvent(eventName, {});
    return true;
}

bool EventAnalyticsProvider::TrySendEvent(const std::string& eventName, const std::string& value) {
    if (!IsInit()) {
        return PostponeWithWarning(eventName,
                                   {eventName, {{value, ""}}, WaitingMessages::Form::Value});
    }
    // The value is sent as the name of a parameter with empty text, and the postponed message
    // above stores it in the same way.
    platform::EventAnalytics::Get().LogEvent(eventName, {Text(value, "")});
    return true;
}

bool EventAnalyticsProvider::TrySendEvent(const std::string& eventName, const EventValues& values) {
    if (!IsInit()) {
        return PostponeWithWarning(eventName, {eventName, values, WaitingMessages::Form::Values});
    }
    std::vector<Parameter> parameters;
    for (const auto& [name, value] : values) {
        parameters.push_back(Text(name, value));
    }
    platform::EventAnalytics::Get().LogEvent(eventName, parameters);
    return true;
}

bool EventAnalyticsProvider::TrySendEvent(const std::string& eventName, const EventPairs& data) {
    if (!IsInit()) {
        // The waiting queue takes EventValues, so the pairs are converted and wait in the same
        // form as the overload above. When the service is ready they are sent as they stand, in
        // the order of the list.
        const EventValues values(data.begin(), data.end());
        return PostponeWithWarning(eventName, {eventName, values, WaitingMessages::Form::Values});
    }
    std::vector<Parameter> parameters;
    for (const auto& [name, value] : data) {
        parameters.push_back(Text(name, value));
    }
    platform::EventAnalytics::Get().LogEvent(eventName, parameters);
    return true;
}

// Revenue before the service is ready is not held back.
bool EventAnalyticsProvider::TrySendAdRevenue(const std::string& eventName, AdRevenueData revenue) {
    // Although this revenue is lost, asking IsInit still starts a check, so later calls may find
    // the service ready.
    if (!IsInit()) {
        return false;
    }
    // The amount is the one numeric parameter; the currency goes beside it as text.
    platform::EventAnalytics::Get().LogEvent(
        eventName, {Text("ad_platform", revenue.AdNetwork), Text("ad_source", revenue.Placement),
                    Text("ad_unit_name", revenue.AdUnitId),
                    Text("ad_format", std::string(NameOf(revenue.Type))),
                    Number("value", revenue.AdRevenue), Text("currency", revenue.Currency)});
    return true;
}

// Purchases are not reported here: the call logs a warning and returns false whatever the state of
// the service.
bool EventAnalyticsProvider::TrySendRevenue(const std::string&, RevenueData, const EventValues&) {
    Log::Warning("Not realize for Event Analytics Provider. Maybe, in future...");
    return false;
}

}  // namespace publisher
