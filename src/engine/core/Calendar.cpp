/*
 * Converts moments to and from text with UTC functions, so no time zone shifts them, and keeps the
 * calendar as an offset from the game's real clock.
 */
#include "engine/core/Calendar.h"

#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/Time.h"

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    if (!strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields)) {
        return std::nullopt;
    }
    // Writing it back catches both trailing text and days such as the 31st of February.
    const DateTime moment{timegm(&fields)};
    if (moment.ToString() != text) {
        return std::nullopt;
    }
    return moment;
}

std::string DateTime::ToString() const {
    const std::time_t seconds = Seconds;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", fields.tm_year + 1900,
                       fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
                       fields.tm_sec);
}

int64_t DateTime::DayNumber() const {
    // Rounds down before 1970 too: -1 second is day -1, where integer division would give 0.
    return static_cast<int64_t>(std::floor(static_cast<double>(Seconds) / SecondsPerDay));
}

DateTime Calendar::Now() {
    // The small addition keeps a sum such as 9.99999 from showing the second before.
    return {static_cast<int64_t>(std::floor(Get()._atTickZero + Time::Exact(Clock::Real) + 1e-4))};
}

void Calendar::Set(DateTime now, int utcOffsetSeconds) {
    // Taking off the time already run makes Now start from the given moment.
    _atTickZero = static_cast<double>(now.Seconds) - Time::Exact(Clock::Real);
    _utcOffsetSeconds = utcOffsetSeconds;
}
