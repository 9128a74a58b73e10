/*
 * Plays the reports of an ad network against the ads service and checks what its callers get back:
 * one answer for a request, waits between interstitials, slower retries after failed loads, and
 * reasons for no ads. A test starts the service, fills the formats it needs, asks for an ad and
 * then sends the reports in a chosen order. The placements that reached the mediation tell a shown
 * ad from a declined one, since a declined request still runs its callback.
 */
#include "publisher/AdsFixture.h"

using publisher::AdsService;
using publisher::AdType;
using publisher::MediationAdsProvider;

namespace {

// Wait is no report of the network but a stretch of time between two of them.
enum class Report { Displayed, Revenue, Reward, Hidden, Failed, Wait };

struct Ending {
    std::vector<Report> Reports;
    bool IsRewarded;
};

class AdsServiceTest : public AdsFixture {
protected:
    // Ticks after the report, so the service has handled it before the next one is sent.
    void Send(Format format, Report report) {
        const platform::AdUnitListener& unit = _mediation.Of(format);
        const platform::AdInfo info{.Placement = "Test", .Revenue = 0.01};
        switch (report) {
            case Report::Displayed:
                unit.OnDisplayed(info);
                break;
            case Report::Revenue:
                unit.OnRevenuePaid(info);
                break;
            case Report::Reward:
                unit.OnRewardReceived(info);
                break;
            case Report::Hidden:
                unit.OnHidden(info);
                break;
            case Report::Failed:
                unit.OnDisplayFailed({"Failed", "", "DISPLAY_FAILED"}, info);
                break;
            case Report::Wait:
                // Goes 0.1 s past the time allowed for a late reward, so that time has surely run
                // out.
                Wait(MediationAdsProvider::LateRewardWait + 0.1f);
                break;
        }
        Tick();
    }
};

}  // namespace

TEST_F(AdsServiceTest, ARewardedAdCompletesOnceAndPaysExactlyWhenTheRewardWasEarned) {
    using enum Report;
    // The reports are sent from left to right. The fourth row repeats both the reward and the
    // closing and must still give one answer. In the last row the wait runs out before the reward
    // comes, so the request has already been answered with false.
    const Ending endings[] = {
        {{Displayed, Revenue, Reward, Hidden}, true},
        {{Displayed, Reward, Hidden, Revenue}, true},
        // The reward may come a moment after the ad has closed.
        {{Displayed, Revenue, Hidden, Reward}, true},
        {{Reward, Reward, Hidden, Hidden}, true},
        // Closed early: revenue was paid, but no reward earned.
        {{Displayed, Revenue, Hidden}, false},
        {{Displayed, Hidden, Revenue}, false},
        {{Failed}, false},
        {{Displayed, Hidden, Wait, Reward}, false},
    };
    StartService();
    for (const Ending& ending : endings) {
        SCOPED_TRACE(testing::PrintToString(static_cast<int>(&ending - endings)));
        Fill(Format::Rewarded);
        ASSERT_TRUE(Service().IsAdReady(AdType::Rewarded));
        std::vector<bool> answers;
        int completions = 0;
        // Adds 1 for a rewarded ad and 0 for any other type. The counters live inside the loop, so
        // each ending is counted from zero.
        const Subscription shown = Service().onAdShowComplete.Subscribe(
            [&](AdType type, const std::string&) { completions += type == AdType::Rewarded; });
        Service().ShowRewarded([&](bool success) { answers.push_back(success); }, "Test");
        EXPECT_FALSE(Service().IsAdReady(AdType::Rewarded));
        for (const Report report : ending.Reports) {
            Send(Format::Rewarded, report);
        }
        // An ad closed without a reward is answered only when the wait for a late one is over.
        // Without this step the rows that close early would have no answer to check yet.
        Send(Format::Rewarded, Wait);
        EXPECT_THAT(answers, testing::ElementsAre(ending.IsRewarded));
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(AdsServiceTest, AnInterstitialCompletesOnceWhateverItReports) {
    using enum Report;
    const std::vector<Report> endings[] = {
        {Displayed, Revenue, Hidden}, {Displayed, Hidden, Revenue}, {Failed}, {Revenue, Failed}};
    // With both waits at zero, the rounds can follow each other without moving the clock.
    _settings.firstSessionInterstitialPlayCooldown = 0;
    _settings.interstitialPlayCooldown = 0;
    StartService();
    for (const std::vector<Report>& ending : endings) {
        Fill(Format::Interstitial);
        int calls = 0;
        Service().ShowInterstitial([&] { ++calls; }, "OnExitSell");
        // The callback belongs to the end of the ad, not to the request.
        EXPECT_EQ(calls, 0);
        for (const Report report : ending) {
            Send(Format::Interstitial, report);
        }
        EXPECT_EQ(calls, 1);
    }
    EXPECT_THAT(_mediation.Shows, testing::Each(testing::Eq("OnExitSell")));
}

TEST_F(AdsServiceTest, TheFirstSessionWaitsLongerForItsFirstInterstitialThenEachWaitsAMinute) {
    StartService();
    Fill(Format::Interstitial);
    // After 119 s an ordinary wait of a minute would be over, so what holds the ad back here is
    // the longer wait of the first session.
    Wait(119);
    EXPECT_FALSE(Service().IsAdReady(AdType::Interstitial));
    int declined = 0;
    Service().ShowInterstitial([&] { ++declined; }, "Early");
    EXPECT_EQ(declined, 1);
    EXPECT_TRUE(_mediation.Shows.empty());
    // The declined request ends the first session's longer wait, and moves no clock.
    EXPECT_TRUE(Service().IsAdReady(AdType::Interstitial));
    Service().ShowInterstitial([] {}, "Shown");
    // The wait starts again with the shown ad: not over after 59 s, over after 59 + 1.1 = 60.1 s.
    Send(Format::Interstitial, Report::Hidden);
    EXPECT_THAT(_mediation.Shows, testing::ElementsAre("Shown"));
    Fill(Format::Interstitial);
    Wait(59);
    EXPECT_FALSE(Service().IsAdReady(AdType::Interstitial));
    Wait(1.1f);
    EXPECT_TRUE(Service().IsAdReady(AdType::Interstitial));

    // The next start is no longer the first session.
    Service().Owner().Destroy();
    Tick();
    // No new Fill is needed: the last interstitial was never shown, so the mediation still has it
    // ready.
    StartService();
    Wait(59);
    EXPECT_FALSE(Service().IsAdReady(AdType::Interstitial));
    Wait(1.1f);
    EXPECT_TRUE(Service().IsAdReady(AdType::Interstitial));
}

TEST_F(AdsServiceTest, ALoadThatFindsNoFillIsRetriedEverMoreSlowlyUntilOneLoads) {
    StartService();
    // The start asks for one format after another, so the banner has to load before the first
    // interstitial is requested.
    Fill(Format::Banner);
    Wait(1.1f);
    ASSERT_EQ(_mediation.Loads[Format::Interstitial], 1);
    // The waits after each failure in a row: 2, 4, 8, 16, 32, then 64 s every time.
    for (const float wait : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
        const int loads = _mediation.Loads[Format::Interstitial];
        _mediation.FailToLoad(Format::Interstitial);
        // Looks at both sides of the retry. For the 2 s wait, nothing new is requested by 1.9 s
        // and exactly one load by 2.1 s.
        Wait(wait - 0.1f);
        EXPECT_EQ(_mediation.Loads[Format::Interstitial], loads) << wait;
        Wait(0.2f);
        EXPECT_EQ(_mediation.Loads[Format::Interstitial], loads + 1) << wait;
    }
    // A successful load ends the row of failures, so the next failure waits 2 s again instead of
    // 64.
    Fill(Format::Interstitial);
    _mediation.FailToLoad(Format::Interstitial);
    const int loads = _mediation.Loads[Format::Interstitial];
    Wait(2.1f);
    EXPECT_EQ(_mediation.Loads[Format::Interstitial], loads + 1);
    EXPECT_FALSE(Service().IsAdReady(AdType::Rewarded)) << "the start waits for each in turn";
}

TEST_F(AdsServiceTest, AReasonForNoAdsHidesTheBannerAndHoldsBackAllButRewardedAds) {
    // Without this the first session's wait could decline the interstitial, and the test would not
    // show that the reason did it.
    _settings.firstSessionInterstitialPlayCooldown = 0;
    StartService();
    Fill(Format::Banner);
    std::vector<bool> bannerStates;
    const Subscription states =
        Service().onBannerState.Subscribe([&](bool shown) { bannerStates.push_back(shown); });
    Service().ShowBanner("Banner_Default");
    EXPECT_TRUE(Service().IsBannerShown());

    Service().AddNoAdsReason(AdsService::DEFAULT_NO_ADS_REASON);
    // Adding the same reason again changes nothing: the banner reports a single false, and one
    // removal is enough later on.
    Service().AddNoAdsReason(AdsService::DEFAULT_NO_ADS_REASON);
    EXPECT_THAT(bannerStates, testing::ElementsAre(true, false));
    Service().ShowBanner("Banner_Default");
    EXPECT_FALSE(Service().IsBannerShown());
    Fill(Format::Interstitial);
    EXPECT_TRUE(Service().IsAdReady(AdType::Interstitial)) << "readiness ignores the reasons";
    int closed = 0;
    // The callback runs although no ad is shown, so a caller that continues from it is not left
    // waiting.
    Service().ShowInterstitial([&] { ++closed; }, "OnExitSell");
    EXPECT_EQ(closed, 1);
    Fill(Format::Rewarded);
    Service().ShowRewarded([](bool) {}, "FreeMoney");
    // The one banner is from before the reason was added. The second banner request and the
    // interstitial never reached the mediation.
    EXPECT_THAT(_mediation.Shows, testing::ElementsAre("Banner_Default", "FreeMoney"));

    // Taking the reason back does not bring the banner back by itself.
    Service().RemoveNoAdsReason(AdsService::DEFAULT_NO_ADS_REASON);
    EXPECT_FALSE(Service().IsNoAdsActive());
    EXPECT_FALSE(Service().IsBannerShown());
}

TEST_F(AdsServiceTest, WithoutTheSettingsEveryRequestIsDeclinedAtOnce) {
    StartService(nullptr);
    EXPECT_FALSE(Service().IsInitialized());
    EXPECT_FALSE(Service().IsAdReady(AdType::Rewarded));
    int closed = 0;
    std::vector<bool> rewards;
    // No tick follows these requests, so the callbacks must run before the calls return.
    Service().ShowInterstitial([&] { ++closed; }, "OnExitSell");
    Service().ShowRewarded([&](bool success) { rewards.push_back(success); }, "FreeMoney");
    Service().ShowBanner("Banner_Default");
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(rewards, testing::ElementsAre(false));
    EXPECT_FALSE(Service().IsBannerShown());
    EXPECT_TRUE(_mediation.Shows.empty());
}

TEST_F(AdsServiceTest, ComingBackAfterAMinuteAwayOpensWithAnAd) {
    _settings.isAppOpenAdsActive = true;
    _settings.isMediationOpenAdsActive = true;
    _settings.appOpenPlacement = "AppOpen";
    _settings.firstSessionInterstitialPlayCooldown = 30;
    StartService();
    Fill(Format::AppOpen);
    Fill(Format::Interstitial);
    // Takes the interstitial past its 30 s wait, so that the last check can show the wait starting
    // again.
    Wait(31);
    EXPECT_TRUE(Service().IsAdReady(AdType::Interstitial));
    // Moving the calendar between losing and regaining focus stands for the time away. An absence
    // of 59 s is too short and one of 61 s is enough, so a single ad is shown.
    for (const int secondsAway : {59, 61}) {
        _engine.SetFocus(false);
        Calendar::Get().Set({Calendar::Now().Seconds + secondsAway}, 0);
        _engine.SetFocus(true);
    }
    EXPECT_THAT(_mediation.Shows, testing::ElementsAre("AppOpen"));
    EXPECT_FALSE(Service().IsAdReady(AdType::Interstitial))
        << "an app-open ad starts the interstitials' wait anew";
}
