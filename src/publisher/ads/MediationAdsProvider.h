#pragma once

#include <map>
#include <memory>

#include "publisher/ads/AdsProvider.h"

namespace publisher {

// Real ads, through the platform's ad mediation. Its four units load one after another at the
// start and again after every show, retry a failed load ever more slowly, and take whatever the
// mediation reports on the next tick, in whatever order it comes.
class MediationAdsProvider final : public AdsProvider {
public:
    static constexpr int LongestRetryPower = 6;
    // How long a closed rewarded ad may still report its reward.
    static constexpr float LateRewardWait = 2;

    Event<> OnInitializeComplete;

    static MediationAdsProvider& Build(Object& object);
    ~MediationAdsProvider() override;

    AdsProviderType ProviderType() const override { return AdsProviderType::Mediation; }
    void Initialize(IAdsService& adsService) override;
    bool IsAdsReady(AdType type) const override;
    void ShowInterstitial(std::function<void()> callback, const std::string& placement) override;
    void ShowRewarded(std::function<void(bool)> callback, const std::string& placement) override;
    void ShowAppOpen(std::function<void()> callback, const std::string& placement) override;
    bool TryShowBanner(const std::string& placement) override;
    std::optional<ui::Rect> BannerArea() const override;
    bool TryShowAd(AdType type, std::function<void(bool)> callback,
                   const std::string& placement) override;
    bool TryHideAd(AdType type, std::function<void(bool)> callback) override;
    void LoadAd(AdType type) override;
    void LoadAd(AdType type, std::function<void()> onComplete) override;
    void SetAgeRestriction(bool isAgeRestriction) override;
    void OnBannerLoadedEvent();

    class AdUnit;

private:
    void Update() override;
    void OnDestroy() override;
    void OnSdkStarted();
    Routine WaitUntilReady(AdType type, std::function<void()> onComplete);
    AdUnit* UnitOf(AdType type) const;

    std::map<AdType, std::unique_ptr<AdUnit>> _adUnits;
    std::string _sdkKey = "YOUR_SDK_KEY";
    bool _isOpenAdsActive = false;
    TaskHandle _waitRoutine;
};

}  // namespace publisher
