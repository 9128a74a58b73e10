#include "game/progression/tasks/TaskSystem.h"

#include "engine/core/Log.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/foundation/SaveSystem.h"
#include "game/progression/ProgressionSounds.h"

namespace raised = events::TaskSystem;

TasksSaveData& TaskSystem::Tasks() {
    return SaveSystem::Data().Tasks;
}

void TaskSystem::OnEnable() {
    Listen(events::Tutorial::OnFinishTutorial, &TaskSystem::OnFinishTutorial);
    Listen(events::SaveSystem::OnFinishLoading, &TaskSystem::OnLoadSave);
    Listen(events::TaskActionHandler::OnUpdateTaskData, &TaskSystem::OnUpdateTaskData);
    Listen(events::TaskRewardWindow::OnClaimButtonClick, &TaskSystem::OnClaimTaskReward);
}

void TaskSystem::OnLoadSave(SaveData& save) {
    if (save.Tutorial.IsCompleted) {
        Initialize();
    }
}

void TaskSystem::OnFinishTutorial() {
    Tasks().State = TaskSystemStates::Initialize;
    Initialize();
}

// A new day drops whatever the last one left: its tasks, its unclaimed boost, its running one.
void TaskSystem::Initialize() {
    TasksSaveData& tasks = Tasks();
    if (tasks.IsTodayNewDay()) {
        tasks.State = TaskSystemStates::Initialize;
    }
    switch (tasks.State) {
        case TaskSystemStates::ActiveTasks:
            SetTask();
            break;
        case TaskSystemStates::WaitForClaimReward:
            SetRewardReceiveState();
            break;
        case TaskSystemStates::IsRewardActive:
            LaunchRewardProcess();
            break;
        case TaskSystemStates::IsRewardComplete:
            SetCompleteState();
            break;
        case TaskSystemStates::Initialize:
            InitializeTasks();
            break;
    }
}

void TaskSystem::InitializeTasks() {
    raised::OnNeedToInitializeTasks.Raise(SaveSystem::Data());
    Tasks().State = TaskSystemStates::ActiveTasks;
    SetTask();
}

// A save made between the fifth task and the claim keeps all five done: the claim is offered.
void TaskSystem::SetTask() {
    TasksSaveData& tasks = Tasks();
    TaskData* task = tasks.GetActiveTask();
    if (!task) {
        EnterClaimState();
        return;
    }
    raised::OnSetTask.Raise(*task);
    raised::OnUpdateTasksCounter.Raise(tasks.GetCompletedTaskCounter(),
                                       GlobalConstants::TaskAmount);
}

void TaskSystem::OnUpdateTaskData(const TaskData& task) {
    TaskData* active = Tasks().GetActiveTask();
    if (active == &task && task.Counter >= task.Target) {
        Log::Info("Задание выполено!");
        CompleteTask(*active);
    }
}

void TaskSystem::CompleteTask(TaskData& task) {
    task.Complete();
    raised::OnCompleteTask.Raise(task);
    const int completed = Tasks().GetCompletedTaskCounter();
    raised::OnUpdateTasksCounter.Raise(completed, GlobalConstants::TaskAmount);
    const ProgressionSounds& sounds = ProgressionSounds::Get();
    SoundSystem::PlaySound(completed == GlobalConstants::TaskAmount ? sounds.AllTasksComplete
                                                                    : sounds.TaskComplete);
    _nextTask.Stop();
    // The day's last task earns its claim whatever the clock says meanwhile.
    _nextTask = After(NextTaskDelay, [this] {
        if (Tasks().State == TaskSystemStates::ActiveTasks && !Tasks().GetActiveTask()) {
            EnterClaimState();
        } else {
            Initialize();
        }
    });
}

// Counted once a day, on the way in, and saved with the state, so that no load counts it again.
void TaskSystem::EnterClaimState() {
    Tasks().State = TaskSystemStates::WaitForClaimReward;
    Increment(SaveSystem::Data().Analytics.CompleteAllDayTasks);
    SaveSystem::Save(false);
    SetRewardReceiveState();
}

void TaskSystem::SetRewardReceiveState() {
    raised::OnCompleteAllTasks.Raise();
}

// An accepted claim runs its boost, also when the day has changed since the set was drawn.
void TaskSystem::OnClaimTaskReward(int coefficient) {
    TasksSaveData& tasks = Tasks();
    if (tasks.State != TaskSystemStates::WaitForClaimReward) {
        return;
    }
    tasks.State = TaskSystemStates::IsRewardActive;
    tasks.Reward.SetRewardCoefficient(coefficient);
    LaunchRewardProcess();
}

void TaskSystem::LaunchRewardProcess() {
    _rewardCountdown.Stop();
    _rewardCountdown = Run(RewardCountdown());
}

// In game time, so the pause menu holds it. Only the record changes; the next save keeps it.
Routine TaskSystem::RewardCountdown() {
    raised::OnRewardReceived.Raise(Tasks().Reward);
    while (Tasks().Reward.RewardTimer > 0) {
        --Tasks().Reward.RewardTimer;
        raised::OnUpdateRewardTimer.Raise(Tasks().Reward.RewardTimer);
        co_await Seconds(1);
    }
    Tasks().State = TaskSystemStates::IsRewardComplete;
    // Announced before a new day is looked for, so that nothing keeps the boost on.
    SetCompleteState();
    if (Tasks().IsTodayNewDay()) {
        Initialize();
    }
}

void TaskSystem::SetCompleteState() {
    raised::OnCompleteRewardTimer.Raise();
}
