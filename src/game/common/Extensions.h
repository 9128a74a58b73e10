#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

// Makes a thing and sets it up in one expression: `With(Spawn(), [](Item& item) { ... })`.
namespace Extensions {

// `when` is a bool, or something that returns one.
template <class T, class Apply, class When = bool>
T With(T&& self, Apply&& apply, When&& when = true) {
    bool isWanted = false;
    if constexpr (std::invocable<When>) {
        isWanted = when();
    } else {
        isWanted = when;
    }
    if constexpr (std::is_constructible_v<bool, Apply> &&
                  !std::is_empty_v<std::remove_cvref_t<Apply>>) {
        isWanted = isWanted && static_cast<bool>(apply);
    }
    if (isWanted) {
        // A plain value is handed over as a copy, so only objects are changed.
        using Value = std::remove_cvref_t<T>;
        std::conditional_t<std::is_scalar_v<Value>, Value, T&> subject = self;
        apply(subject);
    }
    return std::forward<T>(self);
}

}  // namespace Extensions
