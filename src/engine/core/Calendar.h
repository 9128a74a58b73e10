#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

// A moment on the local wall clock, to the second.
struct DateTime {
    static constexpr int64_t SecondsPerHour = 3600;
    static constexpr int64_t SecondsPerDay = 24 * SecondsPerHour;

    // Since 1970-01-01T00:00:00 on that clock.
    int64_t Seconds = 0;

    // "2026-01-15T12:00:00".
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    int64_t DayNumber() const;
    DateTime AddDays(int days) const { return {Seconds + days * SecondsPerDay}; }

    auto operator<=>(const DateTime&) const = default;
};

// The date and time of day. It advances with the ticks, and whoever runs the game may set it.
class Calendar : public Service<Calendar> {
public:
    Calendar(DateTime start, int utcOffsetSeconds) { Set(start, utcOffsetSeconds); }

    static DateTime Now();
    static int64_t UnixTime() { return Now().Seconds - Get()._utcOffsetSeconds; }

    void Set(DateTime now, int utcOffsetSeconds);
    void Shift(double seconds) { _atTickZero += seconds; }

private:
    double _atTickZero = 0;
    int _utcOffsetSeconds = 0;
};
