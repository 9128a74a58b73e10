/*
 * Activates the app analytics service from the publisher's settings and passes events, revenue,
 * logged errors and session changes on to it. AppAnalyticsActivator switches the service on; the
 * provider merely asks whether that has happened, first in InitializeOnCreate and again in
 * CanSend. Each send passes CanSend, turns its data into JSON text or a platform record, and
 * flushes. Events refused by CanSend are answered with false and are not held back for later.
 */
#include "publisher/analytics/AppAnalyticsProvider.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "platform/Analytics.h"

namespace publisher {

namespace {

// The service's own numbering of the kinds of ad.
int AppAdType(AdType type) {
    // App-open ads have no number of their own and are counted with interstitials; a kind without
    // a case here goes out as 5.
    switch (type) {
        case AdType::Banner:
            return 0;
        case AdType::Interstitial:
        case AdType::AppOpen:
            return 1;
        case AdType::Rewarded:
            return 4;
        default:
            return 5;
    }
}

}  // namespace

void AppAnalyticsActivator::Activate(const PelorinSettings* settings) {
    if (!settings) {
        return;
    }
    platform::AppAnalyticsConfig config;
    config.ApiKey = settings->appAnalyticsApiKey;
    config.IsCrashReporting = settings->exceptionReporting;
    // Clamped before the cast, since a negative number would wrap to a huge unsigned one: -1
    // becomes 0 seconds, not about four billion.
    config.SessionTimeoutSeconds = static_cast<unsigned>(std::max(0, settings->sessionTimeoutSec));
    config.IsLocationTracking = settings->locationTracking;
    config.IsLogging = settings->logs;
    // False on the first launch and true on later ones. The question uses up the stored mark, so a
    // second activation within the first run would already answer true.
    config.IsFirstActivationAnUpdate = !IsFirstLaunch();
    config.IsSendingStatistics = settings->statisticSending;
    platform::AppAnalytics::Get().Activate(config);
}

bool AppAnalyticsActivator::IsFirstLaunch() {
    // A missing key reads as 1, so a fresh install counts as the first launch; the 0 written below
    // makes later calls answer false.
    const bool isFirst = StoredSettings::GetInt(APPANALYTICS_FIRST_LAUNCH, 1) == 1;
    if (isFirst) {
        StoredSettings::SetInt(APPANALYTICS_FIRST_LAUNCH, 0);
    }
    return isFirst;
}

void AppAnalyticsProvider::InitializeOnCreate() {
    IsEnabled = Settings && Settings->isAppAnalyticsActive;
    if (!IsEnabled) {
        IsInitialized = false;
        return;
    }
    exceptionsReporting = Settings->exceptionReporting;
    // The service may be activated after this point; CanSend asks again, so a false here is not
    // final.
    IsInitialized = platform::AppAnalytics::Get().IsActivated();
    OnInitializeComplete.Raise();
}

void AppAnalyticsProvider::OnEnable() {
    Listen(Log::OnLine, [this](Log::Level level, const std::string& line) {
        // Both flags are read when a line arrives, so errors logged before initialization are not
        // reported.
        if (level == Log::Level::Error && IsInitialized && exceptionsReporting) {
            platform::AppAnalytics::Get().ReportError(line, "");
        }
    });
    // Losing focus counts as a pause and regaining it as a resume, hence the negation.
    Listen(events::Application::OnFocusChanged,
           [this](bool hasFocus) { OnPauseChanged(!hasFocus); });
}

void AppAnalyticsProvider::Start() {
    if (IsInitialized && IsEnabled) {
        platform::AppAnalytics::Get().ResumeSession();
    }
}

void AppAnalyticsProvider::OnPauseChanged(bool isPaused) {
    // Repeated notices of the same state are dropped, so the service is not paused or resumed
    // twice in a row from here. A change that comes before initialization is not recorded either.
    if (!IsInitialized || isPaused == actualPauseStatus) {
        return;
    }
    actualPauseStatus = isPaused;
    if (isPaused) {
        platform::AppAnalytics::Get().PauseSession();
    } else {
        platform::AppAnalytics::Get().ResumeSession();
    }
}

bool AppAnalyticsProvider::CanSend() {
    if (!IsEnabled) {
        return false;
    }
    if (!IsInitialized) {
        // Asked anew on each send until the service is active; after that the stored answer is
        // used.
        IsInitialized = platform::AppAnalytics::Get().IsActivated();
    }
    return IsInitialized;
}

void AppAnalyticsProvider::Report(const std::string& eventName, const std::string& parameters) {
    platform::AppAnalytics::Get().ReportEvent(eventName, parameters);
    // Flushed after each event, so that it does not wait for a later report to push it out.
    platform::AppAnalytics::Get().Flush();
}

bool AppAnalyticsProvider::TrySendEvent(const std::string& eventName) {
    if (!CanSend()) {
        return false;
    }
    Report(eventName, "");
    return true;
}

bool AppAnalyticsProvider::TrySendEvent(const std::string& eventName, const std::string& value) {
    if (!CanSend()) {
        return false;
    }
    // The value becomes a key with an empty text: "gold" is sent as {"gold":""}. An empty value
    // sends no parameters at all, the same as the plain form.
    Report(eventName, value.empty() ? "" : nlohmann::json{{value, ""}}.dump());
    return true;
}

bool AppAnalyticsProvider::TrySendEvent(const std::string& eventName, const EventValues& values) {
    if (!CanSend()) {
        return false;
    }
    Report(eventName, nlohmann::json(values).dump());
    return true;
}

bool AppAnalyticsProvider::TrySendEvent(const std::string& eventName, const EventPairs& data) {
    if (!CanSend()) {
        return false;
    }
    // Made an object from the start, because a default JSON value is null and an empty list would
    // be sent as "null" instead of "{}".
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [name, value] : data) {
        // The first of several pairs with one name wins: ("a", "1") then ("a", "2") sends
        // {"a":"1"}.
        if (!parameters.contains(name)) {
            parameters[name] = value;
        }
    }
    Report(eventName, parameters.dump());
    return true;
}

// The service takes the kind of revenue from the record, not from the name.
bool AppAnalyticsProvider::TrySendAdRevenue(const std::string&, AdRevenueData revenue) {
    if (!CanSend()) {
        return false;
    }
    platform::AppAdRevenue report;
    // Amount and currency are passed on as they came; nothing is converted here.
    report.Amount = revenue.AdRevenue;
    report.Currency = revenue.Currency;
    report.AdType = AppAdType(revenue.Type);
    report.AdNetwork = revenue.AdNetwork;
    report.AdUnitId = revenue.AdUnitId;
    report.AdUnitName = revenue.AdUnitName;
    report.AdPlacementId = revenue.AdPlacementId;
    report.AdPlacementName = revenue.Placement;
    report.Precision = revenue.Precision;
    report.Payload = revenue.Payload;
    platform::AppAnalytics::Get().ReportAdRevenue(report);
    platform::AppAnalytics::Get().Flush();
    return true;
}

// Neither the event name nor the extra values reach the service; the purchase record alone is
// reported.
bool AppAnalyticsProvider::TrySendRevenue(const std::string&, RevenueData revenueData,
                                          const EventValues&) {
    if (!CanSend()) {
        return false;
    }
    platform::AppPurchaseRevenue report;
    // The service takes whole millionths of the store's currency, so 4.99 becomes 4990000.
    // Rounding matters because the product can land just below the whole number, and a plain cast
    // would then lose one.
    report.PriceMicros = std::llround(revenueData.LocalizedPrice * 1'000'000.0);
    report.Currency = revenueData.CurrencyCode;
    report.ProductId = revenueData.ProductID;
    report.Quantity = revenueData.Quantity;
    report.Payload = revenueData.Payload;
    report.ReceiptData = revenueData.Data;
    report.ReceiptSignature = revenueData.Signature;
    report.TransactionId = revenueData.TransactionID;
    platform::AppAnalytics::Get().ReportRevenue(report);
    platform::AppAnalytics::Get().Flush();
    return true;
}

}  // namespace publisher
