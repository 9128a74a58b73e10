/*
 * Decides when the attribution service is connected and what is passed on to it afterwards. At
 * begin, control waits first for the ads facade and then for its mediation provider, ending in
 * Connect; a gained focus calls Connect directly, without that wait. Connect leads to OnConnected,
 * which hooks up mediation impressions, passes attribution data on to app analytics and then
 * releases the waiting events. Events are gated by _isConnected, revenue by IsInitialized. Revenue
 * totals live in the stored settings as text and grow even while the service is not ready.
 */
#include "publisher/analytics/AttributionAnalyticsProvider.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "platform/Analytics.h"
#include "publisher/ads/AdsService.h"
#include "publisher/ads/MediationAdsProvider.h"
#include "publisher/analytics/AnalyticsService.h"
#include "publisher/analytics/AppAnalyticsProvider.h"

namespace publisher {

namespace {

constexpr const char* AttributionSource = "attribution";

// Null when there is no ads facade, no mediation provider, or one of another type, so callers have
// to check before use.
MediationAdsProvider* Mediation() {
    AdsService* ads = AdsService::Instance();
    return ads ? dynamic_cast<MediationAdsProvider*>(
                     ads->TryGetProvider(AdsProviderType::Mediation))
               : nullptr;
}

}  // namespace

float AttributionAnalyticsProvider::Total(const char* key) {
    const std::string text = StoredSettings::GetString(key);
    return text.empty() ? 0 : std::strtof(text.c_str(), nullptr);
}

void AttributionAnalyticsProvider::AddToTotal(const char* key, double amount) {
    // The sum is written with the shortest digits that read back as the same float, so Total
    // recovers exactly what was stored. A stored 1.5 plus 0.25 becomes "1.75".
    StoredSettings::SetString(key, fmt::format("{}", Total(key) + static_cast<float>(amount)));
}

void AttributionAnalyticsProvider::InitializeOnCreate() {
    // Without settings the provider is off. Later reads through Settings need no null check of
    // their own, since Connect goes no further unless IsEnabled is true.
    IsEnabled = Settings && Settings->isAttributionActive;
    // The key is a setting of each build; the shipped settings leave it empty.
    apiKey = Settings ? Settings->attributionApiKeyAndroid : "";
    Log::Info("[TJ] Attribution provider {}", IsEnabled ? "enabled" : "disabled");
}

void AttributionAnalyticsProvider::OnEnable() {
    Listen(events::Application::OnFocusChanged, [this](bool hasFocus) {
        if (hasFocus) {
            Log::Info("[TJ] Connect on focus");
            Connect();
        }
    });
}

// The mediation's start connects; without a facade yet, its set-up is awaited first.
void AttributionAnalyticsProvider::InitializeOnBegin() {
    // A facade that is already set up is handled at once instead of relying on its event;
    // HearMediationStart makes the same check for the mediation.
    if (AdsService::Instance() && AdsService::Instance()->IsInitialized()) {
        HearMediationStart();
        return;
    }
    _waits.push_back(AdsService::OnInitialized.Subscribe([this] { HearMediationStart(); }));
}

void AttributionAnalyticsProvider::HearMediationStart() {
    MediationAdsProvider* mediation = Mediation();
    // Without a mediation provider this path makes no connection; a gained focus still can.
    if (!mediation) {
        return;
    }
    if (mediation->IsInitialized()) {
        Connect();
        return;
    }
    _waits.push_back(mediation->OnInitializeComplete.Subscribe([this] { Connect(); }));
}

void AttributionAnalyticsProvider::Connect() {
    if (!IsEnabled) {
        return;
    }
    platform::Attribution::Get().Connect(apiKey, Settings->storeType);
    conversionValues.emplace();
    // Set before OnConnected, because SendWaitingMessages runs inside it: an event that reaches
    // TrySendEvent from there goes to the service instead of back into the wait.
    _isConnected = true;
    OnConnected();
}

// Runs at each connect, not just the first. Impressions are guarded against a second subscription
// by their flag, while the attribution import is started again.
void AttributionAnalyticsProvider::OnConnected() {
    if (Settings->isSubscribeMediationImpressions) {
        SubscribeMediationImpressions();
    }
    if (Settings->isAppAnalyticsImportAttributionInfo) {
        ImportAppAnalyticsAttributionInfo();
    }
    Log::Info("[TJ] Initialization complete");
    IsInitialized = true;
    SendWaitingMessages();
}

void AttributionAnalyticsProvider::SubscribeMediationImpressions() {
    if (_isSubscribedToImpressions) {
        return;
    }
    Log::Info("[TJ] Subscribe ILRD");
    MediationAdsProvider* mediation = Mediation();
    if (!mediation) {
        return;
    }
    // Set only once a mediation provider is found, so a connect that finds none leaves the next
    // one free to try again. It also covers the wait below, so connecting again meanwhile adds no
    // second one.
    _isSubscribedToImpressions = true;
    if (mediation->IsInitialized()) {
        Log::Info("[TJ] Subscribe ILRD success");
        platform::Attribution::Get().SubscribeMediationImpressions();
        return;
    }
    _waits.push_back(mediation->OnInitializeComplete.Subscribe(
        [] { platform::Attribution::Get().SubscribeMediationImpressions(); }));
}

void AttributionAnalyticsProvider::ImportAppAnalyticsAttributionInfo() {
    AnalyticsService* hub = AnalyticsService::Instance();
    auto* appAnalytics = hub ? dynamic_cast<AppAnalyticsProvider*>(
                                   hub->TryGetProvider(AnalyticsProviderType::AppAnalytics))
                             : nullptr;
    if (!appAnalytics) {
        return;
    }
    Log::Info("[TJ] App analytics import Attribution Info");
    // The argument only decides whether success is logged; the data goes to app analytics either
    // way. The waiting callback takes its own copy of this lambda, as the local one is gone by the
    // time it runs.
    const auto fetch = [](bool isToldSuccess) {
        platform::Attribution::Get().FetchAttribution(
            [isToldSuccess](const std::map<std::string, std::string>& data) {
                if (isToldSuccess) {
                    Log::Info("[TJ] App analytics import Attribution Info success");
                }
                platform::AppAnalytics::Get().ReportExternalAttribution(AttributionSource, data);
            });
    };
    if (appAnalytics->IsInitialized) {
        fetch(true);
        return;
    }
    _waits.push_back(appAnalytics->OnInitializeComplete.Subscribe([fetch] { fetch(false); }));
}

void AttributionAnalyticsProvider::AddWaitingMessage(const std::string& eventMessage,
                                                     const EventValues& data) {
    // A provider that is switched off does not connect, so its events are dropped here rather than
    // kept.
    if (!IsEnabled) {
        return;
    }
    Log::Warning(
        "Attribution is not init yet. Event {} was postponed pending completion of "
        "initialization",
        eventMessage);
    // The form follows from the data: an empty set means a plain event, anything else an event
    // with a single value, which TrySendEvent stores as the name of the one entry.
    Postpone({eventMessage, data,
              data.empty() ? WaitingMessages::Form::Plain : WaitingMessages::Form::Value});
}

bool AttributionAnalyticsProvider::TrySendEvent(const std::string& eventName) {
    if (!_isConnected) {
        AddWaitingMessage(eventName, {});
        return false;
    }
    platform::Attribution::Get().SendEvent(eventName);
    return true;
}

bool AttributionAnalyticsProvider::TrySendEvent(const std::string& eventName,
                                                const std::string& value) {
    if (!_isConnected) {
        AddWaitingMessage(eventName, {{value, ""}});
        return false;
    }
    platform::Attribution::Get().SendEvent(eventName, value);
    return true;
}

bool AttributionAnalyticsProvider::TrySendEvent(const std::string&, const EventValues&) {
    Log::Warning("Attribution now is not supported!");
    return false;
}

bool AttributionAnalyticsProvider::TrySendEvent(const std::string&, const EventPairs&) {
    Log::Warning("Attribution now is not supported!");
    return false;
}

bool AttributionAnalyticsProvider::TrySendAdRevenue(const std::string& eventName,
                                                    AdRevenueData revenue) {
    // Counted before the readiness check, so the total includes revenue for which this returns
    // false and sends nothing.
    AddToTotal(TOTAL_ADS_REVENUE, revenue.AdRevenue);
    if (!IsInitialized) {
        return false;
    }
    const std::string amount = fmt::format("{}", revenue.AdRevenue);
    Log::Info("[TJ] Try send ad revenue {}", amount);
    platform::Attribution::Get().SendEvent(eventName, amount);
    return true;
}

bool AttributionAnalyticsProvider::TrySendRevenue(const std::string&, RevenueData revenueData,
                                                  const EventValues&) {
    const bool isSubscription = revenueData.ProductType == platform::ProductKind::Subscription;
    // Anything that is not a subscription counts as an in-app purchase. As with ad revenue, the
    // total is updated even when the purchase is not forwarded.
    AddToTotal(isSubscription ? TOTAL_SUB_REVENUE : TOTAL_IAP_REVENUE, revenueData.UsdPrice);
    if (!IsInitialized) {
        return false;
    }
    Log::Info("[TJ] Try send iap revenue");
    platform::Attribution::Get().RecordPurchase({revenueData.ProductID, "USD", revenueData.Quantity,
                                                 revenueData.UsdPrice, "", revenueData.Data,
                                                 revenueData.Signature});
    return true;
}

}  // namespace publisher
