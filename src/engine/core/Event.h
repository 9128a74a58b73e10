#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Keeps one listener subscribed for as long as it is held.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : _listener(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

private:
    std::shared_ptr<void> _listener;
};

// Calls its listeners in the order they subscribed. A listener may subscribe, unsubscribe or raise
// again during a raise; one that subscribes then hears only later raises.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Listener listener) {
        if (_raiseDepth == 0) {
            std::erase_if(_listeners, [](const auto& each) { return each.expired(); });
        }
        auto kept = std::make_shared<Listener>(std::move(listener));
        _listeners.push_back(kept);
        return Subscription(std::move(kept));
    }

    // Whether anybody would hear a raise now.
    bool IsHeard() const {
        return std::any_of(_listeners.begin(), _listeners.end(),
                           [](const auto& each) { return !each.expired(); });
    }

    void Raise(Args... args) {
        ++_raiseDepth;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (const auto listener = _listeners[i].lock()) {
                (*listener)(args...);
            }
        }
        --_raiseDepth;
    }

private:
    std::vector<std::weak_ptr<Listener>> _listeners;
    int _raiseDepth = 0;
};
