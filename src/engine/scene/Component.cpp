/*
 * Switches components on and off and ties their routines and delayed calls to them. Tasks are
 * handed to the world's `Routines`, while a component keeps handles only to its routines, in order
 * to stop them when it is disabled. Every change of state goes through `Refresh`, which calls the
 * hooks only when the outcome differs.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace {

class RoutineTask final : public Task {
public:
    explicit RoutineTask(Routine routine) : _routine(std::move(routine)) {}

    void Step() override {
        if (!_routine.Step()) {
            Stop();
        }
    }

private:
    Routine _routine;
};

class DelayedCallTask final : public Task {
public:
    DelayedCallTask(float seconds, Clock clock, std::function<void()> action)
        : _due(Time::Exact(clock) + seconds), _clock(clock), _action(std::move(action)) {}

    void Complete() override {
        // Stopped first, so the task already counts as over while the action runs.
        Stop();
        _action();
    }

private:
    void Step() override {
        if (Time::HasReached(_due, _clock)) {
            Complete();
        }
    }

    double _due;
    Clock _clock;
    std::function<void()> _action;
};

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

TaskHandle Component::Run(Routine routine) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    World::Get().Routines.Add(*this, task);
    // Drops finished routines, so the list does not grow with every run.
    std::erase_if(_routines, [](const TaskHandle& each) { return !each.IsRunning(); });
    _routines.emplace_back(*task);
    // Comes after the handle is stored, so a first step that disables the component also stops
    // this routine.
    task->Step();
    return *task;
}

TaskHandle Component::After(float seconds, std::function<void()> action, Clock clock) {
    const auto task = std::make_shared<DelayedCallTask>(seconds, clock, std::move(action));
    World::Get().Routines.Add(*this, task);
    return *task;
}

void Component::WakeAll(const std::vector<Component*>& components) {
    // Everything is awake before anything is enabled, so `OnEnable` may rely on any singleton.
    for (Component* component : components) {
        if (!component->_isAwake && !component->_owner->IsDestroyed()) {
            component->_isAwake = true;
            World::Get()._components.push_back(component);
            component->Awake();
        }
    }
    for (Component* component : components) {
        component->Refresh();
    }
}

void Component::Refresh() {
    const bool isLive = _isAwake && _isEnabled && _owner->IsActive();
    if (isLive == _isLive) {
        return;
    }
    // Set before the hooks, so one that calls `SetEnabled` is compared with the new state.
    _isLive = isLive;
    if (isLive) {
        OnEnable();
        return;
    }
    // Events and routines end before `OnDisable`, so neither can reach the component once it has
    // cleaned up.
    _subscriptions.clear();
    for (TaskHandle& routine : _routines) {
        routine.Stop();
    }
    OnDisable();
}
