#include <gmock/gmock.h>

#include "game/catalogue/Boosts.h"
#include "game/places/plants/PlantsHolder.h"
#include "game/records/PlantsSaveData.h"

namespace {

using enum PlantGrowStates;

PlantCellData Bed(PlantGrowStates state, int level, float timer, int speed = 1) {
    return {.State = state, .Level = level, .Timer = timer, .Speed = speed};
}

}  // namespace

// The factor grows with the time left, up to the full effect's, and is 1 once the time is out.
TEST(PlantRulesTest, AnEatenPlantsFactorFollowsItsTimeLeft) {
    const PlantConsumableSettingsSO effect{
        .EffectDuration = 5, .MaxEffectDuration = 10, .EffectValue = {1.2f, 2}};
    const struct {
        float SecondsLeft;
        float Factor;
    } cases[] = {{600, 2}, {300, 1.6f}, {150, 1.4f}, {1e-3f, 1.2f}, {1200, 2}, {0, 1}, {-3, 1}};
    for (const auto& [secondsLeft, factor] : cases) {
        EXPECT_NEAR(effect.FactorWith(secondsLeft), factor, 1e-4f) << secondsLeft;
    }
}

// Below the settings' seconds a fertilize ends the stage, from there up it doubles the bed's speed;
// one that comes when the stage is over changes nothing.
TEST(PlantRulesTest, AFertilizeTakesOnlyWhileAStageGrows) {
    const struct {
        PlantCellData Before;
        bool IsTaken;
        PlantCellData After;
    } cases[] = {
        {Bed(Growing, 0, 500), true, Bed(GrowingFertilized, 0, 500, 2)},
        {Bed(GrowingFertilized, 1, 400, 2), true, Bed(GrowingFertilized, 1, 400, 4)},
        {Bed(Growing, 1, 300), true, Bed(GrowingFertilized, 1, 300, 2)},
        {Bed(Growing, 2, 299), true, Bed(GrowingFertilized, 2, 1)},
        {Bed(WaitForPouring, 1, 0), false, Bed(WaitForPouring, 1, 0)},
        {Bed(Completed, 3, 0), false, Bed(Completed, 3, 0)},
        {Bed(Growing, 3, 50), false, Bed(Growing, 3, 50)},
        {Bed(Free, 0, 0), false, Bed(Free, 0, 0)},
    };
    for (const auto& [before, isTaken, after] : cases) {
        PlantCellData bed = before;
        EXPECT_EQ(bed.Fertilize(300), isTaken);
        EXPECT_EQ(std::tuple(bed.State, bed.Level, bed.Timer, bed.Speed),
                  std::tuple(after.State, after.Level, after.Timer, after.Speed));
    }
}

// A stage ends on the first frame that starts with no time left, and the third leaves the plant
// grown, at its last level however often it is asked to grow on.
TEST(PlantRulesTest, AStageEndsAFrameAfterItsTimeRunsOutAndTheThirdLeavesThePlantGrown) {
    PlantCellData bed = Bed(Growing, 0, 1, 2);
    EXPECT_FALSE(PlantsHolder::Grow(bed, 0.5f));
    EXPECT_EQ(bed.Timer, 0);
    EXPECT_TRUE(PlantsHolder::Grow(bed, 0.5f));
    EXPECT_EQ(std::tuple(bed.State, bed.Level), std::tuple(WaitForPouring, 1));
    EXPECT_FALSE(PlantsHolder::Grow(bed, 0.5f)) << "it waits for its watering";
    for (int level = 2; level <= 3; ++level) {
        bed.State = Growing;
        bed.Timer = 0;
        EXPECT_TRUE(PlantsHolder::Grow(bed, 0.5f));
    }
    EXPECT_EQ(std::tuple(bed.State, bed.Level), std::tuple(Completed, 3));
    bed.State = Growing;
    EXPECT_TRUE(PlantsHolder::Grow(bed, 0.5f));
    EXPECT_EQ(std::tuple(bed.State, bed.Level), std::tuple(Completed, 3));
    EXPECT_TRUE(bed.IsCompleted());
}

// With grow speed 4 and bed speed 2, a 600 s stage ends after 75 s.
TEST(PlantRulesTest, TheGardensAndTheBedsSpeedsMultiply) {
    PlantCellData bed = Bed(Growing, 0, 600, 2);
    int frames = 0;
    while (!PlantsHolder::Grow(bed, 4.0f / 60)) {
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 75, 0.05f);
}
