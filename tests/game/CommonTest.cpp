/*
 * Checks the shared helpers: price rounding, the text of times and numbers, arcs and turns, and
 * the routines that change a value over several frames. The helpers are plain calls with tables of
 * results. The routines need the fixture: a host runs them, Tick or Wait moves time on, and the
 * test then reads the object, canvas or panel they act on. Several tests look halfway through a
 * routine, where a wrong start value, direction or clock shows, which the end value alone would
 * hide.
 */
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "game/common/Extensions.h"
#include "game/common/GlobalFunctions.h"
#include "game/common/MathParabola.h"
#include "game/common/routines/Delays.h"
#include "game/common/routines/Fading.h"
#include "game/common/routines/Movement.h"
#include "game/common/routines/Scaling.h"
#include "game/common/routines/Values.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"

using namespace GlobalFunctions;
using namespace ZDRLibrary;

namespace {

// The members are set up in the order they are declared, and the panel is put on the canvas, so
// the canvas has to come first.
class RoutinesTest : public EngineTest {
protected:
    Host& _host = Spawn();
    Object& _object = Scene().AddChild("");
    ui::Canvas& _canvas = Scene().Add<ui::Canvas>(0);
    ui::Panel& _panel = _canvas.Put<ui::Panel>("", {}, ui::PanelStyle());
};

}  // namespace

TEST(GlobalFunctions, PricesRoundUpToTheirSteps) {
    const std::tuple<int (*)(float), float, int> cases[] = {
        {GetRoundedPrice5Minus1, 125, 124},  {GetRoundedPrice5Minus1, 126, 129},
        {GetRoundedPrice5Minus1, 0, 4},      {GetRoundedPrice100, 101, 200},
        {GetRoundedPrice, 100, 90},          {GetRoundedPrice, 101, 190},
        {GetRoundedPrice50, 10, 50},         {GetRoundedPrice50, 51, 99},
        {GetRoundedPrice10, 41, 50},         {GetRoundedPrice10Minus10, 61, 60},
        {GetRoundedPrice1, 2.5f, 2},         {GetRoundedPrice1, 3.5f, 4},
        {GetRoundedPrice100, 1e20f, INT_MAX}};
    for (const auto& [round, price, rounded] : cases) {
        EXPECT_EQ(round(price), rounded) << price;
    }
}

TEST(GlobalFunctions, TimesVersionsAndLargeNumbersReadAsExpected) {
    // Without an hours field the minutes run on past 59: 3725 s is 62 minutes and 5 seconds.
    // Negative times read as zero.
    EXPECT_EQ(GetFormattedTimeStringMMSS(3725), "62:05");
    EXPECT_EQ(GetFormattedTimeStringMMSS(-3), "00:00");
    EXPECT_EQ(GetFormattedTimeStringHHMMSS(3725), "01:02:05");
    // The parts are compared as numbers: 2 is less than 10, although as text "1.2" would sort
    // after "1.10".
    EXPECT_TRUE(IsVersionAOldernThanVersionB("1.2", "1.10"));
    EXPECT_TRUE(IsVersionAOldernThanVersionB("", ""));
    EXPECT_FALSE(IsVersionAOldernThanVersionB("1.2.0", "1.2"));
    EXPECT_FALSE(IsVersionAOldernThanVersionB("1", ""));
    // Numbers up to 1000 are written out in full; from there on they are divided down to one
    // decimal with a letter.
    const std::pair<float, const char*> numbers[] = {
        {1000, "1000"}, {1001, "1.0K"}, {25000, "25.0K"}, {3.2e6f, "3.2M"}, {2e18f, "2.0"}};
    for (const auto& [number, text] : numbers) {
        EXPECT_EQ(NumberToExponent(number), text);
    }
}

TEST(Helpers, ArcsTurnsAndSetUps) {
    // Halfway along, the arc is at its full height of 2 above the line between the ends.
    EXPECT_THAT(MathParabola::Parabola(Vec3(0), Vec3(4, 0, 0), 2, 0.5f),
                IsNear(Vec3(2, 2, 0), 1e-5f));
    // The progress is not held at 1. At 1.05 the arc's height is 4 x 1.05 x (1 - 1.05) = -0.21, so
    // a thing that overshoots goes on falling below the end point.
    EXPECT_NEAR(MathParabola::Parabola(Vec2(0), Vec2(4, 0), 1, 1.05f).y, -0.21f, 1e-5f);
    // The offset from the pivot is (1, 0, 0); a quarter turn about the vertical axis makes it (0,
    // 0, -1), and the pivot is then added back.
    EXPECT_THAT(RotatePointAroundPoint({2, 0, 0}, {1, 0, 0}, 90), IsNear(Vec3(1, 0, -1), 1e-5f));
    Object object;
    Extensions::With(object, [](Object& subject) { subject.Name += "a"; });
    // The last argument is a condition. It answers false, so the action is skipped and the name
    // stays "a".
    Extensions::With(
        object, [](Object& subject) { subject.Name += "b"; }, [] { return false; });
    EXPECT_EQ(object.Name, "a");
    EXPECT_EQ(Extensions::With(std::string("a"), [](std::string& text) { text += "b"; }), "ab");
    EXPECT_EQ(Extensions::With(1, [](int& number) { ++number; }), 1);
}

// The peak is 1.1 times the scale the pop rests on. PopScaleFromZero rests on the scale it finds,
// or on 1 when that is zero: a start of 3 gives 3.3 and then 3, even with a duration of 0. In the
// second case the peak of 1.1 is below the start of 2, so the old scale must be gone by the first
// sample.
TEST_F(RoutinesTest, PopsPeakAndEndOnTheirRestScale) {
    struct Case {
        Routine (*Pop)(Object&);
        float Start;
        float Peak;
        float End;
    };
    const Case cases[] = {{[](Object& o) { return PopScale(o, 0.4f, false); }, 2, 2.2f, 2},
                          {[](Object& o) { return PopScale(o, 0.4f, true); }, 2, 1.1f, 1},
                          {[](Object& o) { return PopScaleToZero(o, 0.4f); }, 2, 2.2f, 0},
                          {[](Object& o) { return PopScaleFromZero(o, 0.4f); }, 0, 1.1f, 1},
                          {[](Object& o) { return PopScaleFromZero(o, 0); }, 3, 3.3f, 3}};
    for (const auto& [pop, start, peak, end] : cases) {
        _object.SetLocalScale(Vec3(start));
        float largest = 0;
        // The scale is read before each Tick, and only while the routine runs. The peak is
        // compared to float precision, so the routine has to stand at its peak on a frame and not
        // merely pass near it.
        for (const TaskHandle running = _host.Run(pop(_object)); running.IsRunning(); Tick()) {
            largest = std::max(largest, _object.LocalScale().x);
        }
        EXPECT_FLOAT_EQ(largest, peak);
        EXPECT_EQ(_object.LocalScale(), Vec3(end));
    }
}

// The fade reaches its end during a second of waiting at time scale 0, so it counts real time; the
// move counts game time and stays at 0. It must not end either: once the scale is 1 again, a
// quarter second of its half second brings it to 1.5 of 3.
TEST_F(RoutinesTest, OnlyTheGroupFadeRunsWhileTheGameIsPaused) {
    Time::SetScale(0);
    Tick();
    _host.Run(DOFade(_canvas, 0.25f, 0.5f));
    _host.Run(DOLocalMove(_object, {3, 0, 0}, 0.5f));
    Wait(1);
    EXPECT_EQ(_canvas.Alpha(), 0.25f);
    EXPECT_EQ(_object.LocalPosition().x, 0);
    Time::SetScale(1);
    Wait(0.25f);
    EXPECT_NEAR(_object.LocalPosition().x, 1.5f, 0.01f);
}

TEST_F(RoutinesTest, ADelayedOneStartsFromTheValueAtTheEndOfItsWait) {
    _host.Run(ChangeImageAlphaDelay(_panel, 0, 1, 1));
    // Set after the routine was started but before its delay of 1 s is over. Half a second into
    // the change, 0.5 on its way to 0 is at 0.25, which holds only if the start value is read
    // after the delay.
    _panel.SetAlpha(0.5f);
    Wait(1.5f);
    EXPECT_NEAR(_panel.Alpha(), 0.25f, 0.01f);
}

TEST_F(RoutinesTest, TheyEndQuietlyWhenTheirTargetGoes) {
    auto& light = _object.Attach<PointLight>();
    // The long ones last 5 s, so after a wait of 1 s they can only have ended because their target
    // went. The wait also outlasts the 0.5 s delays, so the delayed ones wake up with the target
    // already gone.
    const TaskHandle routines[] = {_host.Run(LocalLinearMovement(_object, Vec3(1), 5)),
                                   _host.Run(Deactivate(_object, 0.5f)),
                                   _host.Run(RotateEulerDelay(_object, Vec3(1), 5, 0.5f)),
                                   _host.Run(PopScaleFromZero(_object, 5)),
                                   _host.Run(ChangeLightIntensity(light, 0, 5)),
                                   _host.Run(HideDetailWithDelay(_object, 1, 5, 0.5f))};
    _object.Destroy();
    Wait(1);
    for (const TaskHandle& routine : routines) {
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(RoutinesTest, ADelayedCallThatIsDroppedSaysSoOnce) {
    std::vector<std::string> lines;
    // The subscription is kept in a variable so that it lasts for the whole test. The vector it
    // writes to is declared before it and therefore outlives it.
    const Subscription log =
        Log::OnLine.Subscribe([&](Log::Level, const std::string& line) { lines.push_back(line); });
    int calls = 0;
    _host.Run(DelayedCall([&] { ++calls; }, 0.1f));
    // Stopped before its delay is over, so its action never runs and the one line it logs carries
    // the name it was given. The plain DelayedCall above runs to its end and logs nothing.
    _host.Run(BehaviourExtensions::DoAfterSeconds([&] { ++calls; }, 0.1f, "Shop")).Stop();
    Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(lines, testing::ElementsAre("Shop action cant start"));
}

TEST_F(RoutinesTest, TurnsGoTheShortWayAndSlowMotionRestoresTime) {
    // From 350 to 30 the short way is 40 degrees up through 0, so halfway is 370, which is 10. The
    // long way round would be at 190 by then.
    _object.SetEuler({0, 350, 0});
    _host.Run(RotateEuler(_object, {0, 30, 0}, 1));
    Wait(0.5f);
    EXPECT_NEAR(_object.Euler().y, 10, 1);
    _host.Run(SlowMotion(1, 0.2f));
    Wait(1);
    // After the slow stretch both the time scale and the physics step must be back, since slow
    // motion may change the step as well and a changed one would stay behind.
    EXPECT_LE(Time::Scale(), 0.2f);
    Wait(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::PhysicsStep(), 0.02f);
}

// The routines are templates that need only a member of the right name, so one local type can
// serve them all. Each drives a different field, which lets them run side by side without
// disturbing one another.
TEST_F(RoutinesTest, TheTemplatesWorkOnAnythingWithTheirField) {
    struct Thing : Referable {
        float Speed = 0;
        float Radius = 0;
        float OrthographicSize = 0;
        float FieldOfView = 0;
        float BlendShapeWeight = 0;
        Vec3 Size{2};
        TextStyle Style;
    } thing;
    _host.Run(SmoothNavAgentSpeed(thing, 1, 1));
    _host.Run(ChangeNavMeshObstacleRadius(thing, 1, 1));
    _host.Run(SmoothCameraOrthoSize(thing, 1, 1));
    _host.Run(SmoothCameraFOWDelay(thing, 1, 1, 0));
    _host.Run(ChangeBlendshape(thing, 0, 1, 1, 0));
    _host.Run(ScaleNavMeshObstacleSize(thing, 2));
    _host.Run(AlphaToValueTextMesh(thing, 0, 1));
    Wait(0.5f);
    // Halfway through, every field should read 0.5, including Size, which starts from 2 and not
    // from 0. The tolerance leaves room for time that moves in whole frames.
    for (const float value : {thing.Speed, thing.Radius, thing.OrthographicSize, thing.FieldOfView,
                              thing.BlendShapeWeight, thing.Size.x, thing.Style.Tint.A}) {
        EXPECT_NEAR(value, 0.5f, 0.03f);
    }
}
