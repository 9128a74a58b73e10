#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Task.h"

// A piece of behaviour attached to an object.
//
// Subscriptions and routines end when the component is disabled; delayed calls and tweens end when
// it is destroyed. So nothing ever calls back into a dead object.
class Component : public Referable {
public:
    Object& Owner() const { return *_owner; }

    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return _isEnabled; }
    // Awake, enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _isLive; }

    // Takes the routine's first step at once.
    TaskHandle Run(Routine routine);
    TaskHandle After(float seconds, std::function<void()> action, Clock clock = Clock::Game);

    TaskHandle AfterReal(float seconds, std::function<void()> action) {
        return After(seconds, std::move(action), Clock::Real);
    }

    // Subscribes until the component is disabled, so it belongs in `OnEnable`. The handler is a
    // method of the component or any callable, and takes all the event's arguments or none.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        _subscriptions.push_back(event.Subscribe([handler](Args... args) {
            if constexpr (std::invocable<Handler, Args...>) {
                handler(args...);
            } else {
                handler();
            }
        }));
    }

    template <class... Args, class Self, class Result, class... Taken>
    void Listen(Event<Args...>& event, Result (Self::*method)(Taken...)) {
        auto* self = static_cast<Self*>(this);
        Listen(event, [self, method](Taken... args) { (self->*method)(args...); });
    }

    template <class... Args, class Self, class Result, class... Taken>
    void Listen(Event<Args...>& event, Result (Self::*method)(Taken...) const) {
        const auto* self = static_cast<const Self*>(this);
        Listen(event, [self, method](Taken... args) { (self->*method)(args...); });
    }

protected:
    // Once, when it has been built, whether or not its object is active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before its first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    // After the routines and tweens of the tick.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;

    static void WakeAll(const std::vector<Component*>& components);
    void Refresh();

    Object* _owner = nullptr;
    std::vector<Subscription> _subscriptions;
    std::vector<TaskHandle> _routines;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _hasStarted = false;
};
