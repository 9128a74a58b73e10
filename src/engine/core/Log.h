#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

// Diagnostic lines on standard error. The player never sees them.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

// Every line that is logged; the driver's journal listens.
inline Event<Level, const std::string&> OnLine;

void Write(Level level, const std::string& line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
