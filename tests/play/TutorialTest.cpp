/*
 * Plays the tutorial in a running game through simulated touch and raised events, and checks its
 * steps, its saves and what it tells other systems. A test starts the game from a fragment of
 * saved data, often naming the state to resume at, then plays single steps or hands over to
 * PlayToTheEnd. That loop relies on the numeric order of TutorialStates, and so do the
 * CurrentState numbers written into the saves. Results are read from the live record, the stored
 * save, the widgets on screen and, in the last test, the journal of service calls.
 */
#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "drive/TutorialWalkthrough.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "game/catalogue/CollectablesList.h"
#include "game/catalogue/GoodData.h"
#include "game/catalogue/PredefinedFinds.h"
#include "game/events/Monetization.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/progression/tutorial/TutorialSettings.h"
#include "game/scenes/scenery/Scenery.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/purchases/IAP.h"
#include "game/treasure/Collectable.h"
#include "game/treasure/CollectablesGenerator.h"
#include "support/PlayTest.h"

namespace {

using enum TutorialStates;

// A new player, led through the first session by touch alone.
class TutorialTest : public PlayTest {
protected:
    static Vec3 DigZone() { return YardPlan::Find("TutorialDigZone").At; }
    static TutorialStates Step() { return walkthrough::Step(); }
    static bool IsDone() { return walkthrough::IsDone(); }

    void Play(TutorialStates step) { walkthrough::Play(*_game, step); }

    // As on a device of its own, with no hole dug by an earlier run.
    void StartAfresh(const std::string& fields) {
        // The game is stopped before its folder is emptied, so nothing is running on files that
        // are being removed. Only the entries go; the folder itself stays for the Start that
        // follows, which then finds nothing but the given fields.
        Stop();
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        Start(fields);
    }

    // Plays every step from the one shown, checking that each leads to the next.
    void PlayToTheEnd(const std::function<void()>& beforeEachStep = {}) {
        // Each pass must raise the step or end the tutorial, so a run from the first step needs at
        // most 15 passes, one for each state. The cap of 20 only bounds the loop.
        for (int guard = 0; guard < 20 && !IsDone(); ++guard) {
            const TutorialStates step = Step();
            if (beforeEachStep) {
                // The trace covers the callback alone: it ends with this block, so failures within
                // Play are not labelled by it.
                SCOPED_TRACE(NameOf(step));
                beforeEachStep();
            }
            Play(step);
            // A fatal failure leaves only the function it happens in. Without this look the loop
            // would go on playing against a game that Play left halfway through a step.
            if (HasFatalFailure()) {
                return;
            }
            // A step may lead past its neighbour, since only a greater state is asked for.
            // GoToDigZone, for one, can end at once if the player is already in the zone.
            ASSERT_TRUE(IsDone() || Step() > step) << NameOf(step) << " did not end";
        }
        // Reached also when the cap ran out, so the end has to be checked once more.
        ASSERT_TRUE(IsDone());
    }
};

}  // namespace

TEST_F(TutorialTest, AFreshStartIsLedThroughEveryStepAndItsFindPaysForTheFirstUpgrade) {
    // Listening begins before the game does, so a finish announced at any time in the run is
    // counted.
    Heard finished{events::Tutorial::OnFinishTutorial};
    Start(R"("Tutorial": {})");
    // Read after Start, so that the limit below measures the play and not the loading.
    const float start = Time::Now();
    EXPECT_EQ(Step(), ControlRotation);
    EXPECT_TRUE(TutorialStatus::IsRunning());
    EXPECT_EQ(TextOf("TutorialTaskPanel._tutorialText"),
              Localize("Tutorial_ControlRotation_Lesson"));
    PlayToTheEnd();
    EXPECT_LT(Time::Now() - start, 180);
    EXPECT_EQ(finished.Times, 1);
    EXPECT_FALSE(TutorialStatus::IsRunning());
    // Together with the next check this says that the first shovel was upgraded and that paying
    // for it did not take the balance below zero.
    EXPECT_EQ(Record().Shop.Shovels.Levels[0], 1);
    EXPECT_GE(Record().Resources.Money(), 0);
    // Record is the running game's data and Stored is what was saved. The restart below must find
    // the tutorial finished from the saved one.
    EXPECT_TRUE(Stored().Tutorial.IsCompleted);
    EXPECT_FALSE(IsShown("LessonWindow._button"));
    Restart();
    EXPECT_FALSE(TutorialStatus::IsRunning());
    EXPECT_FALSE(IsShown("TutorialTaskPanel._tutorialText"));
}

// Each case writes the save of a player who left at one state, with the goods held by then, and
// names the state the game should come back to. Four states are not resumed as saved: SellItem and
// UpgradeShovel go back to opening their station again, while CloseSellStation and
// CloseShopStation go on to what follows, as the sale or the upgrade is already done.
TEST_F(TutorialTest, ARestartAtAnyStepCanBePlayedToTheEnd) {
    struct Case {
        TutorialStates Saved;
        TutorialStates Resumed;
        // What the player had then.
        std::string Resources;
    };
    // The assets are read as the game starts. The shop's first upgrade of the shovel costs 60.
    Start();
    const std::string key = Assets::Settings<TutorialSettingsSO>().TreasureItem;
    const int price = Assets::Settings<CollectablesList>().GetCollectableByKey(key)->SellPrice;
    // Doubled braces are how fmt writes a literal one. The result reads {"Collectables": {"key":
    // 1}}, with the real key in place: one find, not yet sold.
    const std::string find = fmt::format(R"({{"Collectables": {{"{}": 1}}}})", key);
    const std::string takings = fmt::format(R"({{"Resources": {{"0": {}}}}})", price);
    // If the find sold for 75, takings would hold 75 and change 15, the balances before and after
    // the upgrade.
    const std::string change = fmt::format(R"({{"Resources": {{"0": {}}}}})", price - 60);
    const Case cases[] = {
        {ControlRotation, ControlRotation, "{}"},
        {ControlMovement, ControlMovement, "{}"},
        {GoToDigZone, GoToDigZone, "{}"},
        {StartDigging, StartDigging, "{}"},
        {DigItem, DigItem, "{}"},
        {CollectItem, CollectItem, "{}"},
        {GoToSellStation, GoToSellStation, find},
        {OpenSellStation, OpenSellStation, find},
        {SellItem, OpenSellStation, find},
        {CloseSellStation, GoToShopStation, takings},
        {GoToShopStation, GoToShopStation, takings},
        {OpenShopStation, OpenShopStation, takings},
        {UpgradeShovel, OpenShopStation, takings},
        {CloseShopStation, FinishTutorial, change},
        {FinishTutorial, FinishTutorial, change},
    };
    for (const Case& restart : cases) {
        SCOPED_TRACE(NameOf(restart.Saved));
        // This leans on the order of the enum: the saves at CloseShopStation and FinishTutorial
        // have the shovel at level 1, and the thirteen before them at level 0.
        const bool isUpgraded = restart.Saved >= CloseShopStation;
        StartAfresh(fmt::format(
            R"("Tutorial": {{"CurrentState": {}}}, "Resources": {}, "Shop": {{"Shovels": {{"Levels": [{}]}}}})",
            static_cast<int>(restart.Saved), restart.Resources, isUpgraded ? 1 : 0));
        EXPECT_EQ(Step(), restart.Resumed);
        PlayToTheEnd();
        // The level is 1 by either road, bought while playing on or already there in the save. A
        // second upgrade would make it 2.
        EXPECT_EQ(Record().Shop.Shovels.Levels[0], 1);
    }
}

TEST_F(TutorialTest, EveryStepIsTidyFromFourByThreeToTwentyOneByNine) {
    // The widths over the heights give 4:3, 16:9 and 21:9; 2520 / 1080, for instance, is 2.33.
    for (const Int2& pixels : {Int2(1440, 1080), Int2(1280, 720), Int2(2520, 1080)}) {
        SCOPED_TRACE(pixels.x);
        // The size is an option of the start, so it is set before StartAfresh.
        _options.App.Engine.Pixels = pixels;
        StartAfresh(R"("Tutorial": {})");
        // The layout is checked before each step is played, while that step's lesson is still the
        // current one.
        PlayToTheEnd([] { ExpectTidyLayout(); });
    }
}

TEST_F(TutorialTest, ShortPushesOfTheStickAddUpToTheFewStepsAsked) {
    using enum ui::Screen::Phase;
    // State 1 is ControlMovement, the step that asks for a few steps of walking.
    Start(R"("Tutorial": {"CurrentState": 1})");
    _game->Wait(1);
    const Vec2 stick = PixelOf("VariableJoystick.background");
    // Half the width in interface units, times the pixels in a unit, gives the radius in the
    // pixels that Touch works in. A background 150 units wide at 2 pixels a unit has a radius of
    // 150 pixels.
    const float radius = ui::FindWidget("VariableJoystick.background")->Area.Size().x / 2 *
                         ui::Screen::Get().PixelsPerUnit();
    // Presses the middle of the stick, drags it by a share of the radius, holds it there and lets
    // go. A reach of 1 is the rim, so 1.5 lies beyond it and 0.6 well inside. The pause after
    // lifting keeps one push apart from the next.
    const auto push = [&](float reach, double seconds) {
        _game->Touch(Down, 1, stick);
        _game->Touch(Move, 1, stick - Vec2(0, reach * radius));
        _game->Wait(seconds);
        _game->Lift(1);
        _game->Wait(0.3);
    };
    // A flick to the rim goes nowhere, and is no step.
    push(1.5f, 0.05);
    EXPECT_EQ(Step(), ControlMovement);
    int pushes = 0;
    // The cap ends the loop if the pushes never add up; the checks below then fail on the step and
    // on the count.
    while (pushes < 12 && Step() == ControlMovement) {
        push(0.6f, 0.3);
        ++pushes;
    }
    EXPECT_EQ(Step(), GoToDigZone);
    // Two to five pushes are accepted: one alone must not be enough, and the distance must carry
    // over from push to push.
    EXPECT_THAT(pushes, testing::AllOf(testing::Gt(1), testing::Lt(6)));
}

TEST_F(TutorialTest, AZoneCountsOnlyForItsOwnStepEvenWhenThePlayerIsAlreadyInIt) {
    Start(R"("Tutorial": {})");
    // The player goes into the zone while the first step is still on, and neither the walk nor the
    // zone may count yet.
    _game->Walk({-7.5f, 3.5f});
    _game->Wait(1);
    EXPECT_EQ(Step(), ControlRotation);
    // Looking ends the first step only. The walk made before it is not credited to
    // ControlMovement, which still waits.
    _game->Look(DigZone());
    _game->Wait(1);
    EXPECT_EQ(Step(), ControlMovement);
    // About 1.8 units, from (-7.5, 3.5) to (-8.5, 5), ends ControlMovement. GoToDigZone then ends
    // within the same second, because the player already stands in its zone.
    _game->Walk({-8.5f, 5});
    _game->Wait(1);
    EXPECT_EQ(Step(), StartDigging);
}

TEST_F(TutorialTest, OnlyTheAwaitedActionEndsAStepAndTheGatesOpenAtTheEnd) {
    // State 10 is GoToShopStation, and 60 is just what the first upgrade of the shovel costs, so
    // the rest can be played from here.
    Start(R"("Tutorial": {"CurrentState": 10}, "Resources": {"Resources": {"0": 60}})");
    EXPECT_FALSE(IsShown("AutoDiggingButton._button"));
    // None of these three events is what the step waits for. The first even announces the current
    // step as finished, yet hearing that must not move the tutorial on.
    events::Tutorial::OnFinishTutorialStep.Raise(GoToShopStation);
    events::SellingStation::OnExitSellingStation.Raise();
    events::LessonWindow::OnHideLessonWindow.Raise();
    _game->Wait(1);
    EXPECT_EQ(Step(), GoToShopStation);
    PlayToTheEnd();
    _game->Wait(1);
    EXPECT_TRUE(IsShown("AutoDiggingButton._button"));
}

TEST_F(TutorialTest, AHoleDugDeepDuringTheLessonsHasTheRopeExplainedOnlyAfterThem) {
    Start(R"("Tutorial": {"CurrentState": 14}, "Resources": {"Resources": {"0": 5}})");
    // State 14 is FinishTutorial, so the shaft is dug while the lessons are still running.
    DescendShaft(4);
    EXPECT_FALSE(IsShown("TutorialWindow._tutorialText"));
    PlayToTheEnd();
    _game->Wait(1);
    // The explanation is held back and not lost: it comes after the end without any further
    // descent.
    EXPECT_EQ(TextOf("TutorialWindow._tutorialText"), Localize("GetOutTutorial"));
}

TEST_F(TutorialTest, TheNextSceneHasATutorialOfItsOwnAtTheSameStep) {
    Start(R"("Tutorial": {"CurrentState": 3})");
    SaveSystem::Save(false);
    Travel(SceneNames::Game02);
    _game->Wait(1);
    ASSERT_NE(Tutorial::Instance(), nullptr);
    // The status has to follow the player into the new scene; still pointing at the tutorial of
    // the scene left behind, it would not equal the new instance.
    EXPECT_EQ(TutorialStatus::Current(), Tutorial::Instance());
    EXPECT_TRUE(TutorialStatus::IsRunning());
    EXPECT_EQ(Tutorial::Instance()->State().State, StartDigging);
}

TEST_F(TutorialTest, AShovelGivenDuringTheTutorialIsInHandAtItsEnd) {
    Heard paidTools{events::IAP::OnBuyTools};
    Start(
        R"("Tutorial": {"CurrentState": 14}, "Shop": {"Shovels": {"IsOpen": [true, false, true], "ChoosenModel": 0}})");
    // The save has models 0 and 2 open and 0 in hand. Finishing must move the choice to 2, past
    // the closed model 1, and announce the tools once.
    Play(FinishTutorial);
    EXPECT_TRUE(IsDone());
    EXPECT_EQ(Record().Shop.Shovels.ChoosenModel, 2);
    EXPECT_EQ(paidTools.Times, 1);
}

TEST_F(TutorialTest, TheFindsLaidForTheLessonsComeIntoPlayWhenTheyEndAndAreKept) {
    Start(R"("Tutorial": {"CurrentState": 14})");
    const size_t laid = Assets::Settings<PredefinedFinds>().Of(SceneNames::Game).size();
    // With nothing laid, the counts below would match without proving anything.
    ASSERT_GT(laid, 0u);
    // The generator is looked up at each call, because the test restarts the game between two
    // counts.
    const auto live = [] { return CollectablesGenerator::Instance()->Collectables().size(); };
    const size_t before = live();
    Play(FinishTutorial);
    ASSERT_TRUE(IsDone());
    // With 30 finds live before and 4 laid, this is 34, and 34 again after the restart; laying
    // them a second time would give 38.
    EXPECT_EQ(live(), before + laid);
    _game->Wait(1);
    Restart();
    EXPECT_EQ(live(), before + laid) << "kept like any find, and not laid again";
}

// What the analytics and the reminders are told, from a new player's first step through a sale,
// an ad and a purchase to the game's losing focus.
TEST_F(TutorialTest, TheJournalTellsThePlayFromTheFirstStepToTheRemindersAtFocusLoss) {
    Start(R"("Tutorial": {})");
    PlayToTheEnd();
    ASSERT_EQ(Record().Analytics.SellItemsAmount, 1);
    // Five digs at each of two spots, so that the ground stays within reach.
    for (const float x : {0.0f, 2.5f}) {
        _game->Place({x, 0, -1.5f});
        _game->Look({x, 0, 0});
        _game->Wait(0.3);
        for (int dig = 0; dig < 5; ++dig) {
            // A break for an ad may come between two digs.
            if (IsShown("AdPause._continueButton")) {
                _game->Tap("AdPause._continueButton");
                _game->Wait(5);
            }
            Dig();
        }
    }
    // The lines expected below rest on this exact count: the marks at 1, 5 and 10 digs, and the
    // reminder that speaks of 10.
    ASSERT_EQ(Record().Analytics.DigCount, 10);
    _game->Wait(2);
    AdsSystem::Instance()->TryToShowRewarded(RewardedPlacementTypes::FreeMoney, [] {});
    _game->Wait(8);
    IAP::Instance()->MakePurchase(StoreProductNames::ShopMoney1, 0.99f, [] {});
    _game->Wait(3);
    // Losing focus is what has the reminders scheduled, so it comes before the journal is taken.
    _game->SetFocus(false);

    std::vector<std::string> told;
    // Each call becomes one line, the service and name followed by name=value pairs. The pairs
    // come in alphabetical order of name, so the expected lines below must list them that way.
    for (const auto& call : _game->TakeJournal().Calls) {
        std::string line = call.Service + "." + call.Name;
        for (const auto& [name, value] : call.Arguments) {
            line += " " + name + "=" + value;
        }
        told.push_back(line);
    }
    const auto has = [&](const std::string& line) {
        return std::find(told.begin(), told.end(), line) != told.end();
    };
    // Gives the place of the first such line, or the size of the list if there is none. A missing
    // second line would thus still pass a comparison, which is why has is asked about every line
    // compared here.
    const auto order = [&](const std::string& line) {
        return std::find(told.begin(), told.end(), line) - told.begin();
    };
    for (size_t step = 0; step < EnumCount<TutorialStates>; ++step) {
        EXPECT_TRUE(has("DesignAnalytics.ProgressionComplete level=" + std::to_string(step)))
            << step;
    }
    EXPECT_LT(order("DesignAnalytics.ProgressionComplete level=0"),
              order("DesignAnalytics.ProgressionComplete level=14"));
    // The event names the shovel by its PriorityNumber. Taking it from the catalogue lets the
    // number change there without touching the test.
    const GoodData& shovel = *std::find_if(
        Assets::Settings<ShopCatalogue>().Goods.begin(),
        Assets::Settings<ShopCatalogue>().Goods.end(), [](const GoodData& good) {
            return good.Category == ShopCategories::Shovels && good.Good.ModelNumber == 0;
        });
    EXPECT_TRUE(has(
        fmt::format(R"(AppAnalytics.ReportEvent name=Shop parameters={{"Upgrade":"Shovels_{}"}})",
                    shovel.Good.PriorityNumber)));
    for (const int digs : {1, 5, 10}) {
        EXPECT_TRUE(
            has(fmt::format("DesignAnalytics.DesignEvent name=Stats:Digs:Digs_{} value=1", digs)));
    }
    const std::vector<std::string> ad{
        "DesignAnalytics.AdEvent action=RewardReceived network=Ad placement=FreeMoney "
        "type=RewardedVideo",
        R"(AppAnalytics.ReportEvent name=Ad parameters={"Rewarded":"FreeMoney"})",
        R"(AppAnalytics.ReportEvent name=Rewarded parameters={"Rewarded":"FreeMoney"})",
    };
    for (const std::string& line : ad) {
        EXPECT_TRUE(has(line)) << line;
    }
    EXPECT_LT(order(ad[1]), order(ad[2]));
    // Only the start and the event name are matched; the arguments between them are left open.
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const std::string& line) {
        return line.starts_with("EventAnalytics.LogEvent ad_format=Rewarded") &&
               line.find("name=ad_revenue_rewarded") != std::string::npos;
    }));
    // The price of 0.99 is reported in cents, hence amount=99.
    const std::vector<std::string> purchase{
        R"(AppAnalytics.ReportEvent name=inapp_purchase parameters={"buy":"ShopMoney1"})",
        "DesignAnalytics.BusinessEvent amount=99 cartType=cart currency=USD itemId=ShopMoney1 "
        "itemType=IAP",
    };
    for (const std::string& line : purchase) {
        EXPECT_TRUE(has(line)) << line;
    }
    EXPECT_LT(order(purchase[0]), order(purchase[1]));
    // In dollars by the exchange rates, which this run has none of.
    EXPECT_TRUE(
        has("Attribution.RecordPurchase currency=USD productId=ShopMoney1 quantity=1 "
            R"(receipt={"orderId":"sandbox-1","productId":"ShopMoney1"} )"
            "signature=sandbox unitPrice=0"));
    const auto scheduled = std::count_if(told.begin(), told.end(), [](const std::string& line) {
        return line.starts_with("Notifications.Schedule");
    });
    EXPECT_EQ(scheduled, 7);
    // Ten digs are the one reason to come back that this player has.
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const std::string& line) {
        // The space after the 10 keeps a count such as 100 from matching.
        return line.starts_with("Notifications.Schedule body=" +
                                Localize("Notification_Digs_Prefix") + " 10 ") &&
               line.find("data=Digs delay=86400") != std::string::npos;
    }));
}
