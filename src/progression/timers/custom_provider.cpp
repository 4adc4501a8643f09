#include "progression/timers/custom_provider.h"

#include "progression/timers/stamp_text.h"

namespace qv {

std::optional<LocalDateTime> DateTimeFormatInfo::Parse(std::string_view text) const {
    return ParseStamp(text);
}

std::string DateTimeFormatInfo::Format(LocalDateTime t) const {
    return FormatStamp(t);
}

const DateTimeFormatInfo* CustomProvider::GetFormat(FormatRequest request) const {
    static const DateTimeFormatInfo kInvariant{"MM/dd/yyyy HH:mm:ss"};
    if (request != FormatRequest::DateTime) return nullptr;
    // Only the invariant culture ships with the game; no other culture's data exists here.
    return cultureName_ == kInvariantCulture ? &kInvariant : nullptr;
}

}  // namespace qv
