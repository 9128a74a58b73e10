#pragma once

#include "engine/scene/World.h"

// Base of a manager that exists once. The first to wake stays; a later one destroys its object.
template <class T>
class SingletonBehaviour : public Component {
public:
    // Null when there is none, also once the one has been destroyed.
    static T* Instance() { return _instance.Get(); }
    static void ClearInstance() { _instance = nullptr; }

protected:
    // Runs once, right after it has become the one.
    virtual void AfterInit() { Owner().SetParent(World::Get().Scene()); }

private:
    void Awake() final {
        if (Instance()) {
            Owner().Destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        AfterInit();
    }

    static inline Ref<T> _instance;
};

// A singleton that outlives every change of scene.
template <class T>
class SingletonBehaviourDontDestroy : public SingletonBehaviour<T> {
protected:
    void AfterInit() override { this->Owner().SetParent(World::Get().Persistent()); }
};
