/*
 * Pins down how objects, components, routines, scene loads and pools behave over time. The tests
 * change the scene, advance it with Tick or Wait, and compare logs, counters or references with
 * what should have happened by then. Many of them turn on what takes effect at once and what waits
 * for the next tick, so the order of calls matters in them.
 */
#include "engine/scene/Pool.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"

namespace {

using SceneTest = EngineTest;

class Witness final : public Component {
public:
    Witness(std::string& log, Event<>& event) : _log(log), _event(event) {}

private:
    void Awake() override { _log += "awake "; }
    void Start() override { _log += "start "; }
    void Update() override { _log += "update "; }
    void LateUpdate() override { _log += "late "; }
    void OnDisable() override { _log += "disable "; }
    void OnDestroy() override { _log += "destroy "; }

    void OnEnable() override {
        _log += "enable ";
        // Listens anew each time it is enabled. Had disabling left the earlier subscription in
        // place, the log would show "heard " twice after the object is switched back on.
        Listen(_event, [this] { _log += "heard "; });
    }

    std::string& _log;
    Event<>& _event;
};

Routine Count(int& counter, float interval) {
    while (true) {
        // Counts before it waits, so a routine has taken one step as soon as it is run. The
        // counter is held by reference and must outlive the routine.
        ++counter;
        co_await Seconds(interval);
    }
}

}  // namespace

TEST_F(SceneTest, AComponentLivesThroughItsHooksInOrder) {
    std::string log;
    Event<> event;
    Object& parent = Scene().AddChild("");
    const Ref<Witness> witness = parent.AddChild("").Attach<Witness>(log, event);
    Tick();
    parent.SetActive(false);
    event.Raise();
    Tick();
    parent.SetActive(true);
    event.Raise();
    parent.Destroy();
    event.Raise();
    // Destroy silences the component at once, as the unheard third event shows, but the object
    // itself lasts until the next tick.
    EXPECT_TRUE(witness);
    Tick();
    EXPECT_FALSE(witness);
    EXPECT_EQ(log, "awake enable start update late disable enable heard disable destroy ");
}

TEST_F(SceneTest, ChildrenMoveWithTheirParentAndKeepTheirPlaceWhenAdopted) {
    Object& parent = Scene().AddChild("", {1, 0, 0});
    Object& child = parent.AddChild("", {0, 0, 2});
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 0, 2), 1e-5f));
    parent.SetEuler({0, 90, 0});
    // A turn of 90 degrees swings the child's offset from 2 along z to 2 along x, so it lands at 1
    // + 2 = 3.
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0), 1e-5f));
    child.SetParent(Scene());
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(3, 0, 0), 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right, 1e-5f));
}

TEST_F(SceneTest, GameTimeStandsStillWhileRealTimeRuns) {
    Host& host = Spawn();
    int steps = 0;
    std::string calls;
    host.Run(Count(steps, 0.5f));
    host.After(1, [&] { calls += "game "; });
    host.AfterReal(1, [&] { calls += "real "; });
    Time::SetScale(0);
    Wait(2);
    EXPECT_EQ(steps, 1);
    Time::SetScale(1);
    // A second has 60 ticks, so after 59 the game call is still one tick away. The frozen two
    // seconds count for nothing here, and the routine steps at 0, 0.5 and 1 second, three times in
    // all.
    Tick(59);
    EXPECT_EQ(calls, "real ");
    Tick();
    EXPECT_EQ(calls, "real game ");
    EXPECT_EQ(steps, 3);
}

TEST_F(SceneTest, RoutinesEndWithDisablingAndDelayedCallsWithDestruction) {
    Host& disabled = Spawn();
    Host& destroyed = Spawn();
    int steps = 0;
    int calls = 0;
    disabled.Run(Count(steps, 0));
    disabled.After(0.1f, [&] { calls += 1; });
    // Adding 10 here and 1 above lets the one total tell which of the calls ran.
    destroyed.After(0, [&] { calls += 10; });
    disabled.SetEnabled(false);
    destroyed.Owner().Destroy();
    Wait(1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, ALoadedSceneWaitsToBeAllowedAndSparesWhatIsPersistent) {
    const Ref<Object> passing = Scene().AddChild("");
    const Ref<Object> staying = World::Get().Persistent().AddChild("");
    World::Get().DefineScene("Next", [](Object& root) { root.AddChild("Built"); });
    SceneLoad& load = World::Get().LoadScene("Next");
    Wait(1);
    EXPECT_TRUE(passing);
    load.AllowActivation();
    Tick();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(staying);
    EXPECT_TRUE(Scene().FindNamed("Built"));
}

TEST_F(SceneTest, APooledObjectIsReusedAndAnOldPlanDoesNotTakeItBack) {
    int built = 0;
    const auto take = [&]() -> Object& {
        // The address of the counter serves as the key, and the builder runs when the pool has no
        // free object to hand out.
        return Pool::OfScene().Take(&built, [&](Object&) { ++built; });
    };
    Object& first = take();
    Pool::OfScene().ReturnAfter(first, 1);
    Pool::OfScene().Return(first);
    EXPECT_EQ(&take(), &first);
    // This passes the moment planned by ReturnAfter. The object has been returned and taken again
    // since, so the old plan must leave it with its new holder.
    Wait(2);
    EXPECT_TRUE(first.IsActive());
    EXPECT_NE(&take(), &first);
    EXPECT_EQ(built, 2);
}
