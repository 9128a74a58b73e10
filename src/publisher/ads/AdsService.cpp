/*
 * Offers each request for an ad to a list of providers in order and settles it with the first that
 * can serve it. Setup, run from Start, reads the settings and initialises the providers; until it
 * succeeds, interstitials complete without an ad and, outside test mode, rewarded requests answer
 * false. Interstitials share one cooldown timer, which app-open ads and, if so set, earned rewards
 * restart as well. No-ads reasons hold back interstitials, banners and app-open ads, but not
 * rewarded ones. Losing and regaining focus drives the app-open ads.
 */
#include "publisher/ads/AdsService.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "platform/Device.h"
#include "publisher/ads/MediationAdsProvider.h"
#include "publisher/ads/Once.h"
#include "publisher/ads/PelorinAdsProvider.h"

namespace publisher {

namespace {

// Interstitial times are all read from this clock, so their differences are meaningful; time spent
// in the background is measured with Calendar instead.
float RealNow() {
    return Time::Now(Clock::Real);
}

}  // namespace

AdsService& AdsService::Build(Object& parent, const PelorinSettings* settings) {
    Object& object = parent.AddChild("AdsService");
    auto& service = object.Attach<AdsService>();
    service._settings = settings;
    // The order matters: the show methods try mediation first, and TryHideAd speaks to the front
    // entry alone.
    service._adsProviders = {MediationAdsProvider::Build(object),
                             PelorinAdsProvider::Build(object)};
    return service;
}

void AdsService::Awake() {
    // The first service to wake stays the instance; a later one destroys its own object and leaves
    // _instance untouched.
    if (Instance()) {
        Owner().Destroy();
        return;
    }
    _instance = *this;
}

void AdsService::OnEnable() {
    // Losing focus stamps the time from which ShowAppOpenAd, on the way back, counts the absence.
    Listen(events::Application::OnFocusChanged, [this](bool hasFocus) {
        if (hasFocus) {
            ShowAppOpenAd();
        } else {
            _lastPausedTime = Calendar::Now();
        }
    });
}

void AdsService::Start() {
    if (!_isInitialized) {
        Setup();
    }
}

void AdsService::OnDestroy() {
    // A duplicate turned away in Awake is destroyed too, and must not clear the reference to the
    // service that stays.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void AdsService::Setup() {
    _providersByType.clear();
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        // emplace refuses a type that is already present. Setup then returns with _isInitialized
        // still false, so IsAdReady answers false outside test mode.
        if (!_providersByType.emplace(provider->ProviderType(), provider).second) {
            Log::Error("[PelorinMaster Ads] The provider {} is listed twice.",
                       NameOf(provider->ProviderType()));
            return;
        }
    }
    if (!_settings) {
        Log::Error("Not found options file. Check path: Resources/Pelorin/PLSettings.asset.");
        return;
    }
    _isLogging = _settings->isAdsServiceLogging;
    _adsSettings.emplace(
        _settings->firstSessionInterstitialPlayCooldown, _settings->interstitialPlayCooldown,
        _settings->isDropIntTimerAfterRewarded, _settings->isAppOpenAdsActive,
        _settings->appOpenAdsCooldown, _settings->appOpenPlacement,
        _settings->isAddVersionToPlacement, _settings->isShowBannerOnStartAutomatically);
    // An empty optional stands for never sleeping; otherwise the timeout from the settings is
    // passed.
    platform::Device::Get().SetScreenSleep(
        _settings->neverSleep ? std::nullopt : std::optional(_settings->sleepTimeout));
    // The stored restriction counts only once a choice was made; without one, providers start
    // unrestricted.
    const bool isRestricted =
        WasAgeRestrictionSelected() && StoredSettings::GetInt(IS_AGE_RESTRICTION) == 1;
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        // Set before Initialize, so that a provider already knows the restriction while it starts
        // up.
        provider->SetAgeRestriction(isRestricted);
        provider->Initialize(*this);
    }
    // Zero marks the first session; writing 1 makes every later start an ordinary one.
    const bool isFirstSession = StoredSettings::GetInt(IS_FIRST_APPLICATION_SESSION) == 0;
    if (isFirstSession) {
        StoredSettings::SetInt(IS_FIRST_APPLICATION_SESSION, 1);
    }
    // The cooldown runs from startup, so no interstitial shows straight away. With the default
    // settings the first session waits 120 seconds, and 60 once an interstitial request has
    // completed; later sessions wait 60 from the start.
    _lastInterstitialTime = RealNow();
    _lastPausedTime = Calendar::Now();
    _nextInterstitialCooldown = _adsSettings->InterstitialPlayCooldown();
    _interstitialCooldown = isFirstSession ? _adsSettings->FirstInterstitialPlayCooldown()
                                           : _adsSettings->InterstitialPlayCooldown();
    if (_adsSettings->IsShowBannerOnStartAutomatically()) {
        ShowBanner("");
    }
    _isInitialized = true;
    // Raised last, so listeners already find the service initialised.
    OnInitialized.Raise();
}

void AdsService::SetBannerShown(bool isShown) {
    // The flag changes before the event, so a listener that calls BannerArea gets an answer for
    // the new state. The event is raised even when the state stays the same.
    _isBannerShown = isShown;
    onBannerState.Raise(isShown);
}

bool AdsService::WasAgeRestrictionSelected() const {
    return StoredSettings::GetInt(IS_AGE_RESTRICTION_SELECTED) == 1;
}

// Null when no provider of that type is listed, and also before Setup has filled the map.
AdsProvider* AdsService::TryGetProvider(AdsProviderType type) const {
    const auto found = _providersByType.find(type);
    return found == _providersByType.end() ? nullptr : found->second.Get();
}

void AdsService::AddNoAdsReason(const std::string& reason) {
    // Each reason is held once: adding the same one twice and removing it once leaves it gone.
    // Only a new reason hides the banner, and removing one does not bring the banner back.
    if (!HasNoAdsReason(reason)) {
        _noAdsReasons.push_back(reason);
        TryHideAd(AdType::Banner, nullptr);
    }
}

void AdsService::RemoveNoAdsReason(const std::string& reason) {
    std::erase(_noAdsReasons, reason);
}

bool AdsService::HasNoAdsReason(const std::string& reason) const {
    return std::ranges::find(_noAdsReasons, reason) != _noAdsReasons.end();
}

bool AdsService::IsInterstitialCooldownOver() const {
    // The bound is inclusive: with a cooldown of 60 and the last time at 100, 159 is too early and
    // 160 is allowed.
    return _interstitialCooldown <= RealNow() - _lastInterstitialTime;
}

void AdsService::SetInterstitialsEnabled(bool isEnabled) {
    _isInterstitialsEnabled = isEnabled;
    // Switching either way restarts the timer, so after enabling, a whole cooldown passes before
    // the next interstitial.
    _lastInterstitialTime = RealNow();
}

// Settings that were never found answer that nothing is ready.
bool AdsService::IsAdReady(AdType type) const {
    // Test mode is ready even before Setup, matching ShowRewarded, which then grants the reward
    // without an ad.
    if (_isTestModeActive) {
        return true;
    }
    // No-ads reasons and the interstitial switch are not consulted here; ShowInterstitial checks
    // them itself, so a ready interstitial may still not be shown.
    if (!_isInitialized || (type == AdType::Interstitial && !IsInterstitialCooldownOver())) {
        return false;
    }
    return std::ranges::any_of(_adsProviders, [type](const Ref<AdsProvider>& provider) {
        return provider->IsAdsReady(type);
    });
}

void AdsService::ShowInterstitial(std::function<void()> callback, const std::string& placement) {
    const std::string named = WithVersion(placement);
    // Shared, because the completion is built before a provider is chosen and must still see the
    // flag change afterwards.
    auto isHandedOn = std::make_shared<bool>(false);
    Ref<AdsService> self = *this;
    const std::function<void()> completion = Once<>([self, callback, named, isHandedOn] {
        if (self) {
            self->_interstitialCooldown = self->_nextInterstitialCooldown;
        }
        if (callback) {
            callback();
        }
        // Tested again because the callback may have destroyed the service. The timer restarts
        // when the ad is over, not when it begins, and only if a provider was given the request.
        if (self && *isHandedOn) {
            self->_lastInterstitialTime = RealNow();
            self->onAdShowComplete.Raise(AdType::Interstitial, named);
        }
    });
    if (_isInitialized && !_isTestModeActive && IsInterstitialCooldownOver() &&
        !HasAnyNoAdsReason() && _isInterstitialsEnabled) {
        for (const Ref<AdsProvider>& provider : _adsProviders) {
            if (provider->IsAdsReady(AdType::Interstitial)) {
                Note("Try show Interstitial in " + provider->Owner().Name + ".");
                onAdShowStart.Raise(AdType::Interstitial, named);
                *isHandedOn = true;
                // The flag is already set by now, since a provider may complete inside this very
                // call.
                provider->ShowInterstitial(completion, named);
                return;
            }
        }
        Note("Failed to show Interstitial.");
    }
    // Refused or unserved requests still run the caller's callback, at once, without show events
    // and without restarting the timer.
    completion();
}

void AdsService::ShowRewarded(std::function<void(bool)> callback, const std::string& placement) {
    const std::string named = WithVersion(placement);
    auto isHandedOn = std::make_shared<bool>(false);
    Ref<AdsService> self = *this;
    const std::function<void(bool)> completion =
        Once<bool>([self, callback, named, isHandedOn](bool success) {
            // Done before the callback, so an interstitial requested from inside it meets the
            // fresh cooldown. With a cooldown of 60 and the last interstitial at 100, a reward
            // earned at 150 moves the next one from 160 to 210. The settings are tested because
            // test mode can get here before Setup.
            if (self && success && self->_adsSettings &&
                self->_adsSettings->IsDropIntTimerAfterRewarded()) {
                self->_lastInterstitialTime = RealNow();
            }
            if (callback) {
                callback(success);
            }
            if (self && *isHandedOn) {
                self->onAdShowComplete.Raise(AdType::Rewarded, named);
            }
        });
    // Precedes the initialisation check and grants the reward at once; with no provider involved,
    // no show events are raised.
    if (_isTestModeActive) {
        completion(true);
        return;
    }
    if (_isInitialized) {
        for (const Ref<AdsProvider>& provider : _adsProviders) {
            if (provider->IsAdsReady(AdType::Rewarded)) {
                Note("Try show Rewarded in " + provider->Owner().Name + ".");
                onAdShowStart.Raise(AdType::Rewarded, named);
                *isHandedOn = true;
                provider->ShowRewarded(completion, named);
                return;
            }
        }
        Note("Failed to show Rewarded.");
    }
    // No ad was available, so the caller hears false and gives no reward.
    completion(false);
}

void AdsService::ShowBanner(const std::string& placement) {
    if (!_isInitialized || _isTestModeActive || HasAnyNoAdsReason()) {
        return;
    }
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        // Being ready is not enough: a provider that then fails to show the banner passes the turn
        // to the next.
        if (provider->IsAdsReady(AdType::Banner) && provider->TryShowBanner(placement)) {
            return;
        }
    }
    // Nobody could show one now, so every provider is marked as waiting until
    // StopShowBannerProcess clears the marks.
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        provider->SetShowBannerProcessStatus(true);
    }
}

void AdsService::StopShowBannerProcess(bool bannerIsShown) {
    // Clears the mark on all providers, so that none goes on waiting after the request has been
    // settled.
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        provider->SetShowBannerProcessStatus(false);
    }
    SetBannerShown(bannerIsShown);
}

std::optional<ui::Rect> AdsService::BannerArea() const {
    if (!_isBannerShown) {
        return std::nullopt;
    }
    // The first provider that reports an area wins; the result can still be empty while a banner
    // counts as shown.
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        if (std::optional<ui::Rect> area = provider->BannerArea()) {
            return area;
        }
    }
    return std::nullopt;
}

void AdsService::HideBanner() {
    TryHideAd(AdType::Banner, nullptr);
}

bool AdsService::TryHideAd(AdType type, std::function<void(bool)> callback) {
    // front() below needs at least one provider.
    if (_adsProviders.empty()) {
        return false;
    }
    AdsProvider& first = *_adsProviders.front();
    if (type != AdType::Banner) {
        return first.TryHideAd(type, std::move(callback));
    }
    // For a banner the provider's return value is not used: the waiting mark is cleared, the state
    // is announced as hidden and the answer is true.
    first.TryHideAd(AdType::Banner, std::move(callback));
    first.SetShowBannerProcessStatus(false);
    SetBannerShown(false);
    return true;
}

void AdsService::LoadAd(AdType type) {
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        provider->LoadAd(type);
    }
}

void AdsService::LoadAd(AdType type, std::function<void()> onComplete) {
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        // Every provider receives the callback, so with the two from Build it can run twice for
        // one call.
        provider->LoadAd(type, onComplete);
    }
}

void AdsService::SendAboutAdError(AdType type, const std::string& placement,
                                  const std::string& errorText) {
    onShowAdError.Raise(type, placement, errorText);
}

void AdsService::SetAgeRestriction(bool isAgeRestriction) {
    // Running providers learn of the choice now; the stored values serve the next Setup. The
    // separate selected key tells a player who chose no restriction from one who never chose.
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        provider->SetAgeRestriction(isAgeRestriction);
    }
    StoredSettings::SetInt(IS_AGE_RESTRICTION_SELECTED, 1);
    StoredSettings::SetInt(IS_AGE_RESTRICTION, isAgeRestriction ? 1 : 0);
}

// Back from the background after long enough, the app may open with an ad.
void AdsService::ShowAppOpenAd() {
    // The settings are empty until Setup has read them, so an earlier focus change ends here.
    if (!_adsSettings || !_adsSettings->IsAppOpenAdsActive()) {
        return;
    }
    const int64_t secondsAway = Calendar::Now().Seconds - _lastPausedTime.Seconds;
    // With a cooldown of 60, an absence of 59 seconds shows nothing and one of 60 may show an ad.
    if (static_cast<float>(secondsAway) < _adsSettings->AppOpenAdsCooldown()) {
        return;
    }
    const std::string placement = WithVersion(_adsSettings->AppOpenPlacement);
    if (_isTestModeActive || HasAnyNoAdsReason()) {
        return;
    }
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        if (provider->IsAdsReady(AdType::AppOpen)) {
            onAdShowStart.Raise(AdType::AppOpen, placement);
            Ref<AdsService> self = *this;
            provider->ShowAppOpen(Once<>([self, placement] {
                                      if (self) {
                                          self->onAdShowComplete.Raise(AdType::AppOpen, placement);
                                      }
                                  }),
                                  placement);
            // Restarts the interstitial cooldown as the app-open ad is started, so that an
            // interstitial does not follow right behind it.
            _lastInterstitialTime = RealNow();
            return;
        }
    }
}

std::string AdsService::WithVersion(const std::string& placement) const {
    // An empty placement stays empty rather than becoming a bare version; otherwise "menu" at
    // version 1.2 becomes "menu_1.2".
    if (!_adsSettings || !_adsSettings->IsAddVersionToPlacement() || placement.empty()) {
        return placement;
    }
    return placement + "_" + platform::Device::Get().AppVersion();
}

void AdsService::Note(const std::string& line) const {
    if (_isLogging) {
        Log::Info("[PelorinMaster Ads] {}", line);
    }
}

// The member pointer picks which revenue event to join, letting the four public methods share this
// loop. The result holds one subscription per provider, all with the same handler, and covers just
// the providers listed at the time of the call.
std::vector<Subscription> AdsService::SubscribeRevenue(
    Event<const AdRevenueData&> AdsProvider::*event,
    std::function<void(const AdRevenueData&)> handler) {
    std::vector<Subscription> subscriptions;
    for (const Ref<AdsProvider>& provider : _adsProviders) {
        subscriptions.push_back(((*provider).*event).Subscribe(handler));
    }
    return subscriptions;
}

std::vector<Subscription> AdsService::SubscribeRevenuePaidInterstitial(
    std::function<void(const AdRevenueData&)> handler) {
    return SubscribeRevenue(&AdsProvider::onAdRevenuePaidInterstitial, std::move(handler));
}

std::vector<Subscription> AdsService::SubscribeRevenueReceivedRewarded(
    std::function<void(const AdRevenueData&)> handler) {
    return SubscribeRevenue(&AdsProvider::onAdRevenueReceivedRewarded, std::move(handler));
}

std::vector<Subscription> AdsService::SubscribeRevenuePaidBanner(
    std::function<void(const AdRevenueData&)> handler) {
    return SubscribeRevenue(&AdsProvider::onAdRevenuePaidBanner, std::move(handler));
}

std::vector<Subscription> AdsService::SubscribeRevenuePaidMrec(
    std::function<void(const AdRevenueData&)> handler) {
    return SubscribeRevenue(&AdsProvider::onAdRevenuePaidMrec, std::move(handler));
}

}  // namespace publisher
