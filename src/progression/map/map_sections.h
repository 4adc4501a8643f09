#pragma once
// The lands the level map walks through, twenty levels each, from the first section up. The map
// shows each one's name where it begins, and the levels of a section carry its theme.

#include <array>
#include <string>

namespace qv {

inline constexpr int kMapSectionCount = 7;
inline constexpr std::array<const char*, kMapSectionCount> kMapSectionNames = {
    "The Meadow", "The Forest", "The Desert", "The Coast", "Candy Land", "The Snowfields", "The Night Sky"};

// The name of section s (0 for the first); past the last section the names start again.
inline std::string MapSectionName(int section) {
    const int n = kMapSectionCount;
    return kMapSectionNames[static_cast<std::size_t>(((section % n) + n) % n)];
}

}  // namespace qv
