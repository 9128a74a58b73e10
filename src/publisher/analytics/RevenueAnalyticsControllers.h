#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "publisher/ads/AdType.h"
#include "publisher/analytics/AnalyticsController.h"

namespace publisher {

class AdsService;

// Hands every paid ad impression that the ads facade reports to the providers of its mask.
class RevenueAnalyticsController : public AnalyticsController {
public:
    std::string revenuePaidInterstitialKey = "ad_revenue_interstitial";
    std::string revenuePaidRewardedKey = "ad_revenue_rewarded";
    std::string revenuePaidBannerKey = "ad_revenue_banner";
    std::string revenuePaidMrecKey = "ad_revenue_mrec";
    bool IsSubscribed = false;

    // Subscribes at once when the facade is set up, else when it is.
    void Initialize(IAnalyticsService& analyticsService) override;
    void Subscribe();
    void DeInitialize() override;
    void SendAdRevenue(const std::string& eventName, const AdRevenueData& revenue);

private:
    std::vector<Subscription> _subscriptions;
    Subscription _untilInitialized;
};

class AppAnalyticsRevenueController final : public RevenueAnalyticsController {
public:
    AnalyticsProviderType ProviderType() const override {
        return AnalyticsProviderType::AppAnalytics;
    }
};

class EventAnalyticsRevenueController final : public RevenueAnalyticsController {
public:
    AnalyticsProviderType ProviderType() const override {
        return AnalyticsProviderType::EventAnalytics;
    }
};

class AttributionRevenueController final : public RevenueAnalyticsController {
public:
    AnalyticsProviderType ProviderType() const override {
        return AnalyticsProviderType::Attribution;
    }
};

struct PurchasedProduct;

// Forwards a store purchase as the purchase path does.
class ProvidersRevenueAnalyticsController final : public AnalyticsController {
public:
    AnalyticsProviderType ProviderType() const override { return AnalyticsProviderType::None; }
    void SendRevenue(const PurchasedProduct& product);
};

// Tells the app-analytics service of every ad that failed to show, when it is switched on.
class AppAnalyticsAdErrorsController final : public AnalyticsController {
public:
    bool _isActive = true;
    std::string _errorMessageKey = "ad_error_messages";

    AnalyticsProviderType ProviderType() const override {
        return AnalyticsProviderType::AppAnalytics;
    }
    void Initialize(IAnalyticsService& analyticsService) override;
    void DeInitialize() override { _subscription = {}; }
    void SendMessageAdError(AdType adType, const std::string& placement,
                            const std::string& errorText);

private:
    Subscription _subscription;
};

// Counts paid impressions on the device over its life, and tells the event-analytics service
// as the count passes each of its marks.
class EventAnalyticsShowAdCounterController final : public AnalyticsController {
public:
    static constexpr const char* CounterKey = "EventAnalyticsShowAdCounter";

    std::string _showAdCountEvent = "show_ad_count_";
    std::vector<int> _adCounts{100, 120, 150, 200, 300};
    bool _debug = false;

    AnalyticsProviderType ProviderType() const override {
        return AnalyticsProviderType::EventAnalytics;
    }
    void Initialize(IAnalyticsService& analyticsService) override;
    void DeInitialize() override { _subscriptions.clear(); }
    void OnAdShowComplete(AdType type);

private:
    void Debug(const std::string& message) const;

    std::vector<Subscription> _subscriptions;
};

}  // namespace publisher
