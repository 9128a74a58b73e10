#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Node.h"
#include "game/catalogue/Boosts.h"
#include "game/common/OfferTypes.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/records/PurchasesData.h"

// The game's own front to ads: it decides when an ad may be asked for, asks the publisher's ads
// service under the placement's name, and turns the answers into the game's events, counts and
// rewards. It also keeps the timers of the boosts that rewarded ads give.
class AdsSystem final : public SingletonBehaviourDontDestroy<AdsSystem> {
public:
    static constexpr float AdPauseCooldown = 240;
    static constexpr float IdleCheckStart = 20;
    static constexpr float IdleCheckEvery = 5;
    static constexpr float RewardedDelay = 0.2f;
    static constexpr float NoticeTime = 2;
    static constexpr float BoostsRestoreDelay = 1;
    // Every caller of an interstitial waits this long before it is shown.
    static constexpr float InterstitialDelay = 0.2f;

    // Puts up the notice that no ad is ready, with its text, and answers its object.
    using NoticeTemplate = std::function<Object&(const std::string& text)>;

    static void Build(Object& scene, NoticeTemplate notice);

    // True when the request was passed on; the ads service may still decline it, which counts as
    // an interstitial closed at once.
    bool TryToShowInterstitial(InterstitialPlacementTypes type, float delay = InterstitialDelay);
    // The same, for whoever asks where there may be no ads system, as in a test of its own.
    static bool AskForInterstitial(InterstitialPlacementTypes type);
    bool IsReadyToShowInterstitial() const;
    // The action runs once, and only when the ad has been watched to its reward. It must not
    // lean on the window that asked, which may have closed by then.
    void TryToShowRewarded(RewardedPlacementTypes type, std::function<void()> actionOnRewarded);
    bool IsReadyToShowRewarded() const;
    void TryToShowBanner(BannerPlacementTypes type = BannerPlacementTypes::Banner_Default);
    void HideBanner();
    bool IsBannerShown() const { return _isBannerShown; }
    // Where the banner lies on the screen while it shows.
    std::optional<ui::Rect> BannerArea() const;
    // Starts the idle ad's wait anew.
    void ClearAdsTimer();

    int RewardedSoftCurrency() const { return Settings().RewardedSoftCurrency; }
    int RewardedHardCurrency() const { return Settings().RewardedHardCurrency; }
    static AdsData& Data();
    static const AdsSettings& Settings();
    // The cooldown that the playtime calls for, as last looked up.
    int PlaytimeCooldown() const { return _playtimeCooldown; }

    void ActivateInfiniteStamina();
    void ActivateInfiniteDrillStamina();
    void ActivateInfiniteRadarStamina();
    void ActivateInfiniteHooverStamina();
    void ActivateExtraShovel();
    void ActivateExtraBackpack();

private:
    void AfterInit() override;
    void OnEnable() override;
    void Update() override;

    void ListenToStationsAndOffers();
    void ListenToBoosts();
    void OnFinishLoading();
    void OnRewarded(RewardedPlacementTypes type, const std::function<void()>& action);
    void ShowAdNotReady();
    Routine CheckIdleAdRoutine();
    void CheckIdleAd();
    void HoldNoAdsReason();
    void LookUpPlaytimeCooldown();
    void RestoreBoosts();
    Routine TickBoosts();

    NoticeTemplate _noticeTemplate;
    Ref<Object> _notice;
    float _lastAdTime = 0;
    float _tutorialFinishedTime = 0;
    int _playtimeCooldown = 0;
    bool _isInterstitialShowing = false;
    bool _isInterstitialFinished = false;
    bool _isMiniGameActive = false;
    bool _isSpecialOfferActive = false;
    bool _isBannerShown = false;
    bool _wasBannerShownBeforeCurrencyShop = false;
    TaskHandle _boostsRoutine;
};
