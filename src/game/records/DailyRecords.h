#pragma once

#include <array>

#include "game/common/GlobalConstants.h"
#include "game/common/ProgressTypes.h"
#include "game/records/Basics.h"

struct TaskData {
    TaskTypes Type = TaskTypes::CollectItems;
    float Counter = 0;
    float Target = 1;
    bool IsComplete = false;

    void IncreaseCounter(float value) { Counter += value; }
    void Complete() { IsComplete = true; }
};
FIELDS(TaskData, Type, Counter, Target, IsComplete);

// The boost earned by finishing a day's tasks.
struct TaskRewardData {
    TaskRewardTypes Type = TaskRewardTypes::StaminaSpeed;
    // A multiplier.
    float Value = 0;
    // Seconds left.
    int RewardTimer = 0;
    bool RewardReceived = false;

    void SetRewardCoefficient(int coefficient) {
        RewardTimer = RoundToInt(static_cast<double>(RewardTimer) * coefficient);
    }

    void AfterRead(const JsonIn&) { RewardTimer = std::max(RewardTimer, 0); }
};
FIELDS(TaskRewardData, Type, Value, RewardTimer, RewardReceived);

struct TasksSaveData {
    TaskSystemStates State = TaskSystemStates::Initialize;
    // When this set was drawn.
    DateTime LastDay = Calendar::Now();
    std::array<TaskData, GlobalConstants::TaskAmount> Tasks;
    TaskRewardData Reward;
    bool IsInitialized = false;
    // The next draw leaves these out.
    std::vector<TaskTypes> LastDayTaskTypes;

    void AddTask(int number, TaskTypes type, int target);
    // Null when all are complete.
    TaskData* GetActiveTask();
    int GetCompletedTaskCounter() const;
    bool LastDayContainsThisTaskType(TaskTypes type) const;
    bool IsTodayNewDay() const { return IsNewDaySince(LastDay); }
};
FIELDS(TasksSaveData, State, LastDay, Tasks, Reward, IsInitialized, LastDayTaskTypes);

struct DailyRewardSaveData {
    // When the last reward was taken.
    DateTime LastDay = Calendar::Now().AddDays(-1);
    // How many have been taken.
    int ActiveDayNumber = 0;

    void OnGetReward();
    bool IsTodayNewDay() const { return IsNewDaySince(LastDay); }
    void Revert() { LastDay = Calendar::Now().AddDays(-1); }

    void AfterRead(const JsonIn&) { ActiveDayNumber = std::max(ActiveDayNumber, 0); }
};
FIELDS(DailyRewardSaveData, LastDay, ActiveDayNumber);
