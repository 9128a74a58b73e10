/*
 * Builds the analytics hub, brings its providers and controllers up and down, and passes each
 * report to the providers that a mask selects. Build fills both lists; Awake then claims the
 * single instance and runs Setup, Start begins the providers, and OnDestroy closes everything
 * again. The public send methods all end in FanOut, differing just in which provider method they
 * call. Setup may also be reached early through GetAnalyticsController, so isInitialized keeps a
 * finished setup from running twice.
 */
#include "publisher/analytics/AnalyticsService.h"

#include "publisher/analytics/AppAnalyticsProvider.h"
#include "publisher/analytics/AttributionAnalyticsProvider.h"
#include "publisher/analytics/EventAnalyticsProvider.h"
#include "publisher/analytics/RevenueAnalyticsControllers.h"
#include "publisher/analytics/SocialAnalyticsProvider.h"
#include "publisher/master/Analytics.h"

namespace publisher {

namespace {

// Puts a provider on its own child object of the hub and lists it under its flag. The settings are
// taken from the hub, so the hub must have its own before this is called.
template <class T>
void AddProvider(AnalyticsService& service, AnalyticsProviderType type) {
    T& provider = service.Owner().AddChild(T::Name).template Attach<T>();
    provider.Settings = service.PackageSettings();
    service.analyticsProviders.Add(type, Ref<AnalyticsProvider>(provider));
}

}  // namespace

AnalyticsService& AnalyticsService::Build(Object& parent, const PelorinSettings* settings) {
    Object& object = parent.AddChild("AnalyticsService");
    auto& service = object.Attach<AnalyticsService>();
    // Must come before the AddProvider calls, which copy this pointer into each provider.
    service._settings = settings;
    AddProvider<AppAnalyticsProvider>(service, AnalyticsProviderType::AppAnalytics);
    AddProvider<SocialAnalyticsProvider>(service, AnalyticsProviderType::Social);
    AddProvider<EventAnalyticsProvider>(service, AnalyticsProviderType::EventAnalytics);
    AddProvider<AttributionAnalyticsProvider>(service, AnalyticsProviderType::Attribution);
    service.controllers.push_back(std::make_unique<AppAnalyticsRevenueController>());
    service.controllers.push_back(std::make_unique<EventAnalyticsRevenueController>());
    service.controllers.push_back(std::make_unique<AttributionRevenueController>());
    service.controllers.push_back(std::make_unique<ProvidersRevenueAnalyticsController>());
    service.controllers.push_back(std::make_unique<AppAnalyticsAdErrorsController>());
    service.controllers.push_back(std::make_unique<EventAnalyticsShowAdCounterController>());
    return service;
}

std::string AnalyticsService::ConcatEventName(const std::string& eventName,
                                              const std::string& value) {
    // "level" and "3" give "level_3"; an empty value gives plain "level", with no separator left
    // at the end.
    return value.empty() ? eventName : eventName + SEPARATOR + value;
}

void AnalyticsService::Awake() {
    // A hub is already awake, so this one removes its own object. It never becomes the instance,
    // and OnDestroy then leaves the first hub's registration alone.
    if (Instance()) {
        Owner().Destroy();
        return;
    }
    // Set before Setup, so that code run during setup can already reach the hub through
    // Instance().
    _instance = *this;
    Setup();
}

void AnalyticsService::Setup() {
    if (isInitialized) {
        return;
    }
    Analytics::Initialize();
    // A setup that stopped at a duplicate controller may be tried again, and its old entries would
    // otherwise count as duplicates.
    controllersDictionary.clear();
    // Providers go first, so that by the time a controller is given the hub they have settled
    // whether they are enabled.
    for (const auto& [type, provider] : analyticsProviders) {
        provider->InitializeOnCreate();
    }
    for (const std::unique_ptr<AnalyticsController>& controller : controllers) {
        controller->Initialize(*this);
        // Through a reference to the polymorphic base, typeid gives the concrete class, the same
        // key that GetAnalyticsController looks up with typeid(T).
        const AnalyticsController& each = *controller;
        if (!controllersDictionary.emplace(typeid(each), controller.get()).second) {
            // Leaving here keeps isInitialized false, so Start and OnDestroy pass over the
            // providers.
            Log::Error("The analytics controller {} is listed twice", typeid(each).name());
            return;
        }
    }
    isInitialized = true;
}

void AnalyticsService::Start() {
    if (!isInitialized) {
        return;
    }
    for (const auto& [type, provider] : analyticsProviders) {
        provider->InitializeOnBegin();
    }
}

void AnalyticsService::OnDestroy() {
    // Only the registered hub clears the instance and closes its providers; a surplus one that
    // Awake turned away stops here.
    if (_instance.Get() != this) {
        return;
    }
    _instance = nullptr;
    if (!isInitialized) {
        return;
    }
    for (const auto& [type, provider] : analyticsProviders) {
        // Providers live on objects of their own and may be gone before the hub is.
        if (provider.Get()) {
            provider->Deinitialize();
        }
    }
    for (const std::unique_ptr<AnalyticsController>& controller : controllers) {
        controller->DeInitialize();
    }
}

// Gives a copy sorted by flag value, which need not be the order of reporting. Changing the map
// leaves the hub's list as it was, though its entries refer to the same providers.
std::map<AnalyticsProviderType, Ref<AnalyticsProvider>> AnalyticsService::Providers() const {
    std::map<AnalyticsProviderType, Ref<AnalyticsProvider>> providers;
    for (const auto& [type, provider] : analyticsProviders) {
        providers[type] = provider;
    }
    return providers;
}

AnalyticsProvider* AnalyticsService::TryGetProvider(AnalyticsProviderType type) const {
    const std::optional<Ref<AnalyticsProvider>> provider = analyticsProviders.TryGetValue(type);
    // Null covers both a type that was never listed and a provider that no longer exists.
    return provider ? provider->Get() : nullptr;
}

template <class Send>
bool AnalyticsService::FanOut(AnalyticsProviderType mask, Send send) {
    bool isSent = false;
    for (const auto& [type, provider] : analyticsProviders) {
        // With a mask of AppAnalytics | EventAnalytics, 1 | 4 = 5, Social is skipped because 2 &
        // ~5 is 2, while EventAnalytics passes because 4 & ~5 is 0. A success does not end the
        // loop, so true means that at least one provider accepted, not that all did.
        if (IsInMask(type, mask) && provider.Get() && send(*provider)) {
            isSent = true;
        }
    }
    return isSent;
}

bool AnalyticsService::SendEvent(AnalyticsProviderType mask, const std::string& eventName) {
    return FanOut(mask, [&](AnalyticsProvider& each) { return each.TrySendEvent(eventName); });
}

bool AnalyticsService::SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                                 const std::string& value) {
    return FanOut(mask,
                  [&](AnalyticsProvider& each) { return each.TrySendEvent(eventName, value); });
}

bool AnalyticsService::SendEventConcat(AnalyticsProviderType mask, const std::string& eventName,
                                       const std::string& value) {
    // The joined name goes out as a plain event, so providers receive no separate value.
    return SendEvent(mask, ConcatEventName(eventName, value));
}

bool AnalyticsService::SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                                 const EventValues& values) {
    return FanOut(mask,
                  [&](AnalyticsProvider& each) { return each.TrySendEvent(eventName, values); });
}

bool AnalyticsService::SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                                 const EventPairs& data) {
    return FanOut(mask,
                  [&](AnalyticsProvider& each) { return each.TrySendEvent(eventName, data); });
}

bool AnalyticsService::SendAdRevenue(AnalyticsProviderType mask, const std::string& eventName,
                                     const AdRevenueData& revenue) {
    // TrySendAdRevenue takes the record by value, so a provider that alters its copy does not
    // affect the next one.
    return FanOut(
        mask, [&](AnalyticsProvider& each) { return each.TrySendAdRevenue(eventName, revenue); });
}

bool AnalyticsService::SendRevenue(AnalyticsProviderType mask, const std::string& eventName,
                                   const RevenueData& revenueData, const EventValues& values) {
    return FanOut(mask, [&](AnalyticsProvider& each) {
        return each.TrySendRevenue(eventName, revenueData, values);
    });
}

}  // namespace publisher
