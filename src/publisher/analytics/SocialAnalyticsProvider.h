/*
 * The provider's only work is in InitializeOnCreate; each send method here goes straight to
 * Decline, which logs and returns false, so a caller learns that nothing was sent.
 */
#pragma once

#include "publisher/analytics/AnalyticsProvider.h"

namespace publisher {

// Only starts the social network's app-events service; it takes no reports.
class SocialAnalyticsProvider final : public AnalyticsProvider {
public:
    static constexpr const char* Name = "SocialAnalyticsProvider";

    void InitializeOnCreate() override;
    // The arguments stay unnamed because they are dropped: nothing is queued for a later start of
    // the service.
    bool TrySendEvent(const std::string&) override { return Decline(); }
    bool TrySendEvent(const std::string&, const std::string&) override { return Decline(); }
    bool TrySendEvent(const std::string&, const EventValues&) override { return Decline(); }
    bool TrySendEvent(const std::string&, const EventPairs&) override { return Decline(); }
    bool TrySendAdRevenue(const std::string&, AdRevenueData) override { return Decline(); }
    bool TrySendRevenue(const std::string&, RevenueData, const EventValues&) override {
        return Decline();
    }

private:
    static bool Decline();
};

}  // namespace publisher
