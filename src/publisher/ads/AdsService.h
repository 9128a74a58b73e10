/*
 * Declares the facade through which the game asks for ads, and the ads settings it works from. The
 * providers are held both in a list and by type, and they talk back to the facade they serve. The
 * mediation provider asks it for no-ads reasons before loading, and tells it of shown banners and
 * failed ads; the promotions provider hides the banner through it and brings it back. The list of
 * reasons, the banner flag and the interstitial times are the state that these calls share.
 */
#pragma once

#include "engine/core/Calendar.h"
#include "publisher/ads/AdsProvider.h"

namespace publisher {

// The ads settings of the publisher's settings, taken once at the facade's set-up.
class AdsSettings {
public:
    // The order of the arguments matters more than the compiler shows: floats and bools convert to
    // one another silently here, so two swapped values would still build.
    AdsSettings(float firstInterstitialPlayCooldown, float interstitialPlayCooldown,
                bool isDropIntTimerAfterRewarded, bool isAppOpenAdsActive, float appOpenAdsCooldown,
                std::string appOpenPlacement, bool isAddVersionToPlacement,
                bool isShowBannerOnStartAutomatically)
        : _firstInterstitialPlayCooldown(firstInterstitialPlayCooldown),
          _interstitialPlayCooldown(interstitialPlayCooldown),
          _isDropIntTimerAfterRewarded(isDropIntTimerAfterRewarded),
          _isAppOpenAdsActive(isAppOpenAdsActive),
          _appOpenAdsCooldown(appOpenAdsCooldown),
          _isAddVersionToPlacement(isAddVersionToPlacement),
          _isShowBannerOnStartAutomatically(isShowBannerOnStartAutomatically),
          AppOpenPlacement(std::move(appOpenPlacement)) {}

    float FirstInterstitialPlayCooldown() const { return _firstInterstitialPlayCooldown; }
    float InterstitialPlayCooldown() const { return _interstitialPlayCooldown; }
    bool IsDropIntTimerAfterRewarded() const { return _isDropIntTimerAfterRewarded; }
    bool IsAppOpenAdsActive() const { return _isAppOpenAdsActive; }
    float AppOpenAdsCooldown() const { return _appOpenAdsCooldown; }
    bool IsAddVersionToPlacement() const { return _isAddVersionToPlacement; }
    bool IsShowBannerOnStartAutomatically() const { return _isShowBannerOnStartAutomatically; }

private:
    float _firstInterstitialPlayCooldown;
    float _interstitialPlayCooldown;
    bool _isDropIntTimerAfterRewarded;
    bool _isAppOpenAdsActive;
    float _appOpenAdsCooldown;
    bool _isAddVersionToPlacement;
    bool _isShowBannerOnStartAutomatically;

public:
    // Open to change from outside, unlike the values above, which have getters and no setters. It
    // is declared after them and so is initialised last, whatever its place among the
    // constructor's arguments.
    std::string AppOpenPlacement;
};

// The publisher's one way to ads. It asks its providers in order, keeps the interstitials apart,
// holds the reasons for showing none, and shows an app-open ad by itself when the app comes back.
class AdsService final : public Component, public IAdsService {
public:
    static constexpr const char* IS_FIRST_APPLICATION_SESSION =
        "AdsService_IsFirstApplicationSession";
    static constexpr const char* IS_AGE_RESTRICTION_SELECTED =
        "AdsService_IsAgeRestrictionSelected";
    static constexpr const char* IS_AGE_RESTRICTION = "AdsService_IsAgeRestriction";
    static constexpr const char* DEFAULT_NO_ADS_REASON = "AdsService_DefaultNoAdsReason";

    // Belongs to the class and not to an object, so a listener can subscribe before any service
    // exists, and its subscription is not tied to one instance.
    static inline Event<> OnInitialized;
    // The kind and the placement.
    Event<AdType, const std::string&> onAdShowStart;

    // The facade with the mediation first and the publisher's own promotions after it, on an
    // object that outlives every scene. Without settings nothing is set up, and every request is
    // declined.
    static AdsService& Build(Object& parent, const PelorinSettings* settings);
    // Null until one has woken, and once it is gone.
    static AdsService* Instance() { return _instance.Get(); }

    bool IsTestModeActive() const override { return _isTestModeActive; }
    void SetTestModeActive(bool isActive) override { _isTestModeActive = isActive; }
    bool HasUserConsent() const { return _hasUserConsent; }
    void SetHasUserConsent(bool hasConsent) { _hasUserConsent = hasConsent; }
    bool IsInitialized() const { return _isInitialized; }
    // One reason is enough, and it does not matter which: with two reasons held and one of them
    // erased, the list is not empty and ads stay off.
    bool IsNoAdsActive() const override { return !_noAdsReasons.empty(); }
    bool IsBannerShown() const override { return _isBannerShown; }
    void SetBannerShown(bool isShown);
    bool WasAgeRestrictionSelected() const override;
    const std::vector<Ref<AdsProvider>>& AdsProviders() const override { return _adsProviders; }
    AdsProvider* TryGetProvider(AdsProviderType type) const;

    void AddNoAdsReason(const std::string& reason) override;
    void RemoveNoAdsReason(const std::string& reason) override;
    bool HasNoAdsReason(const std::string& reason) const override;
    // Gives the same answer as IsNoAdsActive. The mediation provider asks it before each load
    // through LoadAd and then skips every kind of ad but the rewarded one.
    bool HasAnyNoAdsReason() const { return IsNoAdsActive(); }

    bool IsInterstitialCooldownOver() const;
    bool IsInterstitialsEnabled() const { return _isInterstitialsEnabled; }
    void SetInterstitialsEnabled(bool isEnabled);

    bool IsAdReady(AdType type) const override;
    void ShowInterstitial(std::function<void()> callback, const std::string& placement) override;
    void ShowRewarded(std::function<void(bool success)> callback,
                      const std::string& placement) override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    // Where the banner lies on the screen while one is shown.
    std::optional<ui::Rect> BannerArea() const;
    bool TryHideAd(AdType type, std::function<void(bool)> callback);
    void LoadAd(AdType type) override;
    void LoadAd(AdType type, std::function<void()> onComplete);
    void SendAboutAdError(AdType type, const std::string& placement,
                          const std::string& errorText) override;
    // The mediation provider calls this with true straight after it has put a banner on the
    // screen.
    void StopShowBannerProcess(bool bannerIsShown) override;
    void SetAgeRestriction(bool isAgeRestriction) override;
    const PelorinSettings* PackageSettings() const override { return _settings; }

    // Each reaches the matching revenue of every provider, for as long as it is kept.
    std::vector<Subscription> SubscribeRevenuePaidInterstitial(
        std::function<void(const AdRevenueData&)> handler);
    std::vector<Subscription> SubscribeRevenueReceivedRewarded(
        std::function<void(const AdRevenueData&)> handler);
    std::vector<Subscription> SubscribeRevenuePaidBanner(
        std::function<void(const AdRevenueData&)> handler);
    std::vector<Subscription> SubscribeRevenuePaidMrec(
        std::function<void(const AdRevenueData&)> handler);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Setup();
    void ShowAppOpenAd();
    std::string WithVersion(const std::string& placement) const;
    void Note(const std::string& line) const;
    // The event is passed as a pointer to a member of AdsProvider, so the caller picks which of a
    // provider's revenue events is meant and the same handler type fits them all.
    std::vector<Subscription> SubscribeRevenue(Event<const AdRevenueData&> AdsProvider::*event,
                                               std::function<void(const AdRevenueData&)> handler);

    static inline Ref<AdsService> _instance;

    // Not owned, and null when the service was built without settings, so whoever takes it from
    // PackageSettings has to test it first. The object behind it must outlive the service.
    const PelorinSettings* _settings = nullptr;
    std::vector<Ref<AdsProvider>> _adsProviders;
    // Keyed by type, so it can hold one provider of each type, while the list above also keeps an
    // order.
    std::map<AdsProviderType, Ref<AdsProvider>> _providersByType;
    // Empty until the settings have been taken, since AdsSettings has no default state of its own.
    std::optional<AdsSettings> _adsSettings;
    // A vector keeps the order of its entries and does not itself stop a reason from standing in
    // it twice. IsNoAdsActive looks only at whether it is empty.
    std::vector<std::string> _noAdsReasons;
    float _lastInterstitialTime = 0;
    DateTime _lastPausedTime;
    float _interstitialCooldown = 0;
    float _nextInterstitialCooldown = 0;
    // The promotions provider reads this through IsBannerShown before it covers the screen, and
    // decides by it whether to ask for the banner again afterwards.
    bool _isBannerShown = false;
    bool _isInterstitialsEnabled = true;
    bool _isTestModeActive = false;
    bool _hasUserConsent = false;
    bool _isLogging = false;
    bool _isInitialized = false;
};

}  // namespace publisher
