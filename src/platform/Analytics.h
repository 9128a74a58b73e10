#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Service.h"

namespace platform {

// How the app-analytics service is started, once, before the first scene.
struct AppAnalyticsConfig {
    std::string ApiKey;
    bool IsCrashReporting = true;
    unsigned SessionTimeoutSeconds = 120;
    bool IsLocationTracking = false;
    bool IsLogging = false;
    // Whether a first activation counts as an update rather than a fresh install.
    bool IsFirstActivationAnUpdate = false;
    bool IsSendingStatistics = true;
};

struct AppAdRevenue {
    double Amount = 0;
    std::string Currency;
    // Banner 0, Interstitial 1, Mrec 2, Native 3, Rewarded 4, Other 5.
    int AdType = 5;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string AdUnitName;
    std::string AdPlacementId;
    std::string AdPlacementName;
    std::string Precision;
    std::map<std::string, std::string> Payload;
};

struct AppPurchaseRevenue {
    // In millionths of the currency's unit.
    int64_t PriceMicros = 0;
    std::string Currency;
    std::string ProductId;
    int Quantity = 1;
    std::string Payload;
    std::string ReceiptData;
    std::string ReceiptSignature;
    std::string TransactionId;
};

// The app-analytics service: events, sessions, revenue and errors.
class AppAnalytics : public Service<AppAnalytics> {
public:
    virtual ~AppAnalytics() = default;

    virtual void Activate(const AppAnalyticsConfig& config) = 0;
    virtual bool IsActivated() const = 0;
    // `parameters` is a JSON object's text, or empty.
    virtual void ReportEvent(const std::string& name, const std::string& parameters) = 0;
    virtual void Flush() = 0;
    virtual void ReportAdRevenue(const AppAdRevenue& revenue) = 0;
    virtual void ReportRevenue(const AppPurchaseRevenue& revenue) = 0;
    virtual void ReportError(const std::string& message, const std::string& stackTrace) = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
    // Attribution data that another service found, under that service's name.
    virtual void ReportExternalAttribution(const std::string& source,
                                           const std::map<std::string, std::string>& data) = 0;
};

// The event-analytics service with crash reports. It is usable only once its check of what it
// depends on has passed; the check answers on a later tick.
class EventAnalytics : public Service<EventAnalytics> {
public:
    // A named parameter holds text or a number.
    struct Parameter {
        std::string Name;
        std::string Text;
        double Number = 0;
        bool IsNumber = false;
    };

    virtual ~EventAnalytics() = default;

    // With "available" when it may be used, or the reason why not.
    virtual void CheckDependencies(std::function<void(const std::string& status)> onAnswer) = 0;
    virtual void EnableCollection() = 0;
    virtual void ReportCrashesAsFatal() = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

// The attribution service, which tells where players came from and what they are worth.
class Attribution : public Service<Attribution> {
public:
    struct Purchase {
        std::string ProductId;
        std::string CurrencyCode;
        int Quantity = 1;
        double UnitPrice = 0;
        std::string TransactionId;
        std::string Receipt;
        std::string Signature;
    };

    virtual ~Attribution() = default;

    virtual void Connect(const std::string& apiKey, const std::string& storeKind) = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const std::string& value) = 0;
    virtual void RecordPurchase(const Purchase& purchase) = 0;
    // From then on it hears the ad mediation's impression revenue by itself.
    virtual void SubscribeMediationImpressions() = 0;
    virtual void FetchAttribution(
        std::function<void(const std::map<std::string, std::string>&)> onAnswer) = 0;
};

// The social network's app-events service; the game only starts it.
class SocialEvents : public Service<SocialEvents> {
public:
    virtual ~SocialEvents() = default;

    virtual bool IsStarted() const = 0;
    virtual void Start(std::function<void(bool isStarted)> onAnswer) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace platform
