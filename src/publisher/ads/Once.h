#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace publisher {

// Runs the action the first time it is called and never again, however many copies are called.
template <class... Args, class Action>
std::function<void(Args...)> Once(Action action) {
    auto held = std::make_shared<std::function<void(Args...)>>(std::move(action));
    return [held](Args... args) {
        if (auto run = std::exchange(*held, nullptr)) {
            run(args...);
        }
    };
}

}  // namespace publisher
