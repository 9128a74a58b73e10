/*
 * Drives the player's controls by touch, stick and raised events, and measures the resulting turn,
 * speed, height or visible widgets. Fingers are told apart by the number given to Touch and Lift,
 * and a tick or a wait must follow a touch before its effect can be read.
 */
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/events/Tools.h"
#include "support/PlayTest.h"

namespace {

using Phase = ui::Screen::Phase;

class ControlsTest : public PlayTest {
protected:
    // Degrees that the view turns for a swipe across half the screen.
    float TurnOfSwipe() {
        const float before = ThePlayer().Character().Yaw();
        // Sixteen steps of 40 pixels carry the finger from 320 to 960, which is 640 pixels.
        _game->Touch(Phase::Down, 0, {320, 250});
        for (int step = 1; step <= 16; ++step) {
            _game->Tick();
            _game->Touch(Phase::Move, 0, {320 + step * 40, 250});
        }
        // A finger that rests turns nothing more.
        _game->Wait(0.5);
        _game->Lift(0);
        _game->Tick();
        // Wrapped because the yaw may pass the end of the circle: from 300 to 90 is -210, which
        // stands for a turn of 150.
        return WrapDegrees(ThePlayer().Character().Yaw() - before);
    }
};

}  // namespace

TEST_F(ControlsTest, ASwipeTurnsTheViewByTheSavedSensitivity) {
    Start();
    Heard rotations(events::FirstPersonCharacterLookInput::OnRotate);
    EXPECT_NEAR(TurnOfSwipe(), 150, 1);
    EXPECT_GT(rotations.Times, 0);
    Start(R"("Settings": {"SensivityLevel": 9})");
    // At level 9 the factor is 1.48, so 150 becomes 222 degrees.
    EXPECT_NEAR(TurnOfSwipe(), 150 * 1.48f, 1);
    // Nearly straight up; the pitch stops at -80, so negative values look upwards.
    _game->Look(Feet() + Vec3(0, 100, 0.1f));
    EXPECT_NEAR(ThePlayer().Character().CameraPitch(), -80, 0.2f);
}

TEST_F(ControlsTest, TheStickWalksAtFullSpeedUnlessBushesOrAPlantChangeIt) {
    for (const char* isDynamic : {"true", "false"}) {
        Start(std::string(R"("Settings": {"Joystick": )") + isDynamic + "}");
        Heard movements(events::FirstPersonCharacterInput::OnMovement);
        EXPECT_NEAR(WalkingSpeed(), 5, 0.05f);
        EXPECT_GT(movements.Times, 80);
    }
    events::SurfaceHandler::OnChangeBushes.Raise(true);
    EXPECT_NEAR(WalkingSpeed(), 2, 0.05f);
    events::SurfaceHandler::OnChangeBushes.Raise(false);
    events::PlantsHolder::OnUpdateConsumeTimer.Raise(PlantTypes::Pepper, 9999);
    // The end of another plant's effect must leave the pepper's speed as it is.
    events::PlantsHolder::OnEmptyConsumeTimer.Raise(PlantTypes::Carrot);
    EXPECT_NEAR(WalkingSpeed(), 8, 0.05f);
    events::PlantsHolder::OnEmptyConsumeTimer.Raise(PlantTypes::Pepper);
    EXPECT_NEAR(WalkingSpeed(), 5, 0.05f);
}

TEST_F(ControlsTest, TheJumpButtonRestsForASecond) {
    Start();
    _game->Tap("ControlUI._jumpButton");
    _game->Wait(0.5);
    EXPECT_GT(Feet().y, 1.3f);
    // Half a second in, the button still rests, and the tap throws; at 1.1 seconds it works again.
    EXPECT_THROW(_game->Tap("ControlUI._jumpButton"), DriveError);
    _game->Wait(0.6);
    EXPECT_NO_THROW(_game->Tap("ControlUI._jumpButton"));
}

TEST_F(ControlsTest, TheFenceAndTheStallsStopThePlayer) {
    Start();
    // Walk throws when the player cannot reach the target, so the exception is the proof of an
    // obstacle.
    EXPECT_THROW(_game->Walk({-50, 1.5f}), DriveError);
    EXPECT_GT(Feet().x, -30);
    _game->Place({4.4f, 0, 12});
    EXPECT_THROW(_game->Walk({4.4f, 15.6f}), DriveError);
}

TEST_F(ControlsTest, TheSticksComeBackAfterAStationEvenInTheTutorial) {
    Start();
    events::Tutorial::OnStartTutorial.Raise({});
    events::MiniGame::OnStartMiniGame.Raise(MiniGames::Sell);
    for (const char* widget : {"ControlUI._moveJoystick", "ControlUI._jumpButton",
                               "InteractionView", "StaminaPanel._filler"}) {
        EXPECT_FALSE(IsShown(widget)) << widget;
    }
    events::MiniGame::OnExitMiniGame.Raise(MiniGames::Sell);
    // Walking needs the stick, so arriving shows that it is back, while the tutorial still hides
    // the two buttons below.
    EXPECT_NO_THROW(_game->Walk({-8, 0}));
    EXPECT_FALSE(IsShown("ControlUI._jumpButton"));
    EXPECT_FALSE(IsShown("AutoDiggingButton._button"));
    events::Tutorial::OnFinishTutorial.Raise();
    EXPECT_TRUE(IsShown("ControlUI._jumpButton"));
    EXPECT_TRUE(IsShown("AutoDiggingButton._button"));
}

TEST_F(ControlsTest, ANearBlastShakesTheViewAndPushesWithoutLifting) {
    Start();
    const VirtualCamera& camera = *VirtualCamera::Latest();
    const auto shakeFrom = [&](float distance) {
        events::Bomb::OnExplode.Raise({Feet() + Axis::Up * distance, 1, 100}, {});
        _game->Wait(0.2);
        return camera.AmplitudeGain;
    };
    EXPECT_EQ(shakeFrom(10), 0);
    EXPECT_GT(shakeFrom(3), 1);
    _game->Wait(1);
    EXPECT_EQ(camera.AmplitudeGain, 0);
    // The push comes from far below and slightly behind, so its direction is mostly upwards, yet
    // the upward speed must be just 1.
    ThePlayer().Push(Feet() + Vec3(0, -10, -1), 30);
    EXPECT_EQ(ThePlayer().Character().Velocity().y, 1);
}

TEST_F(ControlsTest, ASwipeThatBeginsDuringADigTapStillTurnsTheView) {
    Start();
    const float before = ThePlayer().GetPose().Heading;
    _game->Touch(Phase::Down, 1, PixelOf("InteractionView"));
    _game->Touch(Phase::Down, 2, {700, 300});
    // The first finger leaves while the second is down, which must not end the second one's swipe.
    _game->Lift(1);
    for (int tick = 1; tick <= 20; ++tick) {
        _game->Touch(Phase::Move, 2, {700 + tick * 8, 300});
        _game->Tick();
    }
    _game->Wait(0.5);
    // The finger covers 160 pixels; at 150 degrees for 640 that makes 37.5, within the tolerance.
    EXPECT_NEAR(DeltaDegrees(before, ThePlayer().GetPose().Heading), 37, 2);
}
