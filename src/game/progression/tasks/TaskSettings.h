#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/common/ProgressTypes.h"

// One kind of daily task: its text, and how big it grows with the player's playtime.
struct TaskConfigSO {
    TaskTypes Task = TaskTypes::DigCount;
    // The key of its text.
    std::string Code;
    // The target for a new player, and for one with `TaskMaxPlaytime` of play.
    Int2 TargetAmountRange{1};
    // False keeps it out of the draw, for a kind that nothing in the game can count yet.
    bool Offered = true;

    // For a difficulty from 0 to 1; it draws nothing.
    int GetRandomTarget(float value) const;
    std::string GetCode() const;
};
FIELDS(TaskConfigSO, Task, Code, TargetAmountRange, Offered);

// Every kind of task, in the order of `TaskTypes`.
struct TaskListConfigSO {
    static constexpr const char* AssetFile = "tuning/tasks.json";

    std::array<TaskConfigSO, EnumCount<TaskTypes>> Tasks;

    const TaskConfigSO& GetTaskOfType(TaskTypes type) const { return Tasks[IndexOf(type)]; }
    void AfterRead(const JsonIn& in) const;
};
FIELDS(TaskListConfigSO, Tasks);

// A boost that a finished day may earn. `Value` multiplies; `Length` is minutes.
struct TaskRewardConfigSO {
    TaskRewardTypes Type = TaskRewardTypes::Experience;
    float Value = 1;
    int Length = 15;
};
FIELDS(TaskRewardConfigSO, Type, Value, Length);

// The boosts and the weight of each; the weights add up to 1.
struct TaskRewardListSO {
    static constexpr const char* AssetFile = "tuning/task_rewards.json";

    std::vector<TaskRewardConfigSO> Rewards;
    std::vector<float> Chances;

    // `roll` is from 0 to 1. A boost that a purchase makes useless is swapped for the first.
    const TaskRewardConfigSO& GetRandomReward(float roll, bool hasIAPBackpack,
                                              bool hasIAPStamina) const;
    void AfterRead(const JsonIn& in) const;
};
FIELDS(TaskRewardListSO, Rewards, Chances);
