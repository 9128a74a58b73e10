#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Base of components that the engine goes through as a group: renderers, lights, cameras.
template <class T>
class Rostered : public Component {
public:
    // The live ones, in the order they were enabled.
    static const std::vector<T*>& Live() { return _live; }
    // The one enabled last, or null.
    static T* Latest() { return _live.empty() ? nullptr : _live.back(); }

protected:
    void OnEnable() override { _live.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(_live, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> _live;
};
