/*
 * Digs holes, moves the player through them and checks the rope that is laid behind, the button
 * that offers a ride up and the ride itself. Rope points are counted in the stored record, while
 * rides are counted by an event listener that lives as long as the test. Most tests go down a
 * shaft first, because the button is not offered near the surface.
 */
#include "engine/render/Light.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Tools.h"
#include "support/PlayTest.h"

namespace {

class RopeTest : public PlayTest {
protected:
    // Saves first, so the count read back from storage is that of this moment and not of some
    // earlier save.
    static size_t SavedPoints() {
        SaveSystem::Save(false);
        return Stored().Ropes.GetSceneRope(SceneNames::Game).size();
    }

    // A point on the rope at the given height; the sideways offsets are fixed, so it suits holes
    // dug around the origin.
    static Vec3 RopeInShaft(float height) { return {-0.14f, height, 0.35f}; }

    Heard _rides{events::RopeMiniGame::OnStartRope};
};

}  // namespace

TEST_F(RopeTest, APointIsAddedForEachLongEnoughMoveBelowTheLine) {
    Start();
    // The brush's centre less its size gives the floor: 8 - 8.7 = -0.7, where no rope is due yet.
    // The larger brush below gives 8 - 9 = -1, which is deep enough.
    TheTerrain().Edit({.Center = {0, 8, 0}, .Size = 8.7f, .Shape = BrushType::RoundedCube});
    _game->Place({-3, -0.7f, 0});
    _game->Wait(1);
    EXPECT_FALSE(IsShown("ExitRopeButton._button"));
    TheTerrain().Edit({.Center = {0, 8, 0}, .Size = 9, .Shape = BrushType::RoundedCube});
    // The first stop lays a point at -3. The move to 1.9 is 4.9 long and adds none; 2.1 is 5.1
    // from that point and adds the second.
    for (const auto& [x, points] :
         {std::pair(-3.0f, 1u), std::pair(1.9f, 1u), std::pair(2.1f, 2u)}) {
        _game->Place({x, -1, 0});
        _game->Wait(1);
        EXPECT_EQ(SavedPoints(), points) << x;
    }
    EXPECT_TRUE(IsShown("ExitRopeButton._button"));
}

TEST_F(RopeTest, ASecondTapStartsNoSecondRideAndLettingGoStopsOnTheWay) {
    Start();
    DescendShaft(40);
    const float dimmed = SunLight::Latest()->Intensity;
    _game->Tap("ExitRopeButton._button");
    // Raises the click itself, as a second tap would, whether or not the button can still be
    // reached. The ride counter at the end must still be 1.
    events::ExitRopeButton::OnExitRopeButtonClicked.Raise();
    EXPECT_THROW(_game->Tap("RopeMiniGameUI._exitButton"), DriveError);
    _game->Wait(1);
    EXPECT_GT(SunLight::Latest()->Intensity, dimmed + 0.05f);
    _game->Tap("RopeMiniGameUI._exitButton");
    // Letting go after a second stops the ride between -30 and -20, well short of the top.
    EXPECT_NEAR(Feet().y, -25, 5);
    _game->Wait(4);
    EXPECT_EQ(std::pair(_rides.Times, Stored().Analytics.UseRope), std::pair(1, 1));
    EXPECT_TRUE(IsShown("ExitRopeButton._button"));
    EXPECT_TRUE(IsShown("ControlUI._moveJoystick"));
}

TEST_F(RopeTest, TheRopeCanBeTakenByLookingAtIt) {
    Start();
    DescendShaft(8);
    _game->Look(Feet() + Axis::Down);
    _game->Wait(0.5);
    EXPECT_EQ(CurrentInteraction(), InteractionTypes::Dig);
    // The side pocket reaches down to -2.5 - 2 = -4.5, so the player stands just above its bottom
    // with an open view of the rope.
    _game->Carve({0, -2.5f, -2}, 2);
    _game->Place({0, -4.4f, -2});
    _game->Wait(1);
    _game->Look(RopeInShaft(-3.5f));
    _game->Wait(0.5);
    ASSERT_EQ(CurrentInteraction(), InteractionTypes::Rope);
    _game->Tap("InteractionView");
    EXPECT_EQ(_rides.Times, 1);
}

TEST_F(RopeTest, TheRopeCannotBeTakenThroughTheGround) {
    Start();
    DescendShaft(8);
    // This pocket ends at z = -4 + 1.5 = -2.5, which leaves ground between the player and the
    // shaft, so the look lands on earth.
    _game->Carve({0, -4, -4}, 1.5f);
    _game->Place({0, -5.4f, -3.6f});
    _game->Wait(1);
    _game->Look(RopeInShaft(-3.5f));
    _game->Wait(0.5);
    EXPECT_EQ(CurrentInteraction(), InteractionTypes::Dig);
}

TEST_F(RopeTest, TheRideFromACrookedHoleKeepsToTheOpen) {
    Start();
    const Vec3 corners[] = {{0, 0, 0}, {0, -4, 0}, {4.7f, -4, 0}, {4.7f, -8, 0}, {4.7f, -8, -4}};
    for (size_t leg = 1; leg < std::size(corners); ++leg) {
        // The longest leg is 4.7, so the holes lie at most 0.235 apart and merge into one passage.
        for (float along = 0; along <= 1; along += 0.05f) {
            _game->Carve(Lerp(corners[leg - 1], corners[leg], along), 1);
        }
    }
    // Stopping at the corners in order lays the rope around the bends instead of straight through
    // the ground.
    for (const Vec3& corner : corners) {
        _game->Place(corner + Axis::Down * 0.9f);
        _game->Wait(0.4);
    }
    _game->Tap("ExitRopeButton._button");
    for (int tick = 0; tick < 6 * Time::TicksPerSecond; ++tick) {
        _game->Tick();
        const Vec3 eye = World::Get().Scene().FindNamed("MainCamera")->Position();
        // Checked at every tick, since a brief dip of the camera into a wall would not show at the
        // end of the ride.
        ASSERT_GT(TheTerrain().Field().DistanceAt(eye), 0.15f) << "at tick " << tick;
    }
    EXPECT_GT(Feet().y, -0.1f);
}

TEST_F(RopeTest, TheButtonStaysAwayAfterARideToTheTop) {
    Start();
    DescendShaft(5);
    Heard finishes{events::RopeMiniGame::OnFinishRope};
    _game->Tap("ExitRopeButton._button");
    // The limit of 600 ticks ends the wait when the ride does not finish, and the assertion after
    // it then fails.
    for (int tick = 0; tick < 600 && finishes.Times == 0; ++tick) {
        _game->Tick();
    }
    ASSERT_EQ(finishes.Times, 1);
    for (int tick = 0; tick < 30; ++tick) {
        ASSERT_FALSE(IsShown("ExitRopeButton._button"));
        _game->Tick();
    }
}

TEST_F(RopeTest, TheButtonComesBackAfterAStationBelowGround) {
    Start();
    DescendShaft(5);
    events::MiniGame::OnStartMiniGame.Raise(MiniGames::Safe);
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("ExitRopeButton._button"));
    events::MiniGame::OnExitMiniGame.Raise(MiniGames::Safe);
    _game->Wait(0.5);
    EXPECT_TRUE(IsShown("ExitRopeButton._button"));
}

TEST_F(RopeTest, TheRopeWaitsBelowDuringAPortalTripEvenAcrossARestart) {
    Start();
    DescendShaft(20);
    const Vec3 bottom = Feet();
    const size_t points = SavedPoints();
    // The trip is marked in the record and announced before the player is put above ground. The
    // record carries the mark over the restart, so the rope must still have the same number of
    // points on the return.
    Record().Portal = {.IsOpen = true, .Step = UsingPortalPipelineSteps::EnterGround};
    events::PortalTeleport::OnUsePortalTeleport.Raise(PortalTypes::Underground);
    _game->Place({-12, 0, 0});
    _game->Wait(1);
    EXPECT_FALSE(IsShown("ExitRopeButton._button"));
    Restart();
    _game->Place(bottom);
    _game->Wait(1);
    EXPECT_EQ(SavedPoints(), points);
}
