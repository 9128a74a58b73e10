#pragma once

#include <array>

#include "game/common/GlobalConstants.h"
#include "game/records/Basics.h"

// One bed.
struct PlantCellData {
    PlantGrowStates State = PlantGrowStates::Free;
    PlantTypes Type = PlantTypes::Pepper;
    // Stages finished.
    int Level = 0;
    // Seconds left of this stage.
    float Timer = 0;
    int Speed = 1;

    bool IsActiveGrowing() const {
        return State == PlantGrowStates::Growing || State == PlantGrowStates::GrowingFertilized;
    }
    void PlantSeed(PlantTypes type) {
        *this = {.State = PlantGrowStates::WaitForPouring, .Type = type, .Timer = Timer};
    }
    // Grown: at the last level, whatever the state says.
    bool IsCompleted() const {
        return State == PlantGrowStates::Completed || Level >= GlobalConstants::MaxPlantLevel;
    }
    void Upgrade();
    // A rewarded fertilize: below `finishBelow` seconds left it ends the stage, otherwise the bed
    // grows twice as fast. Only a stage that is growing takes it; false when it came too late.
    bool Fertilize(float finishBelow);
    void Collect() { State = PlantGrowStates::Free; }

    void AfterRead(const JsonIn&);
};
FIELDS(PlantCellData, State, Type, Level, Timer, Speed);

struct PlantSceneSaveData {
    std::array<PlantCellData, GlobalConstants::MaxPlantsOnScene> Data;

    void PlantSeed(int cellNumber, PlantTypes type) { ClampedAt(Data, cellNumber).PlantSeed(type); }
    bool IsCellBusy(int cellNumber) const {
        return ClampedAt(Data, cellNumber).State != PlantGrowStates::Free;
    }
};
FIELDS(PlantSceneSaveData, Data);

struct PlantsSaveData {
    static constexpr int FastestGrowth = 32;

    PerLocation<PlantSceneSaveData> PlantCells = ForEach<SceneNames, PlantSceneSaveData>();
    std::array<int, EnumCount<PlantTypes>> Seeds{};
    // Seconds left of the effect of each kind that was eaten.
    std::array<float, EnumCount<PlantTypes>> ConsumedTimers{};
    int GrowSpeedCoefficient = 1;

    bool HaveAnySeeds() const;
    void AddSeed(PlantTypes type, int amount);
    PlantSceneSaveData& GetSceneData(SceneNames scene) { return PlantCells[scene]; }
    PlantCellData& GetCellData(SceneNames scene, int cellNumber) {
        return ClampedAt(GetSceneData(scene).Data, cellNumber);
    }
    void IncreaseGrowSpeedCoefficient(int upgrade);
    void PlantSeed(SceneNames scene, int cellNumber, PlantTypes type);

    void AfterRead(const JsonIn&);
};
FIELDS(PlantsSaveData, PlantCells, Seeds, ConsumedTimers, GrowSpeedCoefficient);
