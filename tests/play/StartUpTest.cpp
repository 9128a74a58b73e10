/*
 * Covers the way into the game and between its places. Tests that check the boot call Launch and
 * wait out the loading themselves, while those that begin with Start go straight on to play. What
 * was stored outlives a second Launch or a Restart, so the tests can tell what the record keeps
 * from what is set up anew each time.
 */
#include "engine/storage/StoredSettings.h"
#include "game/bases/Window.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/foundation/GameController.h"
#include "game/foundation/Settings.h"
#include "support/PlayTest.h"

using StartUpTest = PlayTest;

TEST_F(StartUpTest, ConsentIsAskedForOnceAndWaitedFor) {
    Launch();
    // However long the wait, nothing moves past the boot scene until the button is tapped.
    _game->Wait(30);
    EXPECT_EQ(World::Get().Scene().Name, "Boot");
    _game->Tap("AgreementUI._acceptButton");
    const std::string firstTip = TextOf("InitUI._loadingText");
    // The loading takes about 5 seconds after consent. It is waited out in two halves so that the
    // change of tip can be seen midway.
    _game->Wait(2.5);
    EXPECT_NE(TextOf("InitUI._loadingText"), firstTip);
    _game->Wait(2.5);
    EXPECT_TRUE(_game->IsPlayable());

    Launch();
    EXPECT_FALSE(IsShown("AgreementUI._ftuePanel"));
    _game->Wait(5.5);
    EXPECT_TRUE(_game->IsPlayable());
    for (int tip = 1; tip <= 34; ++tip) {
        EXPECT_TRUE(Localization::Get().Has("Init_Loading_Tip_" + std::to_string(tip)));
    }
}

TEST_F(StartUpTest, TheLanguageFollowsTheDeviceAtEveryStart) {
    // Ukrainian falls to Russian, both kinds of Chinese share one text, and a language without a
    // match gets English.
    const std::pair<const char*, const char*> cases[] = {{"French", "French"},
                                                         {"Ukrainian", "Russian"},
                                                         {"ChineseTraditional", "Chinese"},
                                                         {"Dutch", "English"}};
    for (const auto& [device, language] : cases) {
        // Set before Launch, since the device is asked at the start. The language stored by the
        // round before must not win over it.
        _options.App.Locale.Language = device;
        Launch();
        EXPECT_EQ(StoredSettings::GetString("Language"), language);
        EXPECT_EQ(Localization::Get().Language(), language);
    }
}

TEST_F(StartUpTest, ASecondSingletonGivesWayToTheFirst) {
    Start();
    const SaveSystem* first = SaveSystem::Instance();
    const Ref<SaveSystem> second = World::Get().Scene().AddChild("").Attach<SaveSystem>();
    // The tick gives the second one time to be removed, after which the Ref to it reads as empty.
    _game->Tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(SaveSystem::Instance(), first);
}

TEST_F(StartUpTest, TravelKeepsProgressClosesThePortalAndLeavesThePlaceBehind) {
    Start(R"("Portal": {"IsOpen": true})");
    const Vec3 startPoint = Feet();
    DescendShaft(20);
    Record().Resources.AddCurrency(70, ResourceTypes::Money);
    Heard journeys(events::GameController::OnStartTransferLocation);
    events::LocationPanel::OnTransferButton.Raise(SceneNames::Game03);
    // Asked for while the first journey is under way, so it is ignored: one start is heard and the
    // game ends up in Game03.
    Travel(SceneNames::Game05);
    EXPECT_EQ(journeys.Times, 1);
    EXPECT_EQ(GameController::Instance()->Scene(), SceneNames::Game03);
    EXPECT_EQ(Record().Resources.Money(), 70);
    EXPECT_FALSE(Record().Portal.IsOpen);
    EXPECT_EQ(Feet(), startPoint);
    // The shaft went 20 deep in the first place, so solid ground at 10 shows that the new place
    // has its own.
    EXPECT_TRUE(IsSolid({0, -10, 0}));
    EXPECT_EQ(Record().Analytics.SessionCount, 1);

    Restart();
    EXPECT_EQ(World::Get().Scene().Name, "Game03");
    // Back in the first place, the shaft is still there.
    Travel(SceneNames::Game);
    EXPECT_FALSE(IsSolid({0, -10, 0}));
}

TEST_F(StartUpTest, ArrivingAnywhereButHomeAsksForAReviewOnceInAWhile) {
    const auto reviews = [this] {
        // Taking the journal empties it, so each call counts only the requests since the last.
        const auto calls = _game->TakeJournal().Calls;
        return std::count_if(calls.begin(), calls.end(),
                             [](const auto& call) { return call.Name == "LaunchFlow"; });
    };
    Start();
    Travel(SceneNames::Game02);
    _game->Wait(300);
    Travel(SceneNames::Game);
    // The first arrival comes too early and the second is at home, so neither asks. Of the two
    // quick arrivals after the wait, one does.
    EXPECT_EQ(reviews(), 0);
    Travel(SceneNames::Game02);
    Travel(SceneNames::Game03);
    EXPECT_EQ(reviews(), 1);
}

TEST_F(StartUpTest, TheYardIsPutAwayDeepDownUnlessAPortalShowsIt) {
    Start();
    const Object& props = *World::Get().Scene().FindNamed("GroundProps");
    DescendShaft(14);
    EXPECT_TRUE(props.IsActive());
    // Opens the floor of the shaft, and the fall takes the player past the depth where the yard is
    // switched off.
    _game->Carve({0, -15, 0}, 2);
    _game->Wait(1);
    EXPECT_FALSE(props.IsActive());
    for (const bool isNear : {true, false}) {
        events::Portal::OnChangeCloseUpStatus.Raise(isNear);
        _game->Tick();
        EXPECT_EQ(props.IsActive(), isNear);
    }
    // Brings the player back to the surface, and the yard must return without any portal.
    events::PauseUI::OnPlayerStuck.Raise();
    _game->Tick();
    EXPECT_TRUE(props.IsActive());
    EXPECT_NEAR(Feet().y, 0, 0.02f);
}

TEST_F(StartUpTest, AWindowFadesInWhileTheGameIsPaused) {
    Start();
    auto& canvas = World::Get().Scene().Add<ui::Canvas>(50);
    canvas.SetPresent(false);
    auto& window = canvas.Attach<Window>();
    canvas.Wake();
    // With the time scale at 0, the fade can only finish if it runs on real time.
    Time::SetScale(0);
    window.Show();
    _game->Wait(0.4);
    EXPECT_EQ(std::pair(canvas.Alpha(), canvas.IsInteractable()), std::pair(1.0f, true));
    window.Hide();
    // Taps are refused at once, before the fade out has run.
    EXPECT_FALSE(canvas.IsInteractable());
}
