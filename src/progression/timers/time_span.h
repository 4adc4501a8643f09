#pragma once
// A signed span between two local date-times, with its components truncated toward zero the way
// a clock face splits a duration (1 day, 2 hours, 3 minutes, 4 seconds, 500 milliseconds).

#include <cstdint>

#include "platform/clock.h"

namespace qv {

struct TimeSpan {
    std::int64_t ms = 0;

    static TimeSpan Between(LocalDateTime from, LocalDateTime to) { return {to.ms - from.ms}; }
    static TimeSpan FromSeconds(double s) { return {static_cast<std::int64_t>(s * 1000.0)}; }

    int Days() const { return static_cast<int>(ms / 86'400'000); }
    int Hours() const { return static_cast<int>(ms / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(ms / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(ms / 1000 % 60); }
    int Milliseconds() const { return static_cast<int>(ms % 1000); }
    double TotalSeconds() const { return static_cast<double>(ms) / 1000.0; }

    auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace qv
