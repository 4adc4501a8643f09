// Stamp texts come from the preference store, which anybody can edit: the parser must refuse
// every text the formatter could not have written, and what it accepts must print back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "progression/timers/stamp_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto parsed = qv::ParseStamp(text)) {
        if (qv::FormatStamp(*parsed) != text) std::abort();
    }
    // Any instant at all, as a clock moved far off might give, formats to a stamp that parses.
    if (size >= sizeof(std::int64_t)) {
        qv::LocalDateTime t;
        std::memcpy(&t.ms, data, sizeof t.ms);
        auto again = qv::ParseStamp(qv::FormatStamp(t));
        if (!again) std::abort();
        if (*again < qv::MinStampDateTime() || *again > qv::MaxStampDateTime()) std::abort();
    }
    return 0;
}
