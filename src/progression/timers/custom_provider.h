#pragma once
// Hands out the date-time format of one culture. Stamps are always read and written with the
// invariant culture's format, whatever the device's language, so a stamp stored on one device
// reads the same on any other.

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace qv {

struct DateTimeFormatInfo {
    std::string pattern;
    std::optional<LocalDateTime> Parse(std::string_view text) const;
    std::string Format(LocalDateTime t) const;
};

enum class FormatRequest { DateTime, Number };

class CustomProvider final {
public:
    // The invariant culture has the empty name.
    static constexpr std::string_view kInvariantCulture = "";

    explicit CustomProvider(std::string cultureName) : cultureName_(std::move(cultureName)) {}

    // The culture's date-time format when asked for one and the culture is known, else nullptr.
    const DateTimeFormatInfo* GetFormat(FormatRequest request) const;
    const std::string& CultureName() const { return cultureName_; }

private:
    std::string cultureName_;
};

}  // namespace qv
