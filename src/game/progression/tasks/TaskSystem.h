#pragma once

#include "engine/scene/Component.h"

struct SaveData;
struct TaskData;
struct TasksSaveData;

// Runs the day's tasks: draws a set on a new day, hands the tasks out one at a time, waits for
// the claim of the boost the whole set earns, and counts the boost down.
class TaskSystem final : public Component {
public:
    // From one finished task to the next.
    static constexpr float NextTaskDelay = 2;

private:
    void OnEnable() override;

    void OnLoadSave(SaveData& save);
    void OnFinishTutorial();
    void Initialize();
    void InitializeTasks();
    void SetTask();
    void OnUpdateTaskData(const TaskData& task);
    void CompleteTask(TaskData& task);
    void EnterClaimState();
    void SetRewardReceiveState();
    void OnClaimTaskReward(int coefficient);
    void LaunchRewardProcess();
    Routine RewardCountdown();
    void SetCompleteState();

    static TasksSaveData& Tasks();

    TaskHandle _rewardCountdown;
    TaskHandle _nextTask;
};
