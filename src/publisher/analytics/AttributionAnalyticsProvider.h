#pragma once

#include <optional>

#include "publisher/analytics/AnalyticsProvider.h"
#include "publisher/analytics/ConversionValues.h"

namespace publisher {

// Connects the attribution service once the ad mediation has started, and again at every return
// of focus; forwards plain events, ad revenue and purchases to it and keeps revenue totals.
// Events sent before the first connect wait for it.
class AttributionAnalyticsProvider final : public AnalyticsProvider {
public:
    static constexpr const char* Name = "AttributionAnalyticsProvider";
    static constexpr const char* TOTAL_ADS_REVENUE = "TJ_TotalAdsRevenue";
    static constexpr const char* TOTAL_IAP_REVENUE = "TJ_TotalIapRevenue";
    static constexpr const char* TOTAL_SUB_REVENUE = "TJ_TotalSubRevenue";

    // A revenue total of the stored settings; 0 when there is none.
    static float Total(const char* key);

    void InitializeOnCreate() override;
    void InitializeOnBegin() override;
    bool TrySendEvent(const std::string& eventName) override;
    bool TrySendEvent(const std::string& eventName, const std::string& value) override;
    bool TrySendEvent(const std::string& eventName, const EventValues& values) override;
    bool TrySendEvent(const std::string& eventName, const EventPairs& data) override;
    bool TrySendAdRevenue(const std::string& eventName, AdRevenueData revenue) override;
    bool TrySendRevenue(const std::string& eventName, RevenueData revenueData,
                        const EventValues& values) override;

    void Connect();

private:
    void OnEnable() override;
    void HearMediationStart();
    void OnConnected();
    // Once in a run: the service goes on hearing impressions by itself.
    void SubscribeMediationImpressions();
    void ImportAppAnalyticsAttributionInfo();
    void AddWaitingMessage(const std::string& eventMessage, const EventValues& data);
    static void AddToTotal(const char* key, double amount);

    std::string apiKey;
    std::optional<ConversionValues> conversionValues;
    bool _isConnected = false;
    bool _isSubscribedToImpressions = false;
    std::vector<Subscription> _waits;
};

}  // namespace publisher
