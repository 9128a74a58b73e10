#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "publisher/PelorinSettings.h"
#include "publisher/ads/AdType.h"
#include "publisher/analytics/AnalyticsTypes.h"

namespace publisher {

// Base of every service that the analytics hub reports to. Each report answers whether the
// provider sent it, or took it to send later.
class AnalyticsProvider : public Component {
public:
    // The most events a provider holds back; past that the oldest is dropped.
    static constexpr size_t MostWaitingMessages = 512;

    // Null when the publisher's settings could not be found, and then it stays disabled.
    const PelorinSettings* Settings = nullptr;
    bool IsEnabled = false;
    bool IsInitialized = false;

    // When the hub wakes, when it starts, and when it goes.
    virtual void InitializeOnCreate() {}
    virtual void InitializeOnBegin() {}
    virtual void Deinitialize() {}

    virtual bool TrySendEvent(const std::string& eventName) = 0;
    virtual bool TrySendEvent(const std::string& eventName, const std::string& value) = 0;
    virtual bool TrySendEvent(const std::string& eventName, const EventValues& values) = 0;
    virtual bool TrySendEvent(const std::string& eventName, const EventPairs& data) = 0;
    virtual bool TrySendAdRevenue(const std::string& eventName, AdRevenueData revenue) = 0;
    virtual bool TrySendRevenue(const std::string& eventName, RevenueData revenueData,
                                const EventValues& values) = 0;

    size_t WaitingCount() const { return _waitingMessages.size(); }

protected:
    // Only an enabled provider holds anything back: a disabled one would never send it.
    void Postpone(WaitingMessages message);
    // Sends again, in order and in their first forms, what was held back.
    void SendWaitingMessages();

private:
    std::vector<WaitingMessages> _waitingMessages;
};

}  // namespace publisher
