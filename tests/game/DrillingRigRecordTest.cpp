/*
 * Checks the rules of the drilling rigs: what a repair stage costs and how long it takes, how the
 * saved timers run, and how a path point is kept inside the plot. The settings work out price and
 * time from the location, the number of runs and the stage. The record holds one rig per location
 * and moves its timers in two ways, by steps during play and by one catch-up on load. The catch-up
 * depends on the save stamps, so the tests set these relative to a single reading of the clock.
 */
#include "game/places/rig/DrillingRigPathCreator.h"
#include "game/places/rig/DrillingRigSettings.h"
#include "game/player/Yard.h"
#include "game/records/DrillingRigSaveData.h"
#include "support/EngineTest.h"

namespace {

using DrillingRigRecordTest = EngineTest;

PriceData Money(int amount) {
    return {PriceType::GameCurrency, ResourceTypes::Money, amount};
}

DrillingRigSaveData Repairing(int done, int needed, DateTime saved) {
    DrillingRigSaveData rig;
    rig.State = DrillingRigStates::RepairIsActive;
    rig.RepairTimer = done;
    rig.TargetTimer = needed;
    rig.LastSaveTime = saved;
    return rig;
}

}  // namespace

TEST(DrillingRigSettingsTest, StagesCostAndTakeMoreWithEachRunAndEachLocation) {
    // A price is multiplied by 1 + runs x 0.5 and by 1 + location x 1, where Game03 counts as
    // location 2. So 301 with one run in Game is 451.5, giving 452, and 5 with one run in Game03
    // is 5 x 1.5 x 3 = 22.5, giving 22. Times are rounded in minutes before they become seconds:
    // 10 x 1.25 = 12.5 goes to 12 minutes, which is 720 s and not 750.
    const DrillingRigSettingsSO settings{.PricePathNumberCoefficient = 0.5f,
                                         .PriceSceneNumberCoefficient = 1,
                                         .RepairPrices = {Money(150), Money(301), Money(5)},
                                         .RepairPathNumberCoefficient = 0.25f,
                                         .RepairSceneNumberCoefficient = 0.5f,
                                         .RepairMinutes = {1, 10, 30}};
    const struct {
        SceneNames Scene;
        int Runs;
        int Level;
        int Price;
        int Seconds;
    } cases[] = {
        {SceneNames::Game, 0, 0, 150, 60},
        {SceneNames::Game, 1, 1, 452, 720},
        // 2 x 30 minutes x 1.25 = 75 minutes; halves go to the even neighbour.
        {SceneNames::Game03, 1, 2, 22, 4500},
        // Past the authored stages, the last one holds.
        {SceneNames::Game, 0, 7, 5, 1800},
        {SceneNames::Game, 0, -2, 150, 60},
    };
    for (const auto& [scene, runs, level, price, seconds] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(settings.GetRepairPrice(scene, runs, level).Price, price);
        EXPECT_EQ(settings.GetRepairTimeInSeconds(scene, runs, level), seconds);
    }
    // Three prices mean three stages, numbered from 0, so after stage 2 none is left.
    EXPECT_TRUE(settings.IsNeedMoreRepair(2));
    EXPECT_FALSE(settings.IsNeedMoreRepair(3));
}

TEST_F(DrillingRigRecordTest, ANewRecordHasEveryRigBrokenAndStill) {
    const DrillingRigSceneSaveData rigs;
    // An assertion, as the loop below would pass without checking anything if the record were
    // empty.
    ASSERT_EQ(rigs.SceneRigs.size(), 7u);
    for (const auto& [scene, rig] : rigs.SceneRigs) {
        EXPECT_EQ(std::tuple(rig.State, rig.RepairTimer, rig.TargetTimer, rig.PathPoints.size(),
                             rig.Pos.ToVector3()),
                  std::tuple(DrillingRigStates::WaitingForRepair, 0, 0, 0u, Vec3(0)));
    }
}

TEST_F(DrillingRigRecordTest, OnlyRepairsRunAndNoneRunsPastItsStage) {
    DrillingRigSceneSaveData rigs;
    // One case for each rule: 10 + 20 is a plain step to 30, 3590 + 20 would pass the target and
    // is held at 3600, and the third rig has a timer and a target but is still waiting for its
    // repair, so it keeps its 5.
    rigs.UpdateSaveData(SceneNames::Game, Repairing(10, 60, Calendar::Now()));
    rigs.UpdateSaveData(SceneNames::Game02, Repairing(3590, 3600, Calendar::Now()));
    rigs.GetSaveData(SceneNames::Game03).RepairTimer = 5;
    rigs.GetSaveData(SceneNames::Game03).TargetTimer = 60;
    rigs.IncreaseTimers(20);
    EXPECT_EQ(rigs.GetSaveData(SceneNames::Game).RepairTimer, 30);
    EXPECT_EQ(rigs.GetSaveData(SceneNames::Game02).RepairTimer, 3600);
    EXPECT_EQ(rigs.GetSaveData(SceneNames::Game03).RepairTimer, 5);
}

// The rigs went on repairing wherever the player was, so a location saved long ago adds only the
// time since the last save of any; and a clock set back takes nothing away.
TEST_F(DrillingRigRecordTest, TheCatchUpCountsTheTimeSinceTheLastSaveOnceAndNeverBackwards) {
    // The expected timers are exact, so the clock has to stand still between this reading and the
    // one made during the load.
    const DateTime now = Calendar::Now();
    const struct {
        int64_t SinceGameSaved;
        int64_t SinceOtherSaved;
        int Expected;
    } cases[] = {
        {3 * DateTime::SecondsPerDay, 90, 190},
        {90, 90, 190},
        {-3600, -3600, 100},
        {7200, 7200, 3600},
    };
    for (const auto& [sinceGame, sinceOther, expected] : cases) {
        SCOPED_TRACE(sinceGame);
        DrillingRigSceneSaveData rigs;
        // The general stamp comes first, because it would overwrite the separate one given to Game
        // on the next line.
        rigs.StampAll({now.Seconds - sinceOther});
        rigs.GetSaveData(SceneNames::Game).LastSaveTime = {now.Seconds - sinceGame};
        rigs.UpdateSaveData(SceneNames::Game02, Repairing(100, 3600, {now.Seconds - sinceOther}));
        // Game is the location being loaded, yet the timer checked is that of Game02: one load
        // catches up the rigs elsewhere too.
        rigs.UpdateRepairTimerOnLoad(SceneNames::Game);
        EXPECT_EQ(rigs.GetSaveData(SceneNames::Game02).RepairTimer, expected);
    }
}

TEST_F(DrillingRigRecordTest, ASaveStampsEveryRig) {
    DrillingRigSceneSaveData rigs;
    // Ahead of the present time, so that a rig stamped with the clock's own time would not pass.
    const DateTime later{Calendar::Now().Seconds + 500};
    rigs.StampAll(later);
    for (const auto& [scene, rig] : rigs.SceneRigs) {
        EXPECT_EQ(rig.LastSaveTime, later);
    }
}

TEST(DrillingRigPathTest, APointOutsideThePlotOrBelowItsFloorIsBroughtBackIn) {
    // The margin of 2 passed to KeptInPlot is taken off each side wall and added above the floor.
    const float limit = Yard::PlotHalfWidth - 2;
    const struct {
        Vec3 Point;
        Vec3 Expected;
    } cases[] = {
        {{0, -5, 0}, {0, -5, 0}},
        {{-12.6f, 0, -4}, {-limit, 0, -4}},
        {{30, -20, -30}, {limit, -20, -limit}},
        {{1, -5000, 1}, {1, -Yard::PlotDepth + 2, 1}},
    };
    // Each coordinate is held on its own: a point beyond two walls moves on both axes, while its
    // depth of -20, which is within the plot, stays as it was.
    for (const auto& [point, expected] : cases) {
        EXPECT_EQ(DrillingRigPathCreator::KeptInPlot(point, 2), expected);
    }
}
