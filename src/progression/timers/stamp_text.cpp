/*
 * Turns local date-times into fixed-width stamps and back. Writing clamps the time, splits it into
 * fields and prints them; reading checks the shape against one pattern, then cuts the fields out
 * by position and tests them against the calendar. The pattern, the print format and the field
 * positions describe the same layout, so they must change together.
 */
#include "progression/timers/stamp_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace qv {

namespace {

constexpr std::string_view kPattern = "00/00/0000 00:00:00";  // '0' marks a digit

// 1900 is no leap year, as 100 divides it and 400 does not; 2000 and 2024 are.
bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// Reads the fixed-width decimal field at [pos, pos + width); the shape is checked beforehand.
int Field(std::string_view text, std::size_t pos, std::size_t width) {
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// A text such as "3/7/2024 14:05:09" fails on its length alone; whatever passes has digits in each
// place Field will read.
bool HasStampShape(std::string_view text) {
    if (text.size() != kPattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool wantDigit = kPattern[i] == '0';
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (wantDigit ? !isDigit : text[i] != kPattern[i]) return false;
    }
    return true;
}

}  // namespace

LocalDateTime MinStampDateTime() {
    return LocalDateTime::FromFields({1, 1, 1, 0, 0, 0, 0});
}
LocalDateTime MaxStampDateTime() {
    return LocalDateTime::FromFields({9999, 12, 31, 23, 59, 59, 0});
}

std::string FormatStamp(LocalDateTime t) {
    std::string out;
    FormatStamp(t, out);
    return out;
}

// The upper bound takes in the 999 ms after the last whole second, which the text then drops.
void FormatStamp(LocalDateTime t, std::string& out) {
    // Out-of-range times are written as the nearest time a stamp can hold, so that whatever is
    // written can be read back.
    const LocalDateTime clamped{std::clamp(t.ms, MinStampDateTime().ms, MaxStampDateTime().ms + 999)};
    const LocalDateTime::Fields f = clamped.ToFields();
    std::array<char, 32> buf{};
    std::snprintf(buf.data(), buf.size(), "%02d/%02d/%04d %02d:%02d:%02d", f.month, f.day, f.year, f.hour,
                  f.minute, f.second);
    out.assign(buf.data());
}

std::optional<LocalDateTime> ParseStamp(std::string_view text) {
    if (!HasStampShape(text)) return std::nullopt;
    LocalDateTime::Fields f;
    f.month = Field(text, 0, 2);
    f.day = Field(text, 3, 2);
    f.year = Field(text, 6, 4);
    f.hour = Field(text, 11, 2);
    f.minute = Field(text, 14, 2);
    f.second = Field(text, 17, 2);
    // The month is checked before DaysInMonth uses it as an index. 02/29/2023 gets past this line
    // and fails on the next, where February has 28 days.
    if (f.year < 1 || f.month < 1 || f.month > 12) return std::nullopt;
    if (f.day < 1 || f.day > DaysInMonth(f.year, f.month)) return std::nullopt;
    if (f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    return LocalDateTime::FromFields(f);
}

}  // namespace qv
