/*
 * Runs the publisher's ads service over a scripted mediation and device, so that a test decides
 * when ads load, show and close. The mediation keeps the listener registered for a format, and the
 * test reports events by calling through that listener. A report sent before the service has
 * registered its listener throws, so starting the service comes first. Results are taken in on a
 * tick, which is why starting and filling tick here, while other reports need a tick from the
 * caller.
 */
#pragma once

#include <set>

#include "engine/storage/StoredSettings.h"
#include "platform/Device.h"
#include "platform/Mediation.h"
#include "publisher/ads/AdsService.h"
#include "publisher/ads/MediationAdsProvider.h"
#include "support/EngineTest.h"

// A mediation that does nothing by itself: the test says what it reports, and when.
class ScriptedMediation final : public platform::Mediation {
public:
    using Format = platform::AdFormat;

    void Start(const std::string&, std::function<void()> onStarted) override {
        _onStarted = std::move(onStarted);
    }
    bool IsStarted() const override { return _isStarted; }
    void SetConsent(bool, bool) override {}
    void Listen(Format format, const std::string& unitId,
                platform::AdUnitListener listener) override {
        // Listening again for a format replaces its earlier listener, so a second service started
        // in one test gets the reports.
        _listeners[format] = std::move(listener);
        _ids[format] = unitId;
    }
    void StopListening(Format format, const std::string&) override { _listeners.erase(format); }
    void Load(Format format, const std::string&) override { ++Loads[format]; }
    bool IsReady(Format format, const std::string&) const override {
        return _ready.contains(format);
    }
    void Show(Format format, const std::string&, const std::string& placement) override {
        // Showing uses the ad up, so the format stays unready until the next Fill. Nothing is
        // reported from here; the test sends the ending itself.
        _ready.erase(format);
        Shows.push_back(placement);
    }
    void CreateBanner(const std::string&, const platform::BannerOptions&) override {}
    void HideBanner(const std::string&) override { ++BannerHides; }
    std::optional<ui::Rect> BannerArea(const std::string&) const override { return std::nullopt; }

    void StartNow() {
        // The flag is set before the callback, so code run from it already finds the mediation
        // started. Start must have handed over the callback by then.
        _isStarted = true;
        _onStarted();
    }
    // An ad of the kind has loaded.
    void Fill(Format format) {
        _ready.insert(format);
        Of(format).OnLoaded({});
    }
    void FailToLoad(Format format) { Of(format).OnLoadFailed({"No fill", "", "NO_FILL"}); }
    const platform::AdUnitListener& Of(Format format) { return _listeners.at(format); }
    const std::string& IdOf(Format format) { return _ids.at(format); }

    // Counts requests, not loaded ads. Reading a format that was never requested gives 0.
    std::map<Format, int> Loads;
    std::vector<std::string> Shows;
    int BannerHides = 0;

private:
    std::function<void()> _onStarted;
    std::map<Format, platform::AdUnitListener> _listeners;
    std::map<Format, std::string> _ids;
    std::set<Format> _ready;
    bool _isStarted = false;
};

class ScriptedDevice final : public platform::Device {
public:
    std::string Language() const override { return "English"; }
    std::string Region() const override { return "US"; }
    std::string UniqueId() const override { return "test"; }
    std::string AppVersion() const override { return "1.2.3"; }
    bool IsOnline() const override { return IsConnected; }
    void SetScreenSleep(std::optional<int>) override {}
    void OpenLink(const std::string& address) override { Links.push_back(address); }
    void Close() override {}

    bool IsConnected = true;
    std::vector<std::string> Links;
};

// The publisher's ads service over the scripted mediation, with no game around it.
class AdsFixture : public EngineTest {
protected:
    using Format = platform::AdFormat;

    // Without settings, as when the publisher's file is missing.
    void StartService(const publisher::PelorinSettings* settings) {
        // The settings go in by address, so a test changes them before the start. This overload
        // leaves the mediation not started.
        _service = publisher::AdsService::Build(World::Get().Persistent(), settings);
        _service->Owner().Wake();
        Tick();
    }

    void StartService() {
        StartService(&_settings);
        _mediation.StartNow();
        Tick();
    }

    // Loaded, and taken in by the provider on the next tick.
    void Fill(Format format) {
        _mediation.Fill(format);
        Tick();
    }

    publisher::AdsService& Service() { return *_service; }

    ScriptedMediation _mediation;
    ScriptedDevice _device;
    publisher::PelorinSettings _settings;
    Ref<publisher::AdsService> _service;
};
