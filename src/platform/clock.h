#pragma once
// The device clock as the game sees it: a local date-time. It follows the system clock, or, once
// set (tests, the simulator, --clock), a manual time that the runtime advances with each frame's
// unscaled time so that timers run without anybody waiting.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

// Local civil time in milliseconds since 1970-01-01 00:00:00 (no time zone attached).
struct LocalDateTime {
    std::int64_t ms = 0;

    struct Fields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };
    static LocalDateTime FromFields(const Fields& f);
    Fields ToFields() const;

    LocalDateTime AddSeconds(double s) const {
        return {ms + static_cast<std::int64_t>(std::llround(s * 1000.0))};
    }
    double SecondsSince(LocalDateTime earlier) const { return static_cast<double>(ms - earlier.ms) / 1000.0; }
    auto operator<=>(const LocalDateTime&) const = default;
};

class WallClock {
public:
    LocalDateTime Now() const;
    // Switches to manual time starting at t.
    void Set(LocalDateTime t) {
        manual_ = t;
        pendingMs_ = 0.0;
    }
    // Whole milliseconds move the clock; the fraction is carried, so frames never drift.
    void Advance(double seconds) {
        if (!manual_) return;
        pendingMs_ += seconds * 1000.0;
        double whole = std::floor(pendingMs_);
        manual_->ms += static_cast<std::int64_t>(whole);
        pendingMs_ -= whole;
    }
    bool IsManual() const { return manual_.has_value(); }
    void UseSystemTime() { manual_.reset(); }

    static LocalDateTime SystemNow();

private:
    std::optional<LocalDateTime> manual_;
    double pendingMs_ = 0.0;
};

}  // namespace qv
