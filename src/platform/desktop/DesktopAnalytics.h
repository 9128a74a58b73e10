/*
 * Implements the analytics interfaces for the desktop on top of one shared `Surroundings`, which
 * holds the journal of calls and the queue of delayed answers. Each service keeps a reference to
 * it and little else, so calls to different services land in one journal in the order they were
 * made. Two services also remember a flag, for callers that ask whether they are running.
 */
#pragma once

#include "platform/Analytics.h"
#include "platform/DesignAnalytics.h"
#include "platform/desktop/DesktopServices.h"

namespace platform {

// The analytics services only note what they are told; nothing leaves the machine.
class DesktopAppAnalytics final : public AppAnalytics {
public:
    explicit DesktopAppAnalytics(Surroundings& around) : _around(around) {}

    void Activate(const AppAnalyticsConfig& config) override;
    bool IsActivated() const override { return _isActivated; }
    void ReportEvent(const std::string& name, const std::string& parameters) override;
    // Reports are recorded the moment they are made, so there is nothing held back to send. The
    // call itself leaves no trace in the journal.
    void Flush() override {}
    void ReportAdRevenue(const AppAdRevenue& revenue) override;
    void ReportRevenue(const AppPurchaseRevenue& revenue) override;
    void ReportError(const std::string& message, const std::string& stackTrace) override;
    void PauseSession() override;
    void ResumeSession() override;
    void ReportExternalAttribution(const std::string& source,
                                   const std::map<std::string, std::string>& data) override;

private:
    // Not owned: the surroundings must outlive the service.
    Surroundings& _around;
    bool _isActivated = false;
};

// Its check passes a moment after it is asked, as on a device with what it needs.
class DesktopEventAnalytics final : public EventAnalytics {
public:
    explicit DesktopEventAnalytics(Surroundings& around) : _around(around) {}

    void CheckDependencies(std::function<void(const std::string&)> onAnswer) override;
    // This and the next do nothing and are not recorded; `LogEvent` works the same without them.
    void EnableCollection() override {}
    void ReportCrashesAsFatal() override {}
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    Surroundings& _around;
};

// Holds no state of its own, so events and purchases are recorded even before `Connect`.
class DesktopAttribution final : public Attribution {
public:
    explicit DesktopAttribution(Surroundings& around) : _around(around) {}

    void Connect(const std::string& apiKey, const std::string& storeKind) override;
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const std::string& value) override;
    void RecordPurchase(const Purchase& purchase) override;
    void SubscribeMediationImpressions() override;
    void FetchAttribution(
        std::function<void(const std::map<std::string, std::string>&)> onAnswer) override;

private:
    Surroundings& _around;
};

class DesktopSocialEvents final : public SocialEvents {
public:
    explicit DesktopSocialEvents(Surroundings& around) : _around(around) {}

    // Turns true only when the delayed answer to `Start` arrives, not when `Start` returns.
    bool IsStarted() const override { return _isStarted; }
    void Start(std::function<void(bool)> onAnswer) override;
    void ActivateApp() override;

private:
    Surroundings& _around;
    bool _isStarted = false;
};

// Values reach the journal as they are given; names, currencies and amounts are not checked.
class DesktopDesignAnalytics final : public DesignAnalytics {
public:
    explicit DesktopDesignAnalytics(Surroundings& around) : _around(around) {}

    void Initialize() override;
    void DesignEvent(const std::string& name, float value) override;
    void ProgressionComplete(const std::string& firstLevel) override;
    void AdEvent(const std::string& action, const std::string& type, const std::string& network,
                 const std::string& placement) override;
    void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId, const std::string& cartType) override;

private:
    Surroundings& _around;
};

}  // namespace platform
