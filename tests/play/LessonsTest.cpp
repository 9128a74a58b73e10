/*
 * Drives the game through its lesson windows: raises game events, descends the shaft or alters the
 * record, lets game time pass, then compares the window's text with the localized string of the
 * expected lesson. Lessons are closed by a tap on the window's button, and flags in the record
 * show which ones stay done. A wait of 0.3 stands between most raised events and the reading of
 * the text, to give the window time to come up.
 */
#include "game/events/Monetization.h"
#include "game/events/Shell.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "support/PlayTest.h"

namespace {

// The windows that explain a feature when it first comes up.
class LessonsTest : public PlayTest {
protected:
    static std::string Lesson() { return TextOf("TutorialWindow._tutorialText"); }

    // The button must refuse a tap while the window is fresh and take it after a wait of 1, so
    // call this soon after a lesson appears; on a window that has stood longer the first
    // expectation fails.
    void Confirm() {
        EXPECT_THROW(_game->Tap("TutorialWindow._gotItButton"), DriveError);
        _game->Wait(1);
        _game->Tap("TutorialWindow._gotItButton");
    }
};

}  // namespace

TEST_F(LessonsTest, AFullBackpackIsExplainedOnceAndTheAnswerIsKept) {
    Start();
    events::BackpackHandler::OnChangeBackpackStatus.Raise(true);
    EXPECT_FALSE(IsShown("TutorialWindow._tutorialText"));
    events::BackpackHandler::OnChangeBackpackStatus.Raise(false);
    _game->Wait(0.3);
    EXPECT_EQ(Lesson(), Localize("AboutBackpackOnTheGround"));
    Confirm();
    EXPECT_FALSE(IsShown("TutorialWindow._tutorialText"));
    EXPECT_TRUE(Record().FullBackpackTutorialCompleted);
    events::BackpackHandler::OnChangeBackpackStatus.Raise(false);
    _game->Wait(0.3);
    EXPECT_FALSE(IsShown("TutorialWindow._tutorialText"));
}

TEST_F(LessonsTest, OneLessonAtATimeAndEachThatCameMeanwhileFollowsInTurn) {
    Start();
    // Both are raised before any time passes, so the two lessons compete: the first raised is
    // shown and the second has to queue.
    events::RadarCollectable::OnCollectRadar.Raise();
    events::PortalBomb::OnShowPortalTutorial.Raise();
    _game->Wait(0.3);
    EXPECT_EQ(Lesson(), Localize("RadarTutorial"));
    EXPECT_FALSE(IsShown("TutorialWindow._tutorialText#1"));
    // The rope's lesson comes up on the way down, once, while the others wait their turn.
    DescendShaft(4);
    // A plain tap rather than Confirm: the descent has kept this window up long enough for its
    // button to work, and Confirm would expect a refusal.
    _game->Tap("TutorialWindow._gotItButton");
    _game->Wait(0.3);
    EXPECT_EQ(Lesson(), Localize("PortalBombTutorial"));
    Confirm();
    _game->Wait(0.3);
    EXPECT_EQ(Lesson(), Localize("GetOutTutorial"));
    Confirm();
    EXPECT_FALSE(IsShown("TutorialWindow._tutorialText"));
}

TEST_F(LessonsTest, TheRopeIsExplainedTwoMetresDownAndNotOnTheTurf) {
    Start();
    _game->Wait(1);
    EXPECT_FALSE(IsShown("TutorialWindow._tutorialText"));
    DescendShaft(4);
    EXPECT_EQ(Lesson(), Localize("GetOutTutorial"));
}

TEST_F(LessonsTest, NewGearTellsTheRefillStationsAndTheTripsWaitForHalfAnHour) {
    // Well short of half an hour, as the playtime goes on counting while the test plays.
    Start(R"("Analytics": {"Playtime": 1700}, "RadarIsOpen": true)");
    Heard drills{events::InventoryTutorialWindow::OnOpenFirstDrill};
    Heard hoovers{events::InventoryTutorialWindow::OnOpenFirstHoover};
    events::IAP::OnBuyTools.Raise(false);
    EXPECT_EQ(drills.Times + hoovers.Times, 0);
    events::IAP::OnBuyTools.Raise(true);
    _game->Wait(0.3);
    EXPECT_EQ(std::pair(drills.Times, hoovers.Times), std::pair(1, 1));
    EXPECT_EQ(Lesson(), Localize("InventoryTutorial"));
    Confirm();
    EXPECT_TRUE(Record().InventoryTutorialCompleted);

    Record().Resources.AddCurrency(5, ResourceTypes::Money);
    _game->Wait(0.3);
    EXPECT_FALSE(IsShown("TutorialWindow._tutorialText"));
    Record().Analytics.Playtime = 1800;
    // Past the mark the kind of currency still matters: HardCurrency at 1800 leaves the window
    // closed, as Money did at about 1700, and only Money at 1800 opens it.
    Record().Resources.AddCurrency(5, ResourceTypes::HardCurrency);
    _game->Wait(0.3);
    EXPECT_FALSE(IsShown("TutorialWindow._tutorialText"));
    Record().Resources.AddCurrency(5, ResourceTypes::Money);
    _game->Wait(0.3);
    EXPECT_EQ(Lesson(), Localize("LocationTutorial"));
    // Then a pointer to the trips signpost; with the radar owned, its gift box is not pointed to.
    EXPECT_FALSE(IsShown("Pointer._pointerIcon"));
    Confirm();
    _game->Wait(0.5);
    EXPECT_TRUE(IsShown("Pointer._pointerIcon"));
}
