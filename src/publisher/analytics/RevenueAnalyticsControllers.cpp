/*
 * Connects the events of the ads facade to the analytics service. Each controller subscribes in
 * Initialize, keeps the subscriptions as members because its handlers capture this, and passes
 * what it hears on under its own ProviderType. The revenue controllers wait for the facade to be
 * initialized, whereas the error and counter controllers need only its instance and do not wait
 * for one to appear. Purchases take a separate route through Analytics, and the impression counter
 * is kept in the stored settings across runs.
 */
#include "publisher/analytics/RevenueAnalyticsControllers.h"

#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "publisher/ads/AdsService.h"
#include "publisher/analytics/AnalyticsService.h"
#include "publisher/master/Analytics.h"

namespace publisher {

namespace {

// The subscriptions are moved rather than copied, which leaves the target list as their one owner.
void Append(std::vector<Subscription>& to, std::vector<Subscription> more) {
    for (Subscription& each : more) {
        to.push_back(std::move(each));
    }
}

}  // namespace

void RevenueAnalyticsController::Initialize(IAnalyticsService& analyticsService) {
    AnalyticsController::Initialize(analyticsService);
    if (AdsService::Instance() && AdsService::Instance()->IsInitialized()) {
        Subscribe();
        return;
    }
    _untilInitialized = AdsService::OnInitialized.Subscribe([this] {
        // The flag keeps a repeated announcement from adding a second set of handlers.
        if (AdsService::Instance() && !IsSubscribed) {
            Subscribe();
        }
    });
}

// Needs an existing facade, which both paths of Initialize check first. It should run once between
// two DeInitialize calls: a second run would append another set of handlers, and each impression
// would be sent twice.
void RevenueAnalyticsController::Subscribe() {
    AdsService& ads = *AdsService::Instance();
    Append(_subscriptions, ads.SubscribeRevenueReceivedRewarded([this](const AdRevenueData& data) {
        SendAdRevenue(revenuePaidRewardedKey, data);
    }));
    Append(_subscriptions, ads.SubscribeRevenuePaidInterstitial([this](const AdRevenueData& data) {
        SendAdRevenue(revenuePaidInterstitialKey, data);
    }));
    Append(_subscriptions, ads.SubscribeRevenuePaidBanner([this](const AdRevenueData& data) {
        SendAdRevenue(revenuePaidBannerKey, data);
    }));
    Append(_subscriptions, ads.SubscribeRevenuePaidMrec([this](const AdRevenueData& data) {
        SendAdRevenue(revenuePaidMrecKey, data);
    }));
    IsSubscribed = true;
    IsInitialized = true;
}

void RevenueAnalyticsController::DeInitialize() {
    _subscriptions.clear();
    // The wait is dropped too, as the facade may not have started yet. With the flags reset, a
    // later Initialize can subscribe afresh.
    _untilInitialized = {};
    IsSubscribed = false;
    IsInitialized = false;
}

void RevenueAnalyticsController::SendAdRevenue(const std::string& eventName,
                                               const AdRevenueData& revenue) {
    // ProviderType is virtual, so this one path serves all the revenue controllers and each
    // subclass only names its target.
    AnalyticsService->SendAdRevenue(ProviderType(), eventName, revenue);
}

void ProvidersRevenueAnalyticsController::SendRevenue(const PurchasedProduct& product) {
    Analytics::SendIapRevenue(product);
}

void AppAnalyticsAdErrorsController::Initialize(IAnalyticsService& analyticsService) {
    AnalyticsController::Initialize(analyticsService);
    // Without a facade there is nothing to listen to, yet the controller still counts as
    // initialized.
    if (AdsService* ads = AdsService::Instance()) {
        _subscription = ads->onShowAdError.Subscribe(
            [this](AdType type, const std::string& placement, const std::string& error) {
                SendMessageAdError(type, placement, error);
            });
    }
    IsInitialized = true;
}

void AppAnalyticsAdErrorsController::SendMessageAdError(AdType adType, const std::string& placement,
                                                        const std::string& errorText) {
    // Tested at each error rather than on subscribing, so the switch can be flipped at run time.
    if (!_isActive) {
        return;
    }
    // The event carries a single entry named after the ad type. A placement "shop" with the error
    // "no fill" gives the text "shop: no fill".
    AnalyticsService->SendEvent(
        ProviderType(), _errorMessageKey,
        EventValues{{std::string(NameOf(adType)), placement + ": " + errorText}});
}

void EventAnalyticsShowAdCounterController::Initialize(IAnalyticsService& analyticsService) {
    AnalyticsController::Initialize(analyticsService);
    AdsService* ads = AdsService::Instance();
    if (!ads) {
        Debug("Not found AdsService on scene.");
        return;
    }
    // Interstitial, rewarded and banner impressions share one counter; mrec impressions are not
    // subscribed to and do not count.
    Append(_subscriptions, ads->SubscribeRevenuePaidInterstitial([this](const AdRevenueData&) {
        OnAdShowComplete(AdType::Interstitial);
    }));
    Append(_subscriptions, ads->SubscribeRevenueReceivedRewarded([this](const AdRevenueData&) {
        OnAdShowComplete(AdType::Rewarded);
    }));
    Append(_subscriptions, ads->SubscribeRevenuePaidBanner(
                               [this](const AdRevenueData&) { OnAdShowComplete(AdType::Banner); }));
    IsInitialized = true;
}

void EventAnalyticsShowAdCounterController::OnAdShowComplete(AdType type) {
    const int count = StoredSettings::GetInt(CounterKey) + 1;
    Debug(fmt::format("EventAnalyticsShowAdCounterController Ad Show Count = {}; last ad is + {}",
                      count, NameOf(type)));
    // The count grows by one at a time, so an exact match meets each mark once. A stored 99
    // becomes 100 and sends "show_ad_count_100", while 101 sends nothing. A mark added below the
    // current count would not be reported.
    if (std::find(_adCounts.begin(), _adCounts.end(), count) != _adCounts.end()) {
        const std::string name = _showAdCountEvent + std::to_string(count);
        AnalyticsService->SendEvent(ProviderType(), name);
        Debug("EventAnalyticsShowAdCounterController send message = " + name);
    }
    StoredSettings::SetInt(CounterKey, count);
}

void EventAnalyticsShowAdCounterController::Debug(const std::string& message) const {
    if (_debug) {
        // The message is passed as an argument, not as the format, so braces in it are printed as
        // they are. The _debug switch only raises the level; the text is logged either way.
        Log::Warning("{}", message);
    } else {
        Log::Debug("{}", message);
    }
}

}  // namespace publisher
