/*
 * Follows promotions shown by the ad service while the device is offline, from the request to the
 * press that closes them. The tests switch the connection off, ask the service for an interstitial
 * and press the window's widgets by name. Game time is held meanwhile, yet Wait goes on ticking
 * the engine, so the window's own countdown still runs.
 */
#include "engine/ui/Controls.h"
#include "engine/ui/Widgets.h"
#include "publisher/AdsFixture.h"
#include "publisher/ads/PelorinAdsProvider.h"

using publisher::AdsProviderType;
using publisher::AdType;
using publisher::FakeAdWindow;
using publisher::PelorinAdsProvider;

namespace {

class PromotionTest : public AdsFixture {
protected:
    // Zero cooldowns let an interstitial be asked for right after the start, and again as soon as
    // the last one closes.
    void SetUp() override {
        _settings.firstSessionInterstitialPlayCooldown = 0;
        _settings.interstitialPlayCooldown = 0;
        _settings.isAppOpenAdsActive = true;
        StartService();
    }

    PelorinAdsProvider& Promotions() {
        return *static_cast<PelorinAdsProvider*>(
            Service().TryGetProvider(AdsProviderType::Pelorin));
    }

    // Raises OnClick directly, with no touch on the screen, so it does not show that a finger
    // could reach the button. A missing widget fails the test but returns from this method alone.
    static void Press(std::string_view button) {
        const std::optional<ui::Widget> widget = ui::FindWidget(button);
        ASSERT_TRUE(widget) << button;
        static_cast<ui::Button*>(widget->Source)->OnClick.Raise();
    }
};

}  // namespace

TEST_F(PromotionTest, OfflineAnInterstitialIsAPromotionThatEndsWhenThePlayerClosesIt) {
    EXPECT_FALSE(Promotions().IsAdsReady(AdType::Interstitial)) << "online";
    _device.IsConnected = false;
    EXPECT_FALSE(Promotions().IsAdsReady(AdType::Rewarded));
    ASSERT_TRUE(Service().IsAdReady(AdType::Interstitial));
    int closed = 0;
    Service().ShowInterstitial([&] { ++closed; }, "OnExitSell");
    EXPECT_TRUE(Time::IsHeld());
    EXPECT_TRUE(ui::FindWidget("FakeAdWindow._timerText"));

    // A second request while it shows is turned down at once, and changes nothing.
    int declined = 0;
    Service().ShowInterstitial([&] { ++declined; }, "OnCollect");
    std::vector<bool> rewards;
    Service().ShowRewarded([&](bool success) { rewards.push_back(success); }, "FreeMoney");
    EXPECT_EQ(declined, 1);
    EXPECT_THAT(rewards, testing::ElementsAre(false));

    const float gameTime = Time::Now();
    // At 5.9 seconds there is no close button; by 6.1 there is one to press below.
    Wait(5.9f);
    EXPECT_FALSE(ui::FindWidget("FakeAdWindow._closeAdButton"));
    Wait(0.2f);
    EXPECT_EQ(Time::Now(), gameTime);
    // A press on the picture opens the store's link and leaves the window up, so the callback has
    // not run yet.
    Press("FakeAdWindow._adImage");
    EXPECT_THAT(
        _device.Links,
        testing::ElementsAre("https://store.example/store/apps/details?id=com.trovenna.game"));
    EXPECT_EQ(closed, 0);
    Press("FakeAdWindow._closeAdButton");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Time::IsHeld());
    Wait(0.5f);
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_FALSE(ui::FindWidget("FakeAdWindow._adImage"));
}

TEST_F(PromotionTest, PromotionsTakeTurnsAndPutTheBannerBackAfterThem) {
    Fill(Format::Banner);
    Service().ShowBanner("Banner_Default");
    _device.IsConnected = false;
    std::vector<int> shown;
    // Four rounds are one more than the counter's three values, so its step from 2 back to 0 is
    // seen, and the 1 after it.
    for (int promotion = 0; promotion < 4; ++promotion) {
        Service().ShowInterstitial([] {}, "OnExitSell");
        EXPECT_FALSE(Service().IsBannerShown());
        shown.push_back(Promotions().ShowCounter());
        Wait(FakeAdWindow::BlockAdTimeMax + 0.1f);
        Press("FakeAdWindow._closeAdButton");
        EXPECT_TRUE(Service().IsBannerShown());
    }
    EXPECT_THAT(shown, testing::ElementsAre(1, 2, 0, 1));
}
