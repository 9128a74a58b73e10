/*
 * Checks tweens, frame events, spline following and camera blending by spawning objects, letting
 * time pass with Tick and Wait, and comparing where things end up. Heard counts how often an event
 * was raised.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/animation/Tween.h"
#include "engine/render/CameraBrain.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"

using AnimationTest = EngineTest;

TEST_F(AnimationTest, PunchesOnTopOfEachOtherLeaveTheScaleAsItWas) {
    Host& host = Spawn();
    host.Owner().SetLocalScale(Vec3(2));
    // The presses come three ticks apart, so a punch that took the current scale as its base would
    // carry what is left of the one before into the final size.
    for (int press = 0; press < 5; ++press) {
        Tween::Punch(host, host.Owner(), 0.1f, 0.2f);
        Tick(3);
        EXPECT_GT(host.Owner().LocalScale().x, 2.05f);
    }
    Wait(0.3f);
    EXPECT_EQ(host.Owner().LocalScale(), Vec3(2));
}

TEST_F(AnimationTest, AKilledTweenCompletesOnlyWhenAskedTo) {
    Host& host = Spawn();
    int completions = 0;
    const auto move = [&] {
        Tween::Move(host, host.Owner(), {10, 0, 0}, 1).With(Ease::Linear).Then([&] {
            ++completions;
        });
    };
    move();
    Wait(0.5f);
    // Halfway through a linear move to x = 10 the object stays at 5 and Then is not called.
    // KillCompleted below jumps to 10 and does call it, which makes the one completion.
    Tween::Kill(host.Owner());
    Wait(1);
    EXPECT_NEAR(host.Owner().Position().x, 5, 0.01f);
    move();
    Tween::KillCompleted(host.Owner());
    EXPECT_EQ(host.Owner().Position().x, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, ATweenEndsWithItsTarget) {
    Object& target = Scene().AddChild("");
    // The tween runs on a host of its own that lives on, so only the target's end can stop it.
    const TaskHandle tween = Tween::Scale(Spawn(), target, Vec3(0), 1);
    target.Destroy();
    Tick(2);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(AnimationTest, FrameEventsComeAsOftenAsTheSpeedSays) {
    auto& animator = Spawn<Animator>("shovel");
    Heard bites(animator.OnFrameEvent);
    Wait(5);
    EXPECT_EQ(bites.Times, 0);
    animator.Set("Active", 1);
    Wait(20);
    const int atRest = std::exchange(bites.Times, 0);
    animator.Set("Speed", 2);
    Wait(20);
    EXPECT_GT(atRest, 20);
    EXPECT_NEAR(bites.Times, 2 * atRest, 3);
}

TEST_F(AnimationTest, AFollowerTakesTheSplinesLengthAtItsSpeed) {
    auto& follower = Spawn<SplineFollower>(SplineFollower::Towards::Start);
    // The points lie 1, 8 and 1 apart, so giving each segment equal time would fail here. From y =
    // -8 back to the start is 8 at speed 4, or 2 seconds: not there after 1.9, there by 2.9.
    follower.SetPath(Spline({{0, 0, 0}, {0, -1, 0}, {0, -9, 0}, {0, -10, 0}}));
    follower.SetFraction(follower.Path().Project({3, -8, 0}));
    EXPECT_THAT(follower.Owner().Position(), IsNear(Vec3(0, -8, 0), 0.01f));
    follower.Speed = 4;
    follower.IsFollowing = true;
    Heard end(follower.OnEndReached);
    Wait(1.9f);
    EXPECT_EQ(end.Times, 0);
    Wait(1);
    EXPECT_EQ(end.Times, 1);
}

TEST_F(AnimationTest, TheViewBlendsToAStationsCameraAndBack) {
    Spawn<VirtualCamera>();
    auto& camera = Spawn<Camera>();
    camera.Owner().Attach<CameraBrain>(camera);
    Tick();
    auto& station = Spawn<VirtualCamera>();
    station.Owner().SetPosition({4, 0, 0});
    Wait(station.BlendSeconds / 2);
    EXPECT_NEAR(camera.Owner().Position().x, 2, 0.1f);
    Wait(1);
    EXPECT_EQ(camera.Owner().Position().x, 4);
    station.SetEnabled(false);
    Wait(1);
    EXPECT_EQ(camera.Owner().Position().x, 0);
}
