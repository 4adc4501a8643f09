#pragma once
// The difficulty setting of the profile, stored as its number.

#include <optional>
#include <string_view>

namespace qv {

enum class HardMode { Easy = 0, Hard = 1 };

constexpr std::string_view HardModeName(HardMode m) {
    return m == HardMode::Hard ? "Hard" : "Easy";
}

// None for a number that names no mode (a damaged store).
constexpr std::optional<HardMode> HardModeFromInt(int value) {
    if (value == static_cast<int>(HardMode::Easy)) return HardMode::Easy;
    if (value == static_cast<int>(HardMode::Hard)) return HardMode::Hard;
    return std::nullopt;
}

}  // namespace qv
