#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/common/ProgressTypes.h"

struct GoodData;
struct TaskData;

// Counts what the player does towards the one task that is active.
class TaskActionHandler final : public Component {
public:
    // False when no task is active, or the active one is of another kind.
    bool TryToAddCounter(TaskTypes type, float counter);

private:
    void OnEnable() override;
    void ListenToPlay();
    void ListenToTrade();
    void ListenToRunningOut();

    void SetTask(const TaskData& task);
    void OnCompleteTask();
    void OnUpdateDepth(float height);
    void OnUpgrade(const GoodData& good);
    // Counts one as soon as the kind can no longer happen, since a purchase has made it endless.
    void CompleteIfEndless(TaskTypes type, bool isEndless);

    TaskData* _currentTaskData = nullptr;
    // The shown height that the dive is measured from; taken at the next update when empty.
    std::optional<float> _startDepth;
    bool _isInitialized = false;
};
