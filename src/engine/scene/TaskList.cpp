/*
 * Holds tasks and steps those still running whose owner lives. Nothing is removed during `Step`;
 * `Sweep` does that separately.
 */
#include "engine/scene/TaskList.h"

#include "engine/scene/Component.h"

void TaskList::Add(Component& owner, std::shared_ptr<Task> task) {
    task->_owner = owner;
    _tasks.push_back(std::move(task));
}

bool TaskList::IsLive(const Task& task) {
    return task.IsRunning() && task._owner && !task._owner->Owner().IsDestroyed();
}

void TaskList::Step() {
    // Fixed up front, as a step may add tasks and reallocate `_tasks`; indexes survive that.
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        Task& task = *_tasks[i];
        if (IsLive(task)) {
            task.Step();
        }
    }
}

void TaskList::Sweep() {
    std::erase_if(_tasks, [](const auto& task) { return !IsLive(*task); });
}
