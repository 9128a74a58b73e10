#pragma once

#include <memory>

#include "engine/core/Ref.h"

class Component;

// Work that goes on over several ticks for a component, and ends with it: a routine, a delayed
// call or a tween.
class Task : public std::enable_shared_from_this<Task> {
public:
    virtual ~Task() = default;

    bool IsRunning() const { return !_isOver; }
    void Stop() { _isOver = true; }
    // Jumps to the end, with whatever happens there.
    virtual void Complete() { Stop(); }

protected:
    // One tick's worth.
    virtual void Step() = 0;

private:
    friend class TaskList;

    Ref<Component> _owner;
    bool _isOver = false;
};

// A hold on a task that may have ended long ago.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(Task& task) : _task(task.weak_from_this()) {}

    bool IsRunning() const {
        const auto task = _task.lock();
        return task && task->IsRunning();
    }

    void Stop() {
        if (IsRunning()) {
            _task.lock()->Stop();
        }
    }

    void Complete() {
        if (IsRunning()) {
            _task.lock()->Complete();
        }
    }

private:
    std::weak_ptr<Task> _task;
};
