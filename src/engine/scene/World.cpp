/*
 * Owns the object tree and runs the phases of a tick over its components. New components wait in
 * `_sleeping` until a phase wakes them, start once, and then get updates. Destroyed objects wait
 * in `_doomed` until `FreeDestroyed` calls `OnDestroy` on their awake components and frees them.
 */
#include "engine/scene/World.h"

// `_scene` gets a placeholder, so that `Scene` has an object to return before the first load.
World::World() : _persistent(_root.AddChild("Persistent")), _scene(_root.AddChild("")) {}

World::~World() {
    _scene->Destroy();
    _persistent->Destroy();
    FreeDestroyed();
}

void World::DefineScene(std::string name, SceneLoad::Builder build) {
    _definitions.emplace_back(std::move(name), std::move(build));
}

SceneLoad& World::LoadScene(std::string_view name) {
    const auto found = std::find_if(_definitions.begin(), _definitions.end(),
                                    [name](const auto& each) { return each.first == name; });
    Ensure(found != _definitions.end(), "an undefined scene was loaded");
    // Drops a load that is still pending, along with the reference handed out for it.
    _load = std::make_unique<SceneLoad>(found->first, found->second);
    return *_load;
}

void World::ActivateLoadedScene() {
    if (!_load || !_load->_isAllowed) {
        return;
    }
    // Moved out first, so that the builder may call `LoadScene` without destroying the load it
    // runs from.
    const std::unique_ptr<SceneLoad> load = std::move(_load);
    _scene->Destroy();
    FreeDestroyed();
    _scene = _root.AddChild(load->_name);
    _sceneStartTime = Time::Now();
    load->_build(*_scene);
    WakeSleeping();
}

void World::WakeSleeping() {
    while (!_sleeping.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& component : std::exchange(_sleeping, {})) {
            if (component) {
                batch.push_back(component.Get());
            }
        }
        Component::WakeAll(batch);
    }
}

// These loops go by index, because a hook may wake further components.

void World::StartComponents() {
    WakeSleeping();
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._isLive && !component._hasStarted) {
            component._hasStarted = true;
            component.Start();
        }
    }
    WakeSleeping();
}

void World::CallStarted(void (Component::*hook)()) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // A component woken midway has not started, so it gets no update before its `Start`.
        if (component._isLive && component._hasStarted) {
            (component.*hook)();
        }
    }
    WakeSleeping();
}

void World::Update() {
    CallStarted(&Component::Update);
}

void World::StepTasks() {
    Routines.Step();
    Tweens.Step();
    WakeSleeping();
}

void World::LateUpdate() {
    CallStarted(&Component::LateUpdate);
}

void World::FreeDestroyed() {
    Routines.Sweep();
    Tweens.Sweep();
    // `OnDestroy` may doom more objects, which then go in another round.
    while (!_doomed.empty()) {
        const std::vector<Ref<Object>> doomed = std::exchange(_doomed, {});
        std::vector<Component*> dying;
        // The list holds plain pointers, so the dying leave it before their objects are freed.
        // They are gathered first, so each `OnDestroy` still finds the others of its round in
        // memory.
        std::erase_if(_components, [&dying](Component* component) {
            const bool isDying = component->Owner().IsDestroyed();
            if (isDying) {
                dying.push_back(component);
            }
            return isDying;
        });
        for (Component* component : dying) {
            component->OnDestroy();
        }
        for (const Ref<Object>& object : doomed) {
            // It has already gone if an object above it was doomed too.
            if (object) {
                object->Detach();
            }
        }
    }
}
