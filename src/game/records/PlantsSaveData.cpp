/*
 * Carries out the growth of beds and the bookkeeping of seeds. A planted bed waits for pouring,
 * grows, and is moved on by Upgrade until its last level completes it. Changes to the seeds or to
 * the growth speed raise an event with the new value, while AfterRead repairs loaded values
 * silently.
 */
#include "game/records/PlantsSaveData.h"

#include "game/events/Foundation.h"

void PlantCellData::Upgrade() {
    Level = std::min(Level + 1, GlobalConstants::MaxPlantLevel);
    State = Level >= GlobalConstants::MaxPlantLevel ? PlantGrowStates::Completed
                                                    : PlantGrowStates::WaitForPouring;
}

bool PlantCellData::Fertilize(float finishBelow) {
    // The second test catches a bed whose level is already the last while its state still says
    // growing.
    if (!IsActiveGrowing() || IsCompleted()) {
        return false;
    }
    State = PlantGrowStates::GrowingFertilized;
    if (Timer < finishBelow) {
        // Leaves one second on the timer instead of completing the stage here.
        Timer = 1;
    } else {
        // Doubles on every use, 1 to 2 to 4, and stops at the limit of an int.
        Speed = SaturatingAdd(Speed, Speed);
    }
    return true;
}

void PlantCellData::AfterRead(const JsonIn&) {
    Level = std::clamp(Level, 0, GlobalConstants::MaxPlantLevel);
    // A speed of 0 would stay 0 however often it was doubled.
    Speed = std::max(Speed, 1);
}

bool PlantsSaveData::HaveAnySeeds() const {
    return std::any_of(Seeds.begin(), Seeds.end(), [](int count) { return count > 0; });
}

void PlantsSaveData::AddSeed(PlantTypes type, int amount) {
    Seeds[IndexOf(type)] = std::max(SaturatingAdd(Seeds[IndexOf(type)], amount), 0);
    events::PlantsSaveData::OnUpdateSeedsCount.Raise(Seeds);
}

void PlantsSaveData::IncreaseGrowSpeedCoefficient(int upgrade) {
    // The upgrade is a factor: 4 with an upgrade of 2 gives 8, while 20 with 2 gives 40 and is
    // held at 32.
    GrowSpeedCoefficient = std::clamp(upgrade * GrowSpeedCoefficient, 1, FastestGrowth);
    events::PlantsSaveData::OnUpdateGrowSpeed.Raise(GrowSpeedCoefficient);
}

void PlantsSaveData::PlantSeed(SceneNames scene, int cellNumber, PlantTypes type) {
    AddSeed(type, -1);
    GetSceneData(scene).PlantSeed(cellNumber, type);
}

void PlantsSaveData::AfterRead(const JsonIn&) {
    KeepAtLeastZero(Seeds);
    KeepAtLeastZero(ConsumedTimers);
    GrowSpeedCoefficient = std::clamp(GrowSpeedCoefficient, 1, FastestGrowth);
}
