#pragma once

#include "publisher/analytics/AnalyticsProvider.h"

namespace publisher {

// Starts the app-analytics service before the first scene, telling it whether this is the first
// launch on the device.
struct AppAnalyticsActivator {
    static constexpr const char* APPANALYTICS_FIRST_LAUNCH = "Pelorin_AppAnalytics_FirstLaunch";

    static void Activate(const PelorinSettings* settings);
    // True once per device; the key remembers it.
    static bool IsFirstLaunch();
};

// Reports events, ad revenue and purchases to the app-analytics service, and its sessions follow
// the app in and out of the background.
class AppAnalyticsProvider final : public AnalyticsProvider {
public:
    static constexpr const char* Name = "AppAnalyticsProvider";

    Event<> OnInitializeComplete;

    void InitializeOnCreate() override;
    bool TrySendEvent(const std::string& eventName) override;
    bool TrySendEvent(const std::string& eventName, const std::string& value) override;
    bool TrySendEvent(const std::string& eventName, const EventValues& values) override;
    bool TrySendEvent(const std::string& eventName, const EventPairs& data) override;
    bool TrySendAdRevenue(const std::string& eventName, AdRevenueData revenue) override;
    bool TrySendRevenue(const std::string& eventName, RevenueData revenueData,
                        const EventValues& values) override;

private:
    void OnEnable() override;
    void Start() override;
    bool CanSend();
    void Report(const std::string& eventName, const std::string& parameters);
    void OnPauseChanged(bool isPaused);

    bool exceptionsReporting = false;
    bool actualPauseStatus = false;
};

}  // namespace publisher
