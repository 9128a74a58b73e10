#pragma once

#include <functional>
#include <memory>

// A value that is made when it is first needed. What only drawing needs is kept this way, so a
// game that is never drawn never pays for it.
template <class T>
class Lazy {
public:
    Lazy() = default;
    Lazy(std::shared_ptr<const T> value) : _value(std::move(value)) {}

    template <std::invocable Make>
    Lazy(Make make) : _make([make] { return Share(make()); }) {}

    // Null when there is neither a value nor a way to make one.
    const std::shared_ptr<const T>& Get() const {
        if (_make) {
            _value = _make();
            _make = nullptr;
        }
        return _value;
    }

private:
    static std::shared_ptr<const T> Share(T value) { return std::make_shared<T>(std::move(value)); }
    static std::shared_ptr<const T> Share(std::shared_ptr<const T> value) { return value; }

    mutable std::function<std::shared_ptr<const T>()> _make;
    mutable std::shared_ptr<const T> _value;
};
