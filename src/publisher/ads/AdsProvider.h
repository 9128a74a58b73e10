#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Node.h"
#include "publisher/PelorinSettings.h"
#include "publisher/ads/AdType.h"

namespace publisher {

class AdsProvider;

// What the providers may ask of the facade that holds them.
class IAdsService {
public:
    Event<bool> onBannerState;
    Event<AdType, const std::string&> onAdShowComplete;
    // The kind, the placement and the error.
    Event<AdType, const std::string&, const std::string&> onShowAdError;

    virtual bool IsTestModeActive() const = 0;
    virtual void SetTestModeActive(bool isActive) = 0;
    virtual bool IsNoAdsActive() const = 0;
    virtual bool IsBannerShown() const = 0;
    virtual bool WasAgeRestrictionSelected() const = 0;
    virtual const std::vector<Ref<AdsProvider>>& AdsProviders() const = 0;
    virtual void AddNoAdsReason(const std::string& reason) = 0;
    virtual void RemoveNoAdsReason(const std::string& reason) = 0;
    virtual bool HasNoAdsReason(const std::string& reason) const = 0;
    virtual bool IsAdReady(AdType type) const = 0;
    virtual void ShowInterstitial(std::function<void()> callback, const std::string& placement) = 0;
    virtual void ShowRewarded(std::function<void(bool success)> callback,
                              const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void LoadAd(AdType type) = 0;
    virtual void SendAboutAdError(AdType type, const std::string& placement,
                                  const std::string& errorText) = 0;
    virtual void StopShowBannerProcess(bool bannerIsShown) = 0;
    virtual void SetAgeRestriction(bool isAgeRestriction) = 0;
    // Null when the publisher's settings could not be found.
    virtual const PelorinSettings* PackageSettings() const = 0;

protected:
    ~IAdsService() = default;
};

// Base of every source of ads that the facade holds, in the order it asks them.
class AdsProvider : public Component {
public:
    Event<const AdRevenueData&> onAdRevenueReceivedRewarded;
    Event<const AdRevenueData&> onAdRevenuePaidInterstitial;
    Event<const AdRevenueData&> onAdRevenuePaidBanner;
    Event<const AdRevenueData&> onAdRevenuePaidMrec;

    virtual AdsProviderType ProviderType() const = 0;
    virtual void Initialize(IAdsService& adsService) { _adsService = &adsService; }
    virtual bool IsAdsReady(AdType type) const = 0;
    // Each callback runs exactly once: when the ad is over, or could not be shown.
    virtual void ShowInterstitial(std::function<void()> callback, const std::string& placement) = 0;
    // With true exactly when the reward was earned.
    virtual void ShowRewarded(std::function<void(bool success)> callback,
                              const std::string& placement) = 0;
    virtual void ShowAppOpen(std::function<void()> callback, const std::string& placement) = 0;
    // True when a banner is being shown.
    virtual bool TryShowBanner(const std::string& placement) = 0;
    // Where its banner lies on the screen while it shows one.
    virtual std::optional<ui::Rect> BannerArea() const { return std::nullopt; }
    virtual bool TryShowAd(AdType type, std::function<void(bool)> callback,
                           const std::string& placement) = 0;
    virtual bool TryHideAd(AdType type, std::function<void(bool)> callback) = 0;
    virtual void LoadAd(AdType type) = 0;
    // `onComplete` runs when the ad has loaded, or at once when the load is skipped.
    virtual void LoadAd(AdType type, std::function<void()> onComplete) = 0;
    virtual void SetAgeRestriction(bool isAgeRestriction) { _isAgeRestriction = isAgeRestriction; }

    // A banner was asked for while none could be shown: it is shown as soon as one can be.
    void SetShowBannerProcessStatus(bool status) { _isBannerCall = status; }
    bool IsBannerCall() const { return _isBannerCall; }
    bool IsProviderEnabled() const { return _isProviderEnabled; }
    bool IsInitialized() const { return _isInitialized; }

    void SendRevenuePaidInterstitial(const AdRevenueData& data) {
        onAdRevenuePaidInterstitial.Raise(data);
    }
    void SendRevenueReceivedRewarded(const AdRevenueData& data) {
        onAdRevenueReceivedRewarded.Raise(data);
    }
    void SendRevenuePaidBanner(const AdRevenueData& data) { onAdRevenuePaidBanner.Raise(data); }
    void SendRevenuePaidMrec(const AdRevenueData& data) { onAdRevenuePaidMrec.Raise(data); }

protected:
    IAdsService* _adsService = nullptr;
    bool _isAgeRestriction = false;
    bool _isProviderEnabled = false;
    bool _isInitialized = false;

private:
    bool _isBannerCall = false;
};

}  // namespace publisher
