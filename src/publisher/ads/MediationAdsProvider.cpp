/*
 * Runs four kinds of ad at the platform's mediation, each through a unit that loads, shows and
 * listens for its own ad id. Initialize creates the units and starts the mediation; OnSdkStarted
 * then attaches the listeners and loads the kinds one after another. Reports are queued as they
 * come, and Update runs them on the provider's tick, where they load the next ad, answer the
 * game's callback and pass on the revenue. Until OnSdkStarted has run, requests to show are turned
 * down, and the callbacks of full-screen ads are still answered.
 */
#include "publisher/ads/MediationAdsProvider.h"

#include <cmath>
#include <deque>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "platform/Mediation.h"
#include "publisher/ads/AdsService.h"
#include "publisher/ads/Once.h"

namespace publisher {

using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;
using platform::Mediation;

// One kind of ad at the mediation. What the mediation reports waits in a queue until the
// provider's next tick, so that nothing of the game runs inside a report.
class MediationAdsProvider::AdUnit {
public:
    AdUnit(MediationAdsProvider& host, AdFormat format, AdType recordType, const AdUnitIds& ids,
           void (AdsProvider::*sendRevenue)(const AdRevenueData&))
        : _host(host),
          _format(format),
          _recordType(recordType),
          _ids(ids),
          _sendRevenue(sendRevenue) {}
    virtual ~AdUnit() = default;

    bool IsAgeRestriction = false;

    // Read anew at each use, so a changed age restriction takes effect with the next call to the
    // mediation and not in a load already under way.
    const std::string& Id() const {
        return IsAgeRestriction ? _ids.AndroidAgeRestriction : _ids.Android;
    }

    virtual void Load() { Mediation::Get().Load(_format, Id()); }
    virtual bool IsReady() const { return Mediation::Get().IsReady(_format, Id()); }
    virtual bool TryHide() { return false; }

    virtual void InitializeInternal() { Mediation::Get().Listen(_format, Id(), Listener()); }
    // The mediation may already be gone when the game shuts down, and Get is therefore called only
    // while it exists.
    virtual void ReleaseInternal() {
        if (Mediation::Exists()) {
            Mediation::Get().StopListening(_format, Id());
        }
    }

    // Callbacks are added to those still waiting, not put in their place, so a second show before
    // the first has ended answers both callers, the earlier one first.
    void Show(std::function<void()> shownAction, std::function<void()> failedCallback,
              const std::string& placement) {
        _onShownCallback = Chain(std::move(_onShownCallback), std::move(shownAction));
        _onFailedCallback = Chain(std::move(_onFailedCallback), std::move(failedCallback));
        Show(placement);
    }
    virtual void Show(const std::string& placement) {
        Mediation::Get().Show(_format, Id(), placement);
    }

    void RunQueue() {
        while (!_callbacksQueue.empty()) {
            // The action is taken out of the queue before it runs, so it may add further actions
            // safely to the deque. Those run in the same call, since the loop goes on until the
            // queue is empty.
            const std::function<void()> action = std::move(_callbacksQueue.front());
            _callbacksQueue.pop_front();
            action();
        }
    }

protected:
    // The handlers hold a bare pointer to this unit, so listening has to end before the unit is
    // destroyed; OnDestroy of the provider sees to that. Subclasses take this listener and replace
    // single entries.
    virtual platform::AdUnitListener Listener() {
        return {.OnLoaded = Queued<const AdInfo&>(&AdUnit::OnLoadedEvent),
                .OnLoadFailed = Queued<const AdError&>(&AdUnit::OnLoadFailedEvent),
                .OnDisplayed = [](const AdInfo&) {},
                .OnClicked = [](const AdInfo&) {},
                .OnHidden = Queued<const AdInfo&>(&AdUnit::OnHiddenEvent),
                .OnDisplayFailed =
                    [this](const AdError& error, const AdInfo& info) {
                        _callbacksQueue.push_back(
                            [this, error, info] { OnFailedToDisplayEvent(error, info); });
                    },
                .OnRevenuePaid = Queued<const AdInfo&>(&AdUnit::OnRevenuePaidEvent)};
    }

    template <class Report>
    std::function<void(Report)> Queued(void (AdUnit::*handler)(Report)) {
        return [this, handler](Report report) {
            // The report arrives as a reference that need not last beyond this call, so a copy of
            // it is kept until the queue runs.
            _callbacksQueue.push_back(
                [this, handler, kept = std::decay_t<Report>(report)] { (this->*handler)(kept); });
        };
    }

    virtual void OnLoadedEvent(const AdInfo&) { _retryAttempt = 0; }

    // Waits 2 seconds after the first failure, then 4, 8, 16, 32 and 64, and stays at 64 from the
    // sixth on, because the power is capped at LongestRetryPower. A successful load sets the count
    // back to zero.
    void OnLoadFailedEvent(const AdError&) {
        ++_retryAttempt;
        const float delay =
            std::pow(2.0f, static_cast<float>(std::min(LongestRetryPower, _retryAttempt)));
        _host.After(delay, [this] { Load(); });
    }

    // The revenue report is what counts as shown here. If it comes before the ad is hidden, the
    // callback runs now and both are dropped, so OnHiddenEvent later finds nothing to run and only
    // loads.
    virtual void OnRevenuePaidEvent(const AdInfo& info) {
        Load();
        RunAndClear(_onShownCallback);
        SendRevenue(info);
    }

    // Reached with callbacks still waiting when no revenue was reported before the close. The
    // caller then gets its answer through the failed callback, so the game does not wait forever.
    virtual void OnHiddenEvent(const AdInfo&) {
        Load();
        RunAndClear(_onFailedCallback);
    }

    virtual void OnFailedToDisplayEvent(const AdError& error, const AdInfo& info) {
        Load();
        RunAndClear(_onFailedCallback);
        SendAdError(error, info);
    }

    virtual void SendAdError(const AdError&, const AdInfo&) {}

    void ReportAdError(const AdError& error, const AdInfo& info) {
        if (_host._adsService) {
            _host._adsService->SendAboutAdError(
                _recordType, info.Placement,
                fmt::format("{}     {}    {}", error.Message, error.NetworkMessage, error.Code));
        }
    }

    void SendRevenue(const AdInfo& info) {
        // A revenue that is infinite or not a number is passed on as 0, so that it cannot spoil a
        // sum kept by a listener.
        const AdRevenueData data{.AdRevenue = std::isfinite(info.Revenue) ? info.Revenue : 0,
                                 .Currency = "USD",
                                 .Type = _recordType,
                                 .AdNetwork = "Mediation",
                                 .AdUnitId = info.AdUnitId,
                                 .Placement = info.Placement,
                                 .RevenuePrecision = info.RevenuePrecision,
                                 .NetworkName = info.NetworkName,
                                 .NetworkPlacement = info.NetworkPlacement,
                                 .AdUnitIdentifier = info.AdUnitId};
        (_host.*_sendRevenue)(data);
    }

    MediationAdsProvider& _host;
    AdFormat _format;
    std::deque<std::function<void()>> _callbacksQueue;

private:
    // Both callbacks of the ad are dropped before either runs, since either may show the next.
    void RunAndClear(std::function<void()>& callback) {
        const std::function<void()> run = std::exchange(callback, nullptr);
        _onShownCallback = nullptr;
        _onFailedCallback = nullptr;
        if (run) {
            run();
        }
    }

    // Returns the other one when either is empty, so an empty result means that there is nothing
    // to run, which RunAndClear relies on.
    static std::function<void()> Chain(std::function<void()> first, std::function<void()> then) {
        if (!first) {
            return then;
        }
        if (!then) {
            return first;
        }
        return [first = std::move(first), then = std::move(then)] {
            first();
            then();
        };
    }

    AdType _recordType;
    AdUnitIds _ids;
    void (AdsProvider::*_sendRevenue)(const AdRevenueData&);
    int _retryAttempt = 0;
    std::function<void()> _onShownCallback;
    std::function<void()> _onFailedCallback;
};

namespace {

class InterstitialUnit final : public MediationAdsProvider::AdUnit {
public:
    InterstitialUnit(MediationAdsProvider& host, const AdUnitIds& ids)
        : AdUnit(host, AdFormat::Interstitial, AdType::Interstitial, ids,
                 &AdsProvider::SendRevenuePaidInterstitial) {}

private:
    void SendAdError(const AdError& error, const AdInfo& info) override {
        ReportAdError(error, info);
    }
};

// Recorded as an interstitial, for its revenue too. It leaves SendAdError empty, so a failure to
// display is answered to the caller but not reported to the facade.
class AppOpenUnit final : public MediationAdsProvider::AdUnit {
public:
    AppOpenUnit(MediationAdsProvider& host, const AdUnitIds& ids)
        : AdUnit(host, AdFormat::AppOpen, AdType::Interstitial, ids,
                 &AdsProvider::SendRevenuePaidInterstitial) {}
};

// Completes each show exactly once, with true exactly when the reward was earned: a reward may
// come before the ad is closed or a moment after it, and the revenue at any time.
class RewardedUnit final : public MediationAdsProvider::AdUnit {
public:
    RewardedUnit(MediationAdsProvider& host, const AdUnitIds& ids)
        : AdUnit(host, AdFormat::Rewarded, AdType::Rewarded, ids,
                 &AdsProvider::SendRevenueReceivedRewarded) {}

    // While a show awaits its outcome the unit is not ready, even if the next ad has loaded, so a
    // second show cannot overwrite the waiting callback.
    bool IsReady() const override { return !_pending && AdUnit::IsReady(); }

    // The callback comes wrapped by Once, so _pending is set even if the game passed none, and the
    // show is still tracked to its end. The inherited shown and failed callbacks are not used.
    void ShowRewarded(std::function<void(bool)> callback, const std::string& placement) {
        _pending = std::move(callback);
        _closedAt.reset();
        Show(placement);
    }

    // A closed ad whose reward has not come in time has earned none.
    void CheckLateReward() {
        // Measured on the real clock: an ad closed at 10.0 is given up from just under 12.0. The
        // small tolerance keeps a rounding error from costing another tick.
        if (_pending && _closedAt &&
            Time::Now(Clock::Real) - *_closedAt >= MediationAdsProvider::LateRewardWait - 1e-4f) {
            Complete(false);
        }
    }

private:
    platform::AdUnitListener Listener() override {
        platform::AdUnitListener listener = AdUnit::Listener();
        listener.OnRewardReceived = [this](const AdInfo&) {
            _callbacksQueue.push_back([this] { Complete(true); });
        };
        return listener;
    }

    // Unlike the base, this leaves the callback alone: being paid for an ad does not mean that the
    // player earned the reward.
    void OnRevenuePaidEvent(const AdInfo& info) override {
        Load();
        SendRevenue(info);
    }

    void OnHiddenEvent(const AdInfo&) override {
        Load();
        // If the reward came first, Complete has already emptied _pending and there is nothing
        // left to wait for. Otherwise the wait for a late reward starts here.
        if (_pending) {
            _closedAt = Time::Now(Clock::Real);
        }
    }

    void OnFailedToDisplayEvent(const AdError& error, const AdInfo& info) override {
        Load();
        Complete(false);
        ReportAdError(error, info);
    }

    void Complete(bool success) {
        _closedAt.reset();
        // The callback is taken out before it runs, so it may start the next rewarded show, and a
        // later reward or timeout for this one finds nothing to complete.
        if (auto callback = std::exchange(_pending, nullptr)) {
            callback(success);
        }
    }

    std::function<void(bool)> _pending;
    std::optional<float> _closedAt;
};

// Loads by itself once it has been created, and is only shown and hidden.
class BannerUnit final : public MediationAdsProvider::AdUnit {
public:
    BannerUnit(MediationAdsProvider& host, const AdUnitIds& ids,
               const platform::BannerOptions& options)
        : AdUnit(host, AdFormat::Banner, AdType::Banner, ids, &AdsProvider::SendRevenuePaidBanner),
          _options(options) {}

    // Left empty on purpose of the class: the banner loads after CreateBanner, so a LoadAd for it
    // sends no request.
    void Load() override {}
    bool IsReady() const override { return _isLoaded; }

    bool TryHide() override {
        if (!Mediation::Get().IsStarted()) {
            return false;
        }
        Mediation::Get().HideBanner(Id());
        return true;
    }

    void InitializeInternal() override {
        // Listens before the banner is created, so that the report of its first load is not
        // missed.
        AdUnit::InitializeInternal();
        Mediation::Get().CreateBanner(Id(), _options);
    }

private:
    platform::AdUnitListener Listener() override {
        platform::AdUnitListener listener = AdUnit::Listener();
        listener.OnHidden = nullptr;
        listener.OnDisplayFailed = nullptr;
        return listener;
    }

    void OnLoadedEvent(const AdInfo& info) override {
        AdUnit::OnLoadedEvent(info);
        // Never set back, so once a banner has loaded the unit stays ready for every later show.
        _isLoaded = true;
        _host.OnBannerLoadedEvent();
    }

    platform::BannerOptions _options;
    bool _isLoaded = false;
};

}  // namespace

MediationAdsProvider& MediationAdsProvider::Build(Object& object) {
    return object.Attach<MediationAdsProvider>();
}

// Defined here, where AdUnit is complete; the header only declares it, and the unique_ptrs in the
// map need the full type to delete their units.
MediationAdsProvider::~MediationAdsProvider() = default;

void MediationAdsProvider::Initialize(IAdsService& adsService) {
    AdsProvider::Initialize(adsService);
    _isInitialized = false;
    const PelorinSettings* settings = adsService.PackageSettings();
    if (!settings) {
        Log::Error("Not found options file. Check path: Resources/Pelorin/PLSettings.asset.");
        return;
    }
    _isProviderEnabled = settings->isMediationActive;
    // With the mediation switched off no units are made and nothing is started, so UnitOf gives
    // null and the provider stays uninitialised.
    if (!_isProviderEnabled) {
        return;
    }
    _sdkKey = settings->mediationSdkKey;
    _adUnits[AdType::Interstitial] =
        std::make_unique<InterstitialUnit>(*this, settings->interstitialAdUnitIds);
    _adUnits[AdType::Rewarded] = std::make_unique<RewardedUnit>(*this, settings->rewardedAdUnitIds);
    _adUnits[AdType::Banner] = std::make_unique<BannerUnit>(
        *this, settings->bannerAdUnitIds,
        platform::BannerOptions{.Position = settings->mediationBannerPosition,
                                .Background = settings->bannerBackgroundColor,
                                .IsAdaptive = settings->isBannerAdaptive,
                                .Width = settings->bannerWidth,
                                .IsAutoRefreshed = !settings->isDisableBannerAutoRefresh});
    _adUnits[AdType::AppOpen] = std::make_unique<AppOpenUnit>(*this, settings->appOpenAdUnitIds);
    // New units start unrestricted, so a restriction set before this point has to be handed to
    // them before the mediation starts and their ids are used.
    SetAgeRestriction(_isAgeRestriction);
    _isOpenAdsActive = settings->isMediationOpenAdsActive;
    // The start may finish after this provider is gone. The reference then tests as null and the
    // report is dropped.
    Ref<MediationAdsProvider> self = *this;
    Mediation::Get().Start(_sdkKey, [self] {
        if (self) {
            self->OnSdkStarted();
        }
    });
}

void MediationAdsProvider::OnSdkStarted() {
    if (_isInitialized) {
        return;
    }
    Mediation::Get().SetConsent(true, false);
    for (const AdType type :
         {AdType::Interstitial, AdType::Rewarded, AdType::Banner, AdType::AppOpen}) {
        // A kind without an ad id gets no listener. OnDestroy repeats this test, so that it
        // releases the same kinds.
        if (!UnitOf(type)->Id().empty()) {
            UnitOf(type)->InitializeInternal();
        }
    }
    // Has to be set before the loads below, because LoadAd returns at once while the provider is
    // uninitialised.
    _isInitialized = true;
    // Each kind is requested once the one before it is ready: banner, interstitial, rewarded,
    // app-open. With a no-ads reason held, a skipped kind passes straight on, so the rewarded ad
    // is still loaded.
    LoadAd(AdType::Banner, [this] {
        LoadAd(AdType::Interstitial,
               [this] { LoadAd(AdType::Rewarded, [this] { LoadAd(AdType::AppOpen); }); });
    });
    OnInitializeComplete.Raise();
}

MediationAdsProvider::AdUnit* MediationAdsProvider::UnitOf(AdType type) const {
    const auto unit = _adUnits.find(type);
    return unit == _adUnits.end() ? nullptr : unit->second.get();
}

// The queues run before the check for a late reward, so a reward that is already waiting in the
// queue completes the show with true even if the wait ran out on the same tick.
void MediationAdsProvider::Update() {
    for (const auto& [type, unit] : _adUnits) {
        unit->RunQueue();
    }
    if (auto* rewarded = static_cast<RewardedUnit*>(UnitOf(AdType::Rewarded))) {
        rewarded->CheckLateReward();
    }
}

void MediationAdsProvider::OnDestroy() {
    _waitRoutine.Stop();
    for (const auto& [type, unit] : _adUnits) {
        if (_isInitialized && !unit->Id().empty()) {
            unit->ReleaseInternal();
        }
    }
}

bool MediationAdsProvider::IsAdsReady(AdType type) const {
    const AdUnit* unit = UnitOf(type);
    return unit && unit->IsReady();
}

void MediationAdsProvider::ShowInterstitial(std::function<void()> callback,
                                            const std::string& placement) {
    if (_isInitialized && IsAdsReady(AdType::Interstitial)) {
        // The same wrapper serves as the shown and the failed callback, so the game is answered
        // once, whichever report comes first. If no ad can be shown, the callback runs before this
        // method returns.
        const std::function<void()> once = Once<>(std::move(callback));
        UnitOf(AdType::Interstitial)->Show(once, once, placement);
    } else if (callback) {
        callback();
    }
}

void MediationAdsProvider::ShowRewarded(std::function<void(bool)> callback,
                                        const std::string& placement) {
    if (_isInitialized && IsAdsReady(AdType::Rewarded)) {
        static_cast<RewardedUnit*>(UnitOf(AdType::Rewarded))
            ->ShowRewarded(Once<bool>(std::move(callback)), placement);
    } else if (callback) {
        callback(false);
    }
}

void MediationAdsProvider::ShowAppOpen(std::function<void()> callback,
                                       const std::string& placement) {
    if (_isInitialized && IsAdsReady(AdType::AppOpen) && _isOpenAdsActive) {
        const std::function<void()> once = Once<>(std::move(callback));
        UnitOf(AdType::AppOpen)->Show(once, once, placement);
    } else if (callback) {
        callback();
    }
}

bool MediationAdsProvider::TryShowBanner(const std::string& placement) {
    if (!_isInitialized) {
        return false;
    }
    // A banner that has not loaded yet is not lost: when its load is reported, OnBannerLoadedEvent
    // tries again, provided that IsBannerCall still holds.
    if (!IsAdsReady(AdType::Banner)) {
        LoadAd(AdType::Banner);
        return false;
    }
    UnitOf(AdType::Banner)->Show(placement);
    _adsService->StopShowBannerProcess(true);
    return true;
}

std::optional<ui::Rect> MediationAdsProvider::BannerArea() const {
    const AdUnit* banner = UnitOf(AdType::Banner);
    if (!banner || !Mediation::Get().IsStarted()) {
        return std::nullopt;
    }
    return Mediation::Get().BannerArea(banner->Id());
}

void MediationAdsProvider::OnBannerLoadedEvent() {
    if (IsBannerCall()) {
        TryShowBanner("");
    }
}

bool MediationAdsProvider::TryShowAd(AdType type, std::function<void(bool)> callback,
                                     const std::string& placement) {
    // Passes true whenever the show calls back, which ShowInterstitial and ShowAppOpen also do
    // when no ad was ready. Only the rewarded case hands on a real outcome.
    const auto succeeded = [callback] {
        if (callback) {
            callback(true);
        }
    };
    switch (type) {
        case AdType::Interstitial:
            ShowInterstitial(succeeded, placement);
            return true;
        case AdType::Rewarded:
            ShowRewarded(std::move(callback), placement);
            return true;
        case AdType::Banner:
            TryShowBanner("");
            succeeded();
            return true;
        case AdType::AppOpen:
            ShowAppOpen(succeeded, placement);
            return true;
        case AdType::None:
            break;
    }
    Log::Error("Ad Type <b>{}</b> is not supported!", NameOf(type));
    return false;
}

bool MediationAdsProvider::TryHideAd(AdType type, std::function<void(bool)>) {
    AdUnit* unit = UnitOf(type);
    return _isInitialized && unit && unit->TryHide();
}

void MediationAdsProvider::LoadAd(AdType type) {
    if (!_isInitialized || !UnitOf(type)) {
        return;
    }
    const AdsService* facade = AdsService::Instance();
    // Rewarded ads are exempt from the no-ads reasons, and without a facade there are no reasons
    // to ask for.
    if (type != AdType::Rewarded && facade && facade->HasAnyNoAdsReason()) {
        Log::Debug("No ads detected, skipping ad load.");
        return;
    }
    UnitOf(type)->Load();
}

void MediationAdsProvider::LoadAd(AdType type, std::function<void()> onComplete) {
    if (!_isInitialized || !UnitOf(type)) {
        return;
    }
    const AdsService* facade = AdsService::Instance();
    if (type != AdType::Rewarded && facade && facade->HasAnyNoAdsReason()) {
        Log::Debug("No ads detected, skipping ad load.");
        // A skipped load still counts as complete, otherwise the chain begun in OnSdkStarted would
        // stop at the first skipped kind.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    UnitOf(type)->Load();
    _waitRoutine = Run(WaitUntilReady(type, std::move(onComplete)));
}

// Looks once a second of game time, and goes on the tick after it finds the ad ready.
Routine MediationAdsProvider::WaitUntilReady(AdType type, std::function<void()> onComplete) {
    float waited = 0;
    while (true) {
        co_await NextFrame();
        waited += Time::Delta();
        // Frame times add up with rounding errors, so a sum such as 0.99995 already counts as a
        // full second. The sum restarts after each look that finds no ad.
        if (waited < 1 - 1e-4f) {
            continue;
        }
        if (IsAdsReady(type)) {
            break;
        }
        waited = 0;
    }
    co_await NextFrame();
    if (onComplete) {
        onComplete();
    }
}

void MediationAdsProvider::SetAgeRestriction(bool isAgeRestriction) {
    AdsProvider::SetAgeRestriction(isAgeRestriction);
    for (const auto& [type, unit] : _adUnits) {
        unit->IsAgeRestriction = isAgeRestriction;
    }
}

}  // namespace publisher
