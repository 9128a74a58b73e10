#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"

struct TaskData;
struct TaskRewardData;

// The HUD's daily task: the active one and its progress, the claim once all five are done, and
// the boost they earned while it runs.
class TaskPanel final : public Component {
public:
    static void Build(ui::Node& hud);

    // The boost as it reads: "Experience +25%".
    static std::string RewardCaption(const TaskRewardData& data);

private:
    void OnEnable() override;
    void ListenToTasks();
    void ListenToStations();

    void SetTask(const TaskData& task);
    void UpdateTask(const TaskData& task);
    void OnUpdateTasksCounter(int current, int total);
    void OnCompleteTask();
    void OnCompleteAllTasks();
    void OnRewardReceived(const TaskRewardData& data);
    void OnRewardComplete();
    void ShowFace(bool task, bool claim, bool reward);

    void Show();
    void Hide();
    void Release();

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Node> _taskContainer;
    Ref<ui::Text> _taskHeaderText;
    Ref<ui::Text> _activeTaskText;
    Ref<ui::Text> _doneMark;
    Ref<ui::Panel> _filler;
    Ref<ui::Text> _counter;
    Ref<ui::Button> _claimButton;
    Ref<ui::Node> _rewardPanel;
    Ref<ui::Text> _rewardText;
    Ref<ui::Text> _rewardTimerText;
    std::string _meterPostfix;
    // Stations and shops open over it.
    int _hideCallCounter = 0;
    bool _isRewardCompleted = false;
    // Whether a task, the claim or a boost has been given to show.
    bool _hasFace = false;
};
