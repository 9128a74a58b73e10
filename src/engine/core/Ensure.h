#pragma once

#include <stdexcept>

// A reason why the game cannot start or go on, worded for the person who started it.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Abort(const char* brokenPromise);

// States something that only a programming mistake can make false. Checked in every build.
inline void Ensure(bool holds, const char* brokenPromise) {
    if (!holds) [[unlikely]] {
        Abort(brokenPromise);
    }
}
