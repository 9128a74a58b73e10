#pragma once

#include "engine/core/Ensure.h"

// Base of something that exists once while a game runs: the clock, the physics, the store.
// Its owner makes and destroys it like any object; in between, `T::Get()` finds it.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        Ensure(_current != nullptr, "a service was used outside its lifetime");
        return static_cast<T&>(*_current);
    }

    static bool Exists() { return _current != nullptr; }

protected:
    Service() {
        Ensure(_current == nullptr, "a service was started twice");
        _current = this;
    }

    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};
