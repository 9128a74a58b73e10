#pragma once

#include "publisher/analytics/AnalyticsProvider.h"

namespace publisher {

// Reports events and ad revenue to the event-analytics service. Until the service's check has
// passed, events wait and are sent once it passes; the answer comes on the main thread, so the
// waiting events are only ever touched there.
class EventAnalyticsProvider final : public AnalyticsProvider {
public:
    static constexpr const char* Name = "EventAnalyticsProvider";

    void InitializeOnCreate() override;
    bool TrySendEvent(const std::string& eventName) override;
    bool TrySendEvent(const std::string& eventName, const std::string& value) override;
    bool TrySendEvent(const std::string& eventName, const EventValues& values) override;
    bool TrySendEvent(const std::string& eventName, const EventPairs& data) override;
    bool TrySendAdRevenue(const std::string& eventName, AdRevenueData revenue) override;
    bool TrySendRevenue(const std::string& eventName, RevenueData revenueData,
                        const EventValues& values) override;

private:
    void Initialize();
    void OnDependencies(const std::string& status);
    // Starts a check when none runs.
    bool IsInit();
    bool PostponeWithWarning(const std::string& eventName, WaitingMessages message);

    bool isInitProcess = false;
};

}  // namespace publisher
