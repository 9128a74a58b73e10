/*
 * Passes a line first to a stderr logger, built on the first write, and then to the listeners of
 * OnLine, which get it even when the logger's level hides it.
 */
#include "engine/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace {

// SPDLOG_LEVEL=debug in the environment shows the debug lines.
spdlog::logger& Logger() {
    static const auto logger = [] {
        spdlog::cfg::load_env_levels();
        auto made = spdlog::stderr_logger_mt("trovenna");
        made->set_pattern("%H:%M:%S %l: %v");
        return made;
    }();
    return *logger;
}

}  // namespace

void Log::Write(Level level, const std::string& line) {
    // Indexed by the value of Level, so both must keep the same order.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info,
                                                    spdlog::level::warn, spdlog::level::err};
    Logger().log(levels[static_cast<int>(level)], line);
    OnLine.Raise(level, line);
}
