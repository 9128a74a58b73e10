/*
 * Fills and searches the day's set of tasks, and records the taking of a daily reward. Tasks are
 * worked through in the order of their places: the active one is the first that is not complete.
 */
#include "game/records/DailyRecords.h"

void TasksSaveData::AddTask(int number, TaskTypes type, int target) {
    // The whole entry is replaced, so its counter returns to 0 and it is no longer complete.
    ClampedAt(Tasks, number) = {.Type = type, .Target = static_cast<float>(target)};
    LastDayTaskTypes.push_back(type);
}

TaskData* TasksSaveData::GetActiveTask() {
    const auto active = std::find_if(Tasks.begin(), Tasks.end(),
                                     [](const TaskData& task) { return !task.IsComplete; });
    // Points into the array itself, so changes made through it are saved with the record.
    return active == Tasks.end() ? nullptr : &*active;
}

int TasksSaveData::GetCompletedTaskCounter() const {
    return static_cast<int>(std::count_if(Tasks.begin(), Tasks.end(),
                                          [](const TaskData& task) { return task.IsComplete; }));
}

bool TasksSaveData::LastDayContainsThisTaskType(TaskTypes type) const {
    return std::find(LastDayTaskTypes.begin(), LastDayTaskTypes.end(), type) !=
           LastDayTaskTypes.end();
}

void DailyRewardSaveData::OnGetReward() {
    ActiveDayNumber = SaturatingAdd(ActiveDayNumber, 1);
    LastDay = Calendar::Now();
}
