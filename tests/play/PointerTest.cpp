/*
 * Checks the markers that lead the player to a place, first as plain arithmetic and then in the
 * running game. Pointer::Place() is fed clip-space points directly, so its test needs no game; the
 * others raise events or play tutorial steps and look for the widgets on the screen. For the
 * stamina events, false calls for a pointer and true takes it away. The number after # tells apart
 * pointers shown together.
 */
#include "drive/TutorialWalkthrough.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Tools.h"
#include "game/shell/pointers/Pointer.h"
#include "support/PlayTest.h"

namespace {

class PointerTest : public PlayTest {
protected:
    static std::string Distance() { return TextOf("Pointer._pointerDistanceText"); }
};

}  // namespace

TEST(PointerPlaceTest, APointerSitsOnItsPlaceOrAtTheFramesEdgeWithTheArrowTowardsIt) {
    // Position is measured from the screen's centre, but Frame from its corner. In view, clip 0.5
    // and 0.2 give 0.5 * 960 = 480 and 0.2 * 540 = 108. At the top the icon stays 123 units inside
    // the frame: 1080 - 540 - 123 = 417, or 237 when a bar lowers the top to 900. A frame too
    // small for the icon puts it at the frame's middle: (950, 530) less (960, 540) is (-10, -10).
    struct Case {
        const char* Where;
        Vec4 Clip;
        Vec2 Position;
        std::optional<float> Angle;
        // What the controls leave free.
        ui::Rect Frame{Vec2(0), {1920, 1080}};
    };
    // On a screen of 1920 by 1080 units, with an icon 82 units across from its centre.
    const Case cases[] = {
        {"in view", {0.5f, 0.2f, 0.5f, 1}, {480, 108}, std::nullopt},
        {"to the right", {2, 0, 0.5f, 1}, {861.6f, 0}, 270},
        {"above", {0, 2, 0.5f, 1}, {0, 417}, 360},
        // At the bottom it keeps its distance, written below it, on the screen.
        {"below on the left", {-2, -2, 0.5f, 1}, {-861.6f, -425.8f}, 66.34f},
        {"behind on the right, a little above", {0.2f, 0.1f, 0.5f, -1}, {-861.6f, 270}, 105},
        {"at the feet, a little behind", {0, -2, 0.5f, -0.01f}, {0, -425.8f}, 180},
        {"above, below a bar", {0, 2, 0.5f, 1}, {0, 237}, 360, {Vec2(0), {1920, 900}}},
        {"below on the left, beside a stick",
         {-2, -2, 0.5f, 1},
         {-461.6f, -75.8f},
         70.54f,
         {{400, 350}, {1500, 1000}}},
        {"in view, but over a control",
         {0.9f, 0, 0.5f, 1},
         {441.6f, 0},
         270,
         {{400, 0}, {1500, 1080}}},
        {"in a frame too small for it",
         {2, 0, 0.5f, 1},
         {-10, -10},
         270,
         {{900, 500}, {1000, 560}}},
    };
    // Right is 270, above 360 and below 180. On the left edge the expected angle is 90 plus 30
    // times the height over the frame's middle, as a share of half the frame: 270 / 540 gives 105,
    // and -425.8 / 540 gives 66.34.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Where);
        const Pointer::Placement placement =
            Pointer::Place(test.Clip, {1920, 1080}, test.Frame, 82);
        EXPECT_NEAR(placement.Position.x, test.Position.x, 0.1f);
        EXPECT_NEAR(placement.Position.y, test.Position.y, 0.1f);
        EXPECT_EQ(placement.ArrowAngle.has_value(), test.Angle.has_value());
        // A missing angle has already failed the check above; this only keeps an empty optional
        // from being read.
        if (test.Angle && placement.ArrowAngle) {
            EXPECT_NEAR(*placement.ArrowAngle, *test.Angle, 0.1f);
        }
    }
}

TEST_F(PointerTest, EachKindShowsOnceWhileItsCauseLastsAndSaysHowFar) {
    Start(R"("RadarIsOpen": true)");
    EXPECT_FALSE(IsShown("Pointer._pointerIcon"));
    events::StaminaHandler::OnChangeStaminaStatus.Raise(false);
    events::StaminaHandler::OnChangeStaminaStatus.Raise(false);
    _game->Wait(0.5);
    EXPECT_TRUE(IsShown("Pointer._pointerIcon"));
    EXPECT_FALSE(IsShown("Pointer._pointerIcon#1"));
    EXPECT_THAT(Distance(), testing::MatchesRegex("[0-9]+[.][0-9] m"));
    // A minigame hides the pointer without ending its cause, so it returns at the exit with no new
    // stamina report.
    events::MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("Pointer._pointerIcon"));
    events::MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    _game->Wait(0.5);
    EXPECT_TRUE(IsShown("Pointer._pointerIcon"));
    events::StaminaHandler::OnChangeStaminaStatus.Raise(true);
    // There is no wait before this check: the pointer has to go while the event is being raised.
    EXPECT_FALSE(IsShown("Pointer._pointerIcon"));
}

// At the cross, a player who has walked onto it has to find it again to dig there.
TEST_F(PointerTest, TheTutorialMarksTheCrossUntilTheFirstDigThere) {
    Start(R"("Tutorial": {"CurrentState": 2})");
    _game->Wait(0.5);
    EXPECT_TRUE(IsShown("Pointer._pointerIcon"));
    walkthrough::Play(*_game, TutorialStates::GoToDigZone);
    _game->Wait(0.5);
    // Stops the test here if the walkthrough is at another step, since the next one is played from
    // this state.
    ASSERT_EQ(walkthrough::Step(), TutorialStates::StartDigging);
    EXPECT_TRUE(IsShown("Pointer._pointerIcon"));
    walkthrough::Play(*_game, TutorialStates::StartDigging);
    _game->Wait(0.5);
    EXPECT_NE(walkthrough::Step(), TutorialStates::StartDigging);
    EXPECT_FALSE(IsShown("Pointer._pointerIcon"));
}

// The drill and the radar are both charged at the battery station: the two pointers that lead
// there stand one over the other, and each says how far.
TEST_F(PointerTest, PointersToOnePlaceStandApart) {
    Start(R"("RadarIsOpen": true)");
    events::StaminaHandler::OnChangeDrillStaminaStatus.Raise(false);
    events::StaminaHandler::OnChangeRadarStaminaStatus.Raise(false);
    _game->Wait(0.5);
    const std::optional<ui::Widget> first = ui::FindWidget("Pointer._pointerIcon#0");
    const std::optional<ui::Widget> second = ui::FindWidget("Pointer._pointerIcon#1");
    ASSERT_TRUE(first && second);
    // The icons may not overlap, and their centres share one x to within a unit, so they can only
    // be apart in height.
    EXPECT_TRUE(first->Whole.Within(second->Whole).IsEmpty());
    EXPECT_NEAR(first->Whole.Center().x, second->Whole.Center().x, 1);
}
