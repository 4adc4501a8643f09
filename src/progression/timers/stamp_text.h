#pragma once
// The one text form of a stored local date-time: "MM/dd/yyyy HH:mm:ss" (24-hour clock, no
// fraction of a second, no time zone), e.g. "03/07/2024 14:05:09" for 7 March 2024, 2:05:09 pm.
//
// The parser accepts exactly the texts the formatter writes: every field has its fixed width, the
// date must exist in the calendar and the year lies in 0001..9999. So Parse(Format(t)) is t cut to
// whole seconds (and into that year range), and Format(Parse(s)) == s for every accepted s.

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace qv {

// The earliest and latest date-times a stamp can hold.
LocalDateTime MinStampDateTime();  // 01/01/0001 00:00:00
LocalDateTime MaxStampDateTime();  // 12/31/9999 23:59:59

std::string FormatStamp(LocalDateTime t);
// The same into a kept text, reusing its memory.
void FormatStamp(LocalDateTime t, std::string& out);
// None when the text is not a stamp the formatter could have written.
std::optional<LocalDateTime> ParseStamp(std::string_view text);

}  // namespace qv
