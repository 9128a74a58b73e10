/*
 * Plays the game through taps, waits and raised events, and checks what ads do to the save, the
 * clock and the screen. The desktop mediation plays the ads, with delays and lengths the tests
 * wait out, and the "ads" setting chooses how an ad ends. A test first starts a game, usually with
 * a save of its own, and gives the ads time to load before it asks for one. AdsTest holds the
 * steps at the stall; RewardedButtonsTest builds on it for the buttons offered during play.
 */
#include <fmt/format.h>

#include "game/catalogue/CollectablesList.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Monetization.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/offers/ads/AdPause.h"
#include "game/offers/ads/RewardedButtonsGroup.h"
#include "game/services/ads/AdsSystem.h"
#include "game/stations/selling/SellProductsWindow.h"
#include "game/treasure/Collectable.h"
#include "game/widgets/Theme.h"
#include "platform/desktop/DesktopMediation.h"
#include "publisher/ads/AdsService.h"
#include "support/PlayTest.h"

namespace {

using platform::DesktopMediation;

class AdsTest : public PlayTest {
protected:
    static AdsSystem& Ads() { return *AdsSystem::Instance(); }

    // At the stall with two old boots and three tin cups, once the ads have loaded.
    void OpenStallCarrying() {
        Start(R"("Resources": {"Resources": {"0": 100},
                               "Collectables": {"old_boot": 2, "tin_cup": 3}})");
        // The wait comes before the stall is opened, since the tests expect its watch-ad panel to
        // be there at once.
        _game->Wait(DesktopMediation::LoadDelay * 4);
        _game->Place({-7, 0, 12.6f});
        _game->Look({-7, 1.2f, 15.4f});
        _game->Wait(1);
        OpenStall();
    }

    void OpenStall() {
        _game->Tap("InteractionView");
        _game->Wait(0.5);
    }

    static int CarriedWorth() {
        const auto& list = Assets::Settings<CollectablesList>();
        // The amounts have to match the save that OpenStallCarrying starts with.
        return 2 * list.GetCollectableByKey("old_boot")->SellPrice +
               3 * list.GetCollectableByKey("tin_cup")->SellPrice;
    }

    static int Money() { return Record().Resources.Money(); }
};

}  // namespace

TEST_F(AdsTest, AWatchedAdSellsEverythingDearerOnceWhateverTheWindowDoesAndTheGameGoesOn) {
    struct Case {
        const char* Behaviour;
        bool ClosesWindow;
        bool IsRewarded;
    };
    for (const Case& ending : {Case{"watch", false, true}, Case{"watch", true, true},
                               Case{"skip", false, false}, Case{"fail", true, false}}) {
        SCOPED_TRACE(ending.Behaviour);
        // Every case starts from a new save, so the count of rewarded ads below is 1 again and not
        // a running total.
        OpenStallCarrying();
        _game->Set("ads", ending.Behaviour);
        ASSERT_TRUE(IsShown("SellProductsWindow._rvPanel"));
        const int before = Money();
        _game->Tap("SellProductsWindow._rvPanel");
        if (ending.ClosesWindow) {
            // The window is closed right after the tap, while the ad is still to run, so the sale
            // must not depend on the window being open.
            _game->Tap("SellingUI._exitButton");
        }
        _game->Wait(DesktopMediation::RewardedLength + 1);
        EXPECT_FALSE(Time::IsHeld());
        _game->Wait(1);
        const int paid =
            ending.IsRewarded ? SellProductsWindow::RewardedPriceOf(CarriedWorth()) : 0;
        // The exact sum also shows that the reward isn't paid twice. A skipped or failed ad leaves
        // both the money and the goods as they were.
        EXPECT_EQ(Money(), before + paid);
        EXPECT_EQ(Record().Resources.Collectables.empty(), ending.IsRewarded);
        EXPECT_EQ(Record().Analytics.GetRewarded(RewardedPlacementTypes::SellAll),
                  ending.IsRewarded ? 1 : 0);
    }
}

TEST_F(AdsTest, APlayerMayCloseThePlaceholderEarlyForNothingOrWatchItToTheReward) {
    OpenStallCarrying();
    _game->Set("ads", "ask");
    _game->Tap("SellProductsWindow._rvPanel");
    _game->Wait(1.5);
    // The clock is held while the ad is up, yet the countdown goes on.
    EXPECT_TRUE(Time::IsHeld());
    EXPECT_THAT(TextOf("Ad.countdown"), testing::HasSubstr("4"));
    ExpectTidyLayout();
    _game->Tap("Ad.close");
    // This is longer than an ad takes to load, so the missing panel below can't be put down to a
    // missing ad.
    _game->Wait(DesktopMediation::LoadDelay + 3);
    EXPECT_FALSE(Record().Resources.Collectables.empty());
    EXPECT_FALSE(IsShown("SellProductsWindow._rvPanel")) << "a button asks once";

    _game->Tap("SellingUI._exitButton");
    _game->Wait(1.5);
    // Opening the stall afresh brings the panel back, with the goods still unsold after the ad
    // that was closed early.
    OpenStall();
    _game->Tap("SellProductsWindow._rvPanel");
    // With "ask" the ad stays up after its full length, and the goods are looked at only once it
    // has been closed.
    _game->Wait(DesktopMediation::RewardedLength + 1);
    EXPECT_TRUE(IsShown("Ad.close")) << "the player closes it";
    _game->Tap("Ad.close");
    _game->Wait(1);
    EXPECT_TRUE(Record().Resources.Collectables.empty());
    EXPECT_FALSE(Time::IsHeld());
}

TEST_F(AdsTest, WithNoAdToBeHadTheNoticeSaysSoOnceAndNothingIsGiven) {
    OpenStallCarrying();
    _game->Set("ads", "none");
    _game->Tap("SellProductsWindow._rvPanel");
    _game->Wait(1);
    EXPECT_FALSE(IsShown("SellProductsWindow._rvPanel")) << "no new ad has loaded";
    for (int tap = 0; tap < 2; ++tap) {
        // The callback is the reward, so calling it at all fails the test. Asking twice must still
        // leave a single notice text.
        Ads().TryToShowRewarded(RewardedPlacementTypes::FreeMoney, [] { ADD_FAILURE(); });
    }
    EXPECT_EQ(TextOf("AdsSystem._notice"), Localize("Menu_AdNotReady"));
    _game->Wait(AdsSystem::NoticeTime + 0.1f);
    EXPECT_FALSE(IsShown("AdsSystem._notice"));
}

TEST_F(AdsTest, AnInterstitialTheServiceDeclinesStillCountsOnceOnTheNextTick) {
    Start();
    publisher::AdsService::Instance()->SetTestModeActive(true);
    Heard closed{events::AdsSystem::OnInterstitialClosed};
    EXPECT_TRUE(Ads().TryToShowInterstitial(InterstitialPlacementTypes::OnExitSell));
    // A request still waiting blocks another one, even for a different placement.
    EXPECT_FALSE(Ads().TryToShowInterstitial(InterstitialPlacementTypes::OnCollect))
        << "one at a time";
    // After exactly the delay nothing has closed yet. The first tick closes it, and the second
    // shows that it isn't counted again.
    _game->Wait(AdsSystem::InterstitialDelay);
    EXPECT_EQ(closed.Times, 0);
    _game->Tick();
    _game->Tick();
    EXPECT_EQ(closed.Times, 1);
    EXPECT_EQ(Record().Analytics.InterstitialCount, 1);
}

TEST_F(AdsTest, BoostsAddUpTickOnlyWhileTheyRunAndResumeAfterALoad) {
    Start();
    // The callbacks below write into these vectors, so the vectors are declared first and outlive
    // the subscriptions.
    std::vector<bool> statuses;
    std::vector<int> left;
    const Subscription status = events::AdsSystem::OnChangeInfiniteStaminaStatus.Subscribe(
        [&](bool running) { statuses.push_back(running); });
    const Subscription timer = events::AdsSystem::OnChangeInfiniteStaminaTimer.Subscribe(
        [&](int seconds) { left.push_back(seconds); });
    events::RewardedButtonsGroup::OnActivateInfiniteStamina.Raise();
    _game->Wait(30);
    events::RewardedButtonsGroup::OnActivateInfiniteStamina.Raise();
    // Each boost adds 120 seconds to what is left: two make 240, of which 30 have run.
    EXPECT_EQ(AdsSystem::Data().InfiniteStaminaTimer, 240 - 30);
    _game->Wait(210);
    // The two waits make up the full 240 seconds, so the boost has just ended. Each activation
    // reports true, the second one too although the boost was already running, and the end reports
    // false.
    EXPECT_THAT(statuses, testing::ElementsAre(true, true, false));
    EXPECT_EQ(left.back(), 1) << "the last tick tells only that it has ended";
    _game->Wait(2);
    EXPECT_EQ(AdsSystem::Data().InfiniteStaminaTimer, 0);

    // The listeners have to exist before the start below, because the statuses are raised while
    // the saved boosts are being restored.
    Heard restarted[] = {Heard{events::AdsSystem::OnChangeInfiniteStaminaStatus},
                         Heard{events::AdsSystem::OnChangeInfiniteDrillStaminaStatus},
                         Heard{events::AdsSystem::OnChangeInfiniteRadarStaminaStatus},
                         Heard{events::AdsSystem::OnChangeInfiniteHooverStaminaStatus},
                         Heard{events::AdsSystem::OnChangeExtraShovelStatus},
                         Heard{events::AdsSystem::OnChangeInfiniteBackpackStatus}};
    Start(R"("Ads": {"InfiniteStaminaTimer": 30, "InfiniteDrillStaminaTimer": 30,
                     "ExtraShovelTimer": 30, "InfiniteHooverStaminaTimer": 30,
                     "InfiniteBackpackTimer": 30, "InfiniteRadarStaminaTimer": 30})");
    _game->Wait(AdsSystem::BoostsRestoreDelay + 0.1f);
    for (const Heard& heard : restarted) {
        EXPECT_EQ(heard.Times, 1);
    }
    const int before = AdsSystem::Data().ExtraShovelTimer;
    _game->Wait(10);
    // A tick may fall on either side of the wait's ends, so the count may be off by one.
    EXPECT_NEAR(before - AdsSystem::Data().ExtraShovelTimer, 10, 1);
}

TEST_F(AdsTest, APlayerWhoRemovedAdsGetsNoAdWhenTheGameComesBack) {
    for (const bool isAdsEnabled : {true, false}) {
        SCOPED_TRACE(isAdsEnabled);
        Start(fmt::format(R"("Ads": {{"IsAdsEnabled": {}}})", isAdsEnabled));
        _game->Wait(DesktopMediation::LoadDelay * 5);
        EXPECT_EQ(publisher::AdsService::Instance()->HasNoAdsReason(
                      publisher::AdsService::DEFAULT_NO_ADS_REASON),
                  !isAdsEnabled);
        // What the journal holds so far is dropped, so that only calls made after the return to
        // the game are searched.
        _game->TakeJournal();
        _game->SetFocus(false);
        // The calendar moves on while the game is out of focus, so the player comes back from an
        // absence and not from a mere flicker of focus.
        Calendar::Get().Shift(90);
        _game->SetFocus(true);
        bool isShown = false;
        for (const platform::Journal::Call& call : _game->TakeJournal().Calls) {
            isShown |= call.Name == "Show" && call.Arguments.at("format") == "AppOpen";
        }
        EXPECT_EQ(isShown, isAdsEnabled);
        // Where an ad was shown it has to run out first; either way the clock must be free
        // afterwards.
        _game->Wait(DesktopMediation::InterstitialLength + 1);
        EXPECT_FALSE(Time::IsHeld());
    }
}

TEST_F(AdsTest, AnOfferWindowHoldsTheBannerBackUntilItHidesHoweverItCloses) {
    Start();
    _game->Wait(DesktopMediation::LoadDelay * 2);
    // Listening starts before the offer appears, so a total of one also means that no banner was
    // asked for while the window was up.
    Heard shown{events::AdsSystem::OnShowBanner};
    events::SpecialOffersUI::OnShowSpecialOffer.Raise(SpecialOfferType::RemoveAds);
    // Bought: the window hides without being closed.
    events::SpecialOffersUI::OnHideSpecialOffer.Raise(SpecialOfferType::RemoveAds, 3);
    EXPECT_EQ(shown.Times, 1);
    _game->Wait(1);
    EXPECT_TRUE(IsShown("Ad.banner"));
    ExpectTidyLayout();
}

TEST_F(AdsTest, ABannerKeepsItsCloseButtonThroughATrip) {
    Start();
    _game->Wait(DesktopMediation::LoadDelay * 2);
    Ads().TryToShowBanner();
    _game->Wait(1);
    ASSERT_TRUE(IsShown("Ad.banner"));
    EXPECT_TRUE(IsShown("ControlUI._closeBannerButton"));
    Travel(SceneNames::Game02);
    _game->Wait(1);
    EXPECT_TRUE(IsShown("Ad.banner"));
    // The button is looked up again because the trip changes the scene beneath it.
    EXPECT_TRUE(IsShown("ControlUI._closeBannerButton"));
}

TEST_F(AdsTest, WindowsOverPlayKeepTheBannersStripClearAndItsCloseButtonStandsBesideIt) {
    struct Case {
        const char* Window;
        Vec3 Stand;
        Vec3 Look;
    };
    Start();
    _game->Wait(DesktopMediation::LoadDelay * 2);
    for (const Case& window : {Case{"the stall", {-7, 0, 12.6f}, {-7, 1.2f, 15.4f}},
                               Case{"the yard style", {0.8f, 0, 14.5f}, {1.7f, 1, 18.3f}},
                               Case{"the pause menu", {}, {}}}) {
        SCOPED_TRACE(window.Window);
        Ads().TryToShowBanner();
        _game->Wait(1);
        // Two equal points, both left at zero, mark the pause menu, which is opened by a button.
        // The other windows need the player to stand at a station and look at it.
        if (window.Stand == window.Look) {
            _game->Tap("GameUI._pauseButton");
        } else {
            _game->Place(window.Stand);
            _game->Look(window.Look);
            _game->Wait(0.6);
            _game->Tap("InteractionView");
        }
        _game->Wait(1);
        const auto banner = ui::FindWidget("Ad.banner");
        const auto close = ui::FindWidget("ControlUI._closeBannerButton");
        ASSERT_TRUE(banner && close);
        // The close button's right edge stands 10 units to the left of the banner.
        EXPECT_NEAR(close->Area.Max.x + 10, banner->Area.Min.x, 0.1f);
        // The banner's middle height has to fall within the button, so that the two stand side by
        // side.
        EXPECT_TRUE(close->Area.Min.y < banner->Area.Center().y &&
                    close->Area.Max.y > banner->Area.Center().y);
        int seen = 0;
        for (const ui::Widget& widget : ui::VisibleWidgets()) {
            const int order = ui::CanvasOf(*widget.Source)->Order();
            // Only the canvases from Station to Offers have to keep clear; widgets on other layers
            // are passed over.
            if (order < CanvasOrder::Station || order > CanvasOrder::Offers) {
                continue;
            }
            ++seen;
            EXPECT_TRUE(widget.Area.Within(banner->Area).IsEmpty()) << widget.Name;
            EXPECT_TRUE(widget.Area.Within(close->Area).IsEmpty()) << widget.Name;
        }
        // Without this the loop would pass if no window had opened at all.
        EXPECT_GT(seen, 0);
        // A new game closes the window and takes the player back to the start, and the ads then
        // have to load again.
        Restart();
        _game->Wait(DesktopMediation::LoadDelay * 2);
    }
}

// The tool bar, and the bar of bombs or the seed counts above it, rise above the banner while
// it is up.
TEST_F(AdsTest, TheToolBarsStandAboveTheBanner) {
    Start(R"("Shop": {"Bombs": {"Amounts": [2]}})");
    _game->Wait(DesktopMediation::LoadDelay * 2);
    // The result of the search is used unchecked, so the bar has to be on screen.
    const auto bottomOf = [](const char* bar) { return ui::FindWidget(bar)->Area.Min.y; };
    // Measured before the banner comes, to have a height to compare with.
    const float alone = bottomOf("ToolsInventoryUI._canvasGroup");
    Ads().TryToShowBanner();
    _game->Wait(1);
    const auto banner = ui::FindWidget("Ad.banner");
    ASSERT_TRUE(banner);
    const auto toolBar = ui::FindWidget("ToolsInventoryUI._canvasGroup");
    EXPECT_TRUE(toolBar->Area.Within(banner->Area).IsEmpty());
    // Units count up from the bottom.
    EXPECT_GT(bottomOf("ToolsInventoryUI._canvasGroup"), alone);
    _game->Tap("ToolsInventoryUI._bombButton");
    _game->Wait(0.5);
    const auto bombs = ui::FindWidget("ToolsContextInventoryUI._canvasGroup");
    ASSERT_TRUE(bombs);
    EXPECT_GE(bombs->Area.Min.y, toolBar->Area.Max.y);
    // The seed goes straight into the save, and the panel is expected to notice it within the
    // second that follows.
    SaveSystem::Data().Plants.AddSeed(PlantTypes::Cabbage, 1);
    _game->Wait(1);
    const auto seeds = ui::FindWidget("PlantSeedsPanel._canvasGroup");
    ASSERT_TRUE(seeds);
    // The bottom of the seed counts may touch the top of the tool bar but not reach below it.
    EXPECT_GE(seeds->Area.Min.y, toolBar->Area.Max.y);
}

namespace {

// The play screen's watch-ad buttons, with the ads loaded.
class RewardedButtonsTest : public AdsTest {
protected:
    // Each test finds a game with its ads loaded. One that needs another save calls StartLoaded
    // again, which replaces that game.
    void SetUp() override { StartLoaded(); }

    void StartLoaded(const std::optional<std::string>& fields = std::nullopt) {
        Start(fields);
        _game->Wait(DesktopMediation::LoadDelay * 4);
    }

    void DigEvery(float seconds, int digs) {
        for (int dig = 0; dig < digs; ++dig) {
            // The digs are raised as events, so the pace depends on the wait alone and no ground
            // has to be in reach.
            events::TerrainDigRuntime::OnDig.Raise(HandObjectsTypes::Shovel, {}, {}, 1);
            _game->Wait(seconds);
        }
    }
};

}  // namespace

TEST_F(RewardedButtonsTest, RunningOutOfEnergyOffersEndlessEnergyOnceUnlessItWasBought) {
    Heard granted{events::RewardedButtonsGroup::OnActivateInfiniteStamina};
    // False reports that the energy has run out, without the player having to use it up.
    events::StaminaHandler::OnChangeStaminaStatus.Raise(false);
    EXPECT_EQ(TextOf("RewardedButtonsGroup._infiniteStamina"),
              Localize("Rewarded_InfiniteStamina") + "  2 " + Localize("Minutes"));
    _game->Tap("RewardedButtonsGroup._infiniteStamina");
    _game->Wait(DesktopMediation::RewardedLength + 1);
    EXPECT_EQ(granted.Times, 1);
    EXPECT_GT(AdsSystem::Data().InfiniteStaminaTimer, 0);
    // The boost just granted is still running, so the same report must not bring the button back.
    events::StaminaHandler::OnChangeStaminaStatus.Raise(false);
    EXPECT_FALSE(IsShown("RewardedButtonsGroup._infiniteStamina")) << "no news";

    // The 1 in the fourth place marks endless energy as bought.
    StartLoaded(R"("IAP": {"SpecialOffers": [0, 0, 0, 1]})");
    events::StaminaHandler::OnChangeStaminaStatus.Raise(false);
    EXPECT_FALSE(IsShown("RewardedButtonsGroup._infiniteStamina"));
}

TEST_F(RewardedButtonsTest, OnlyQuickDiggingOffersAStrongerShovel) {
    // Ten digs 2.5 seconds apart are too slow for the offer, ten at 1.5 seconds bring it.
    DigEvery(2.5f, 10);
    EXPECT_FALSE(IsShown("RewardedButtonsGroup._extraShovel"));
    DigEvery(1.5f, 10);
    EXPECT_EQ(TextOf("RewardedButtonsGroup._extraShovel"),
              "X2 " + Localize("Rewarded_ExtraShovelPower") + "  2 " + Localize("Minutes"));
    _game->Tap("RewardedButtonsGroup._extraShovel");
    _game->Wait(DesktopMediation::RewardedLength + 1);
    EXPECT_GT(AdsSystem::Data().ExtraShovelTimer, 0);
    // These digs are faster still and take only 12 seconds, well within the two minutes of the
    // boost, so only the running boost can keep the button away.
    DigEvery(1, 12);
    EXPECT_FALSE(IsShown("RewardedButtonsGroup._extraShovel")) << "while the boost runs";
}

TEST_F(RewardedButtonsTest, AnotherBoneIsOfferedOnlyWhileOneIsLeftToGive) {
    // The cooldown also counts from the start of a game, so it has to pass before the first offer.
    _game->Wait(RewardedButtonsGroup::BoneOfferCooldown);
    Collectable& bone = Collectable::Create(
        World::Get().Scene(), *Assets::Settings<CollectablesList>().Collectables.front());
    events::CollectableBone::OnCollectBoneCollectable.Raise(bone);
    _game->Tap("RewardedButtonsGroup._extraBoneSpawn");
    _game->Wait(DesktopMediation::RewardedLength + 1);
    // Only the length of an ad has gone by since the last offer, which is less than the cooldown.
    events::CollectableBone::OnCollectBoneCollectable.Raise(bone);
    EXPECT_FALSE(IsShown("RewardedButtonsGroup._extraBoneSpawn")) << "too soon after the last";

    std::string bones;
    // Builds one found entry for each bone, with a comma before all but the first, so that
    // dinosaur 0 is complete and there is no bone left to give.
    for (int number = 0; number < GlobalConstants::MaxDinosaurBones; ++number) {
        bones += std::string(number ? ", " : "") + R"({"Found": 1})";
    }
    StartLoaded(fmt::format(R"("Dinosaurs": {{"Dinosaurs": {{"0": {{"Bones": [{}]}}}}}})", bones));
    // The cooldown is waited out again, so that it can't be the reason why the button is missing.
    _game->Wait(RewardedButtonsGroup::BoneOfferCooldown);
    Collectable& last = Collectable::Create(
        World::Get().Scene(), *Assets::Settings<CollectablesList>().Collectables.front());
    events::CollectableBone::OnCollectBoneCollectable.Raise(last);
    EXPECT_FALSE(IsShown("RewardedButtonsGroup._extraBoneSpawn"));
}

TEST_F(RewardedButtonsTest, TheButtonsAndTheBreakForAnAdAreTidyAtEveryShape) {
    for (const Int2& pixels : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        // The size is set before the start, because the new game is built from these options. The
        // three sizes are 4:3, 16:9 and 21:9.
        _options.App.Engine.Pixels = pixels;
        StartLoaded();
        events::StaminaHandler::OnChangeStaminaStatus.Raise(false);
        events::BackpackHandler::OnChangeBackpackStatus.Raise(false);
        // A tick for the pointers to step aside from the buttons that came.
        _game->Wait(0.1);
        EXPECT_TRUE(IsShown("RewardedButtonsGroup._extraBackpack"));
        ExpectTidyLayout();
        events::AdsSystem::OnNeedToShowAdPause.Raise();
        _game->Wait(1);
        ExpectTidyLayout();
    }
}

TEST_F(RewardedButtonsTest, TheBreakPaysOnlyForAnAdAndNeverInterruptsThePauseMenu) {
    _game->Tap("GameUI._pauseButton");
    // A break that comes due during the pause menu is dropped, not put off: it doesn't appear
    // after the game continues either.
    events::AdsSystem::OnNeedToShowAdPause.Raise();
    _game->Tap("PauseUI._continueButton");
    EXPECT_FALSE(IsShown("AdPause._continueButton"));

    const int money = Record().Resources.Money();
    // The round without an ad comes first and pays nothing, so the sum read before the loop is the
    // right base for both rounds.
    for (const bool isAdReady : {false, true}) {
        publisher::AdsService::Instance()->SetTestModeActive(isAdReady);
        events::AdsSystem::OnNeedToShowAdPause.Raise();
        // The break has to fade in before its button is tapped.
        _game->Wait(AdPause::FadeTime);
        _game->Tap("AdPause._continueButton");
        EXPECT_FALSE(IsShown("AdPause._continueButton"));
        EXPECT_EQ(Record().Resources.Money(), money + (isAdReady ? AdPause::Reward : 0));
        _game->Wait(1);
    }
}
