#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Log.h"
#include "publisher/PelorinSettings.h"
#include "publisher/analytics/AnalyticsController.h"
#include "publisher/analytics/AnalyticsProvider.h"
#include "publisher/master/SerializableDictionary.h"

namespace publisher {

using AnalyticsProviders = SerializableDictionary<AnalyticsProviderType, Ref<AnalyticsProvider>>;

// What the controllers may ask of the hub.
class IAnalyticsService {
public:
    virtual std::map<AnalyticsProviderType, Ref<AnalyticsProvider>> Providers() const = 0;
    virtual bool SendEvent(AnalyticsProviderType mask, const std::string& eventName) = 0;
    virtual bool SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                           const std::string& value) = 0;
    virtual bool SendEventConcat(AnalyticsProviderType mask, const std::string& eventName,
                                 const std::string& value) = 0;
    virtual bool SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                           const EventValues& values) = 0;
    virtual bool SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                           const EventPairs& data) = 0;
    virtual bool SendAdRevenue(AnalyticsProviderType mask, const std::string& eventName,
                               const AdRevenueData& revenue) = 0;
    virtual bool SendRevenue(AnalyticsProviderType mask, const std::string& eventName,
                             const RevenueData& revenueData, const EventValues& values) = 0;

protected:
    ~IAnalyticsService() = default;
};

// The publisher's one way to analytics. It holds the providers, in the order that every report
// visits them, and the controllers that feed it, and hands each report to the providers that its
// mask selects.
class AnalyticsService final : public Component, public IAnalyticsService {
public:
    static constexpr const char* SEPARATOR = "_";

    // The hub with its four providers and its controllers, on an object that outlives every
    // scene.
    static AnalyticsService& Build(Object& parent, const PelorinSettings* settings);
    // Null until one has woken, and once it is gone.
    static AnalyticsService* Instance() { return _instance.Get(); }
    static std::string ConcatEventName(const std::string& eventName, const std::string& value);

    std::map<AnalyticsProviderType, Ref<AnalyticsProvider>> Providers() const override;
    AnalyticsProvider* TryGetProvider(AnalyticsProviderType type) const;
    const PelorinSettings* PackageSettings() const { return _settings; }

    // Sets the hub up first, if it has not been.
    template <class T>
    T* GetAnalyticsController() {
        Setup();
        const auto found = controllersDictionary.find(typeid(T));
        if (found == controllersDictionary.end()) {
            Log::Error("Unknown controller type {}", typeid(T).name());
            return nullptr;
        }
        return static_cast<T*>(found->second);
    }

    bool SendEvent(AnalyticsProviderType mask, const std::string& eventName) override;
    bool SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                   const std::string& value) override;
    bool SendEventConcat(AnalyticsProviderType mask, const std::string& eventName,
                         const std::string& value) override;
    bool SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                   const EventValues& values) override;
    bool SendEvent(AnalyticsProviderType mask, const std::string& eventName,
                   const EventPairs& data) override;
    bool SendAdRevenue(AnalyticsProviderType mask, const std::string& eventName,
                       const AdRevenueData& revenue) override;
    bool SendRevenue(AnalyticsProviderType mask, const std::string& eventName,
                     const RevenueData& revenueData, const EventValues& values) override;

    AnalyticsProviders analyticsProviders;
    std::vector<std::unique_ptr<AnalyticsController>> controllers;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Setup();
    // Asks each provider in the mask, every one of them, and answers whether any sent.
    template <class Send>
    bool FanOut(AnalyticsProviderType mask, Send send);

    static inline Ref<AnalyticsService> _instance;

    const PelorinSettings* _settings = nullptr;
    std::map<std::type_index, AnalyticsController*> controllersDictionary;
    bool isInitialized = false;
};

}  // namespace publisher
