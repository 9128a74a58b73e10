/*
 * Decides when interstitial, rewarded and banner ads may be shown, and runs the timers of the
 * boosts they give. Requests pass a readiness check, raise their event, and reach the ads service
 * after a short delay. A closed interstitial only sets a flag that Update picks up on a later
 * tick, while a watched rewarded ad runs its action straight from the answer. Timers and the ads
 * switch live in the save data, so boosts are restored once loading has finished.
 */
#include "game/services/ads/AdsSystem.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "publisher/ads/AdsService.h"

namespace raised = events::AdsSystem;
using publisher::AdsService;
using publisher::AdType;

namespace {

// One boost that a rewarded ad gives: its timer, how long it lasts, and what it tells.
struct Boost {
    // Pointers to members let Grant, RestoreBoosts and TickBoosts treat every boost alike,
    // whichever timer it uses.
    int AdsData::*Timer;
    int AdsSettings::*Duration;
    // Raised with true on a grant or a restore, and with false when the timer reaches zero.
    Event<bool>& Status;
    Event<int>& Left;
};

// In the order in which they tick.
const Boost Boosts[] = {
    {&AdsData::InfiniteStaminaTimer, &AdsSettings::InfiniteStaminaDuration,
     raised::OnChangeInfiniteStaminaStatus, raised::OnChangeInfiniteStaminaTimer},
    {&AdsData::InfiniteDrillStaminaTimer, &AdsSettings::InfiniteDrillStaminaDuration,
     raised::OnChangeInfiniteDrillStaminaStatus, raised::OnChangeInfiniteDrillStaminaTimer},
    {&AdsData::InfiniteRadarStaminaTimer, &AdsSettings::InfiniteRadarStaminaDuration,
     raised::OnChangeInfiniteRadarStaminaStatus, raised::OnChangeInfiniteRadarStaminaTimer},
    {&AdsData::InfiniteHooverStaminaTimer, &AdsSettings::InfiniteHooverStaminaDuration,
     raised::OnChangeInfiniteHooverStaminaStatus, raised::OnChangeInfiniteHooverStaminaTimer},
    {&AdsData::ExtraShovelTimer, &AdsSettings::ExtraShovelDuration,
     raised::OnChangeExtraShovelStatus, raised::OnChangeExtraShovelTimer},
    {&AdsData::InfiniteBackpackTimer, &AdsSettings::InfiniteBackpackDuration,
     raised::OnChangeInfiniteBackpackStatus, raised::OnChangeInfiniteBackpackTimer},
};

// These values index Boosts, so both lists must keep the same order.
enum BoostIndex { Stamina, Drill, Radar, Hoover, Shovel, Backpack };

// A grant while the boost runs makes it last longer.
void Grant(BoostIndex index) {
    const Boost& boost = Boosts[index];
    int& timer = AdsSystem::Data().*boost.Timer;
    // Time is added to what is left: 100 remaining and a duration of 300 make 400. A sum too large
    // for an int stays at the limit instead of overflowing.
    timer = SaturatingAdd(timer, AdsSystem::Settings().*boost.Duration);
    boost.Status.Raise(true);
}

bool IsTutorialThere() {
    return TutorialStatus::Current() != nullptr;
}

}  // namespace

void AdsSystem::Build(Object& scene, NoticeTemplate notice) {
    scene.AddChild("AdsSystem").Attach<AdsSystem>()._noticeTemplate = std::move(notice);
}

AdsData& AdsSystem::Data() {
    return SaveSystem::Ads();
}

const AdsSettings& AdsSystem::Settings() {
    return Assets::Settings<AdsSettings>();
}

void AdsSystem::AfterInit() {
    SingletonBehaviourDontDestroy<AdsSystem>::AfterInit();
    After(2, [this] { LookUpPlaytimeCooldown(); });
}

void AdsSystem::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &AdsSystem::OnFinishLoading);
    Listen(events::Tutorial::OnFinishTutorial, [this] { _tutorialFinishedTime = Time::Now(); });
    ListenToStationsAndOffers();
    ListenToBoosts();
    Run(CheckIdleAdRoutine());
}

Routine AdsSystem::CheckIdleAdRoutine() {
    // The first check comes after 20 seconds, the later ones 5 seconds apart.
    co_await Seconds(IdleCheckStart);
    while (true) {
        CheckIdleAd();
        co_await Seconds(IdleCheckEvery);
    }
}

void AdsSystem::ListenToStationsAndOffers() {
    // Only these two stations take the banner down. The others just set the flag that holds back
    // the idle ad.
    const auto isBannerStation = [](MiniGames type) {
        return type == MiniGames::Buy || type == MiniGames::Album;
    };
    Listen(events::MiniGame::OnStartMiniGame, [this, isBannerStation](MiniGames type) {
        _isMiniGameActive = true;
        if (isBannerStation(type)) {
            HideBanner();
        }
    });
    Listen(events::MiniGame::OnExitMiniGame, [this, isBannerStation](MiniGames type) {
        _isMiniGameActive = false;
        if (isBannerStation(type)) {
            TryToShowBanner();
        }
    });
    const auto offerShown = [this] {
        _isSpecialOfferActive = true;
        HideBanner();
    };
    // Every hide ends the hold, also one after a purchase, which raises no close.
    const auto offerHidden = [this] {
        // Close and hide may both arrive for one offer. The exchange clears the flag on the first,
        // so the banner is asked for once.
        if (std::exchange(_isSpecialOfferActive, false)) {
            TryToShowBanner();
        }
    };
    Listen(events::SpecialOffersUI::OnShowSpecialOffer, offerShown);
    Listen(events::SpecialOffersUI::OnCloseSpecialOffer, offerHidden);
    Listen(events::SpecialOffersUI::OnHideSpecialOffer, offerHidden);
    Listen(events::InitialOffer::OnShowInitialOffer, [this] { HideBanner(); });
    Listen(events::InitialOfferUI::OnHideInitialOffer, [this] { TryToShowBanner(); });
    Listen(events::CurrencyShop::OnOpenCurrencyShop, [this] {
        // Must be read before HideBanner, which clears the flag. On leaving the shop, the banner
        // returns only if it was up on entering.
        _wasBannerShownBeforeCurrencyShop = _isBannerShown;
        HideBanner();
    });
    Listen(events::CurrencyShop::OnExitCurrencyShop, [this] {
        if (_wasBannerShownBeforeCurrencyShop) {
            TryToShowBanner();
        }
    });
}

void AdsSystem::ListenToBoosts() {
    using namespace events::RewardedButtonsGroup;
    Listen(OnActivateInfiniteStamina, &AdsSystem::ActivateInfiniteStamina);
    Listen(OnActivateInfiniteDrillStamina, &AdsSystem::ActivateInfiniteDrillStamina);
    Listen(OnActivateInfiniteRadarStamina, &AdsSystem::ActivateInfiniteRadarStamina);
    Listen(OnActivateInfiniteHooverStamina, &AdsSystem::ActivateInfiniteHooverStamina);
    Listen(OnActivateExtraShovel, &AdsSystem::ActivateExtraShovel);
    Listen(OnActivateExtraBackpack, &AdsSystem::ActivateExtraBackpack);
    // A sale empties the backpack, and with it the doubled room.
    Listen(events::SellProductsWindow::OnSellAll, [] { Data().X2BackpackEnabled = false; });
    Listen(events::SellProductObject::OnSell, [] { Data().X2BackpackEnabled = false; });
}

void AdsSystem::OnFinishLoading() {
    HoldNoAdsReason();
    if (!Data().IsAdsEnabled) {
        if (AdsService* service = AdsService::Instance()) {
            service->HideBanner();
        }
    }
    AfterReal(BoostsRestoreDelay, [this] { RestoreBoosts(); });
}

// The closed-callback of the ads service only raises a flag: the count, the event and whatever
// follows them run here, on the next tick, and never inside the service's report.
void AdsSystem::Update() {
    HoldNoAdsReason();
    // Taking the flag and clearing it in one step makes each close count once.
    if (!std::exchange(_isInterstitialFinished, false)) {
        return;
    }
    // The idle wait began at the request and starts again here, so the time spent in the ad does
    // not count towards the next one.
    _lastAdTime = Time::Now();
    _isInterstitialShowing = false;
    LookUpPlaytimeCooldown();
    Increment(SaveSystem::Data().Analytics.InterstitialCount);
    raised::OnInterstitialClosed.Raise();
}

// A player who has paid to remove ads gets none that the service shows by itself either.
void AdsSystem::HoldNoAdsReason() {
    AdsService* service = AdsService::Instance();
    if (!service || !SaveSystem::Instance()) {
        return;
    }
    // This runs on every tick, so the present state is compared first and the service is told only
    // when it has to change.
    const bool isHeld = service->HasNoAdsReason(AdsService::DEFAULT_NO_ADS_REASON);
    if (Data().IsAdsEnabled && isHeld) {
        service->RemoveNoAdsReason(AdsService::DEFAULT_NO_ADS_REASON);
    } else if (!Data().IsAdsEnabled && !isHeld) {
        service->AddNoAdsReason(AdsService::DEFAULT_NO_ADS_REASON);
    }
}

bool AdsSystem::IsReadyToShowInterstitial() const {
    const AdsService* service = AdsService::Instance();
    // The showing flag stays set from the request until Update has handled the close, so a second
    // request is refused even during the delay.
    return !_isInterstitialShowing && !TutorialStatus::IsRunning() && Data().IsAdsEnabled &&
           service && service->IsAdReady(AdType::Interstitial);
}

bool AdsSystem::AskForInterstitial(InterstitialPlacementTypes type) {
    return Instance() && Instance()->TryToShowInterstitial(type);
}

bool AdsSystem::TryToShowInterstitial(InterstitialPlacementTypes type, float delay) {
    if (!IsReadyToShowInterstitial()) {
        return false;
    }
    // Set before the event is raised, so a listener that asks for another interstitial in answer
    // is turned down.
    _isInterstitialShowing = true;
    _lastAdTime = Time::Now();
    raised::OnShowInterstitial.Raise(type);
    After(delay, [this, type] {
        // The service may answer after this object is gone, so the callback holds a Ref and tests
        // it before use.
        Ref<AdsSystem> self = *this;
        const auto closed = [self] {
            if (self) {
                self->_isInterstitialFinished = true;
            }
        };
        if (AdsService* service = AdsService::Instance()) {
            service->ShowInterstitial(closed, std::string(NameOf(type)));
        } else {
            // Without a service the ad counts as closed. Otherwise the showing flag would stay set
            // and block every later interstitial.
            closed();
        }
    });
    return true;
}

bool AdsSystem::IsReadyToShowRewarded() const {
    const AdsService* service = AdsService::Instance();
    // The ads switch is not asked here, so players who have removed ads can still watch one for a
    // reward. A tutorial status must exist, though, and must not be running.
    return IsTutorialThere() && !TutorialStatus::IsRunning() && service &&
           service->IsAdReady(AdType::Rewarded);
}

// Each request keeps its own action, so that a second one asked for before the first has answered
// can neither take the first one's reward nor be given it.
void AdsSystem::TryToShowRewarded(RewardedPlacementTypes type,
                                  std::function<void()> actionOnRewarded) {
    // A refused request drops its action for good; it is not kept for when an ad becomes ready.
    if (!IsReadyToShowRewarded()) {
        ShowAdNotReady();
        return;
    }
    raised::OnShowRewarded.Raise(type);
    After(RewardedDelay, [this, type, action = std::move(actionOnRewarded)] {
        Ref<AdsSystem> self = *this;
        const auto answered = [self, type, action](bool isWatched) {
            // An ad that was not watched to its reward leaves everything as it was: no action, no
            // count and no new idle wait.
            if (self && isWatched) {
                self->OnRewarded(type, action);
            }
        };
        if (AdsService* service = AdsService::Instance()) {
            service->ShowRewarded(answered, std::string(NameOf(type)));
        } else {
            answered(false);
        }
    });
}

void AdsSystem::OnRewarded(RewardedPlacementTypes type, const std::function<void()>& action) {
    // The reward comes first and does not depend on the save system, which only the count needs.
    // An empty action is allowed.
    if (action) {
        action();
    }
    if (SaveSystem::Instance()) {
        SaveSystem::Data().Analytics.AddRewarded(type);
    }
    _lastAdTime = Time::Now();
}

void AdsSystem::ShowAdNotReady() {
    // One notice at a time: further refusals add nothing while it is up. Without a template there
    // is nothing to show.
    if (_notice || !_noticeTemplate) {
        return;
    }
    Object& notice = _noticeTemplate(Localize("Menu_AdNotReady"));
    _notice = notice;
    After(NoticeTime, [this] {
        // The notice may already have been removed by something else within these two seconds.
        if (_notice) {
            _notice->Destroy();
        }
    });
}

void AdsSystem::TryToShowBanner(BannerPlacementTypes type) {
    AdsService* service = AdsService::Instance();
    if (!Data().IsAdsEnabled || !service) {
        return;
    }
    _isBannerShown = true;
    service->ShowBanner(std::string(NameOf(type)));
    raised::OnShowBanner.Raise(type);
    Increment(SaveSystem::Data().Analytics.BannerCount);
}

void AdsSystem::HideBanner() {
    AdsService* service = AdsService::Instance();
    if (!service) {
        return;
    }
    _isBannerShown = false;
    service->HideBanner();
    raised::OnHideBanner.Raise();
}

std::optional<ui::Rect> AdsSystem::BannerArea() const {
    const AdsService* service = AdsService::Instance();
    return service ? service->BannerArea() : std::nullopt;
}

void AdsSystem::ClearAdsTimer() {
    _lastAdTime = Time::Now();
}

// Game time: the pause menu stops the count, so only play counts towards the idle ad.
void AdsSystem::CheckIdleAd() {
    const float now = Time::Now();
    // With the last ad at 300, the wait is over just after 540. A tutorial finished at 400 puts it
    // off until 640.
    if (now - _lastAdTime > AdPauseCooldown && now > AdPauseCooldown &&
        IsReadyToShowInterstitial() && !_isSpecialOfferActive &&
        now - _tutorialFinishedTime >= AdPauseCooldown && !_isMiniGameActive) {
        // Only an event: the wait is not restarted here. It is raised again every 5 seconds until
        // an ad is requested, ClearAdsTimer is called or a condition fails.
        raised::OnNeedToShowAdPause.Raise();
    }
}

void AdsSystem::LookUpPlaytimeCooldown() {
    // The result is kept until the next lookup, which follows each closed interstitial, so
    // PlaytimeCooldown can lag behind the playtime.
    if (SaveSystem::Instance()) {
        _playtimeCooldown = Assets::Settings<InterstitialCooldownPerPlaytimeSO>().GetCooldown(
            SaveSystem::Data().Analytics.Playtime);
    }
}

void AdsSystem::ActivateInfiniteStamina() {
    // Written before Grant, so that listeners to the status event already read the new value. The
    // next three boosts keep the same order.
    SaveSystem::Data().Stamina = 1;
    Grant(Stamina);
}

void AdsSystem::ActivateInfiniteDrillStamina() {
    SaveSystem::Data().DrillStamina = 1;
    Grant(Drill);
}

void AdsSystem::ActivateInfiniteRadarStamina() {
    SaveSystem::Data().RadarStamina = 1;
    Grant(Radar);
}

void AdsSystem::ActivateInfiniteHooverStamina() {
    SaveSystem::Data().HooverStamina = 1;
    Grant(Hoover);
}

void AdsSystem::ActivateExtraShovel() {
    Grant(Shovel);
}

void AdsSystem::ActivateExtraBackpack() {
    // The doubled room is switched off before the timed boost starts, so the two do not run
    // together from here.
    Data().X2BackpackEnabled = false;
    Grant(Backpack);
}

// Every boost still running is told again; one routine ticks them all for the whole run.
void AdsSystem::RestoreBoosts() {
    for (const Boost& boost : Boosts) {
        if (Data().*boost.Timer > 0) {
            boost.Status.Raise(true);
        }
    }
    // Loading can finish more than once. A second routine beside the first would take two seconds
    // off every timer each second.
    if (!_boostsRoutine.IsRunning()) {
        _boostsRoutine = Run(TickBoosts());
    }
}

Routine AdsSystem::TickBoosts() {
    while (true) {
        co_await Seconds(1);
        for (const Boost& boost : Boosts) {
            // Fetched anew on every pass, so no reference into the save data is held across the
            // wait.
            int& timer = Data().*boost.Timer;
            // Boosts that have run out are passed over in silence, so the end is told once. A
            // timer at 2 first reports 1 left, and a second later raises the status with false
            // instead of reporting 0.
            if (timer <= 0) {
                continue;
            }
            --timer;
            if (timer == 0) {
                boost.Status.Raise(false);
            } else {
                boost.Left.Raise(timer);
            }
        }
    }
}
