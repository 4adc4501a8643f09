/*
 * Converts between calendar fields and milliseconds since 1970 by way of a day number, and reads
 * either the manual or the system clock. Divisions of possibly negative values round down rather
 * than toward zero, so times before 1970 still split into valid fields.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace qv {

namespace {
// Days from civil date (proleptic Gregorian), after H. Hinnant's algorithm.
std::int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Zero-based day of the March-based year: 1 March gives 2 / 5 + 0 = 0, and 1 April gives 155 /
    // 5 + 0 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}
}  // namespace

LocalDateTime LocalDateTime::FromFields(const Fields& f) {
    std::int64_t days = DaysFromCivil(f.year, static_cast<unsigned>(f.month), static_cast<unsigned>(f.day));
    std::int64_t secs = days * 86400 + f.hour * 3600 + f.minute * 60 + f.second;
    return {secs * 1000 + f.millisecond};
}

LocalDateTime::Fields LocalDateTime::ToFields() const {
    // For ms = -1 this gives -1 second and a remainder of 999, which ends up as 23:59:59.999 on 31
    // December 1969.
    std::int64_t secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    int milli = static_cast<int>(ms - secs * 1000);
    std::int64_t days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
    int rem = static_cast<int>(secs - days * 86400);
    Fields f;
    CivilFromDays(days, f.year, f.month, f.day);
    f.hour = rem / 3600;
    f.minute = (rem % 3600) / 60;
    f.second = rem % 60;
    f.millisecond = milli;
    return f;
}

LocalDateTime WallClock::SystemNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    // The local fields are stored without a zone, so a daylight-saving change shows up as a jump
    // between two readings.
    localtime_r(&t, &local);
    int milli = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return LocalDateTime::FromFields({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                      local.tm_min, local.tm_sec, milli < 0 ? 0 : milli});
}

LocalDateTime WallClock::Now() const {
    return manual_ ? *manual_ : SystemNow();
}

}  // namespace qv
