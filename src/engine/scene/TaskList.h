#pragma once

#include <vector>

#include "engine/scene/Task.h"

// Steps tasks in the order they were started.
class TaskList {
public:
    void Add(Component& owner, std::shared_ptr<Task> task);
    // A task added meanwhile takes its first step in the next round.
    void Step();
    // Frees the tasks that are over, and those whose component is being destroyed.
    void Sweep();

    const std::vector<std::shared_ptr<Task>>& Tasks() const { return _tasks; }

private:
    static bool IsLive(const Task& task);

    std::vector<std::shared_ptr<Task>> _tasks;
};
