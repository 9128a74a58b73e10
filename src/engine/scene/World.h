#pragma once

#include <functional>
#include <string>

#include "engine/core/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/TaskList.h"

// A scene on its way in. Once allowed, it replaces the current one at the start of the next tick.
class SceneLoad : public Referable {
public:
    using Builder = std::function<void(Object& root)>;

    SceneLoad(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    void AllowActivation() { _isAllowed = true; }

private:
    friend class World;

    std::string _name;
    Builder _build;
    bool _isAllowed = false;
};

// Owns every object, and takes their components through the phases of a tick.
class World : public Service<World> {
public:
    World();
    ~World();

    TaskList Routines;
    TaskList Tweens;

    // The root of the current scene; its name is the scene's.
    Object& Scene() const { return *_scene; }
    // The root of what outlives a change of scene.
    Object& Persistent() const { return *_persistent; }
    // Game time since the current scene was activated.
    float SceneAge() const { return Time::Now() - _sceneStartTime; }

    void DefineScene(std::string name, SceneLoad::Builder build);
    // Activation is held until the load is told otherwise.
    SceneLoad& LoadScene(std::string_view name);

    // The phases, in the order of a tick.
    void ActivateLoadedScene();
    void StartComponents();
    void Update();
    void StepTasks();
    void LateUpdate();
    void FreeDestroyed();

private:
    friend class Object;
    friend class Component;

    void WakeSleeping();
    void CallStarted(void (Component::*hook)());

    Object _root;
    Ref<Object> _persistent;
    Ref<Object> _scene;
    float _sceneStartTime = 0;
    std::vector<std::pair<std::string, SceneLoad::Builder>> _definitions;
    std::unique_ptr<SceneLoad> _load;

    // Those that are awake, in the order they woke.
    std::vector<Component*> _components;
    std::vector<Ref<Component>> _sleeping;
    std::vector<Ref<Object>> _doomed;
};
