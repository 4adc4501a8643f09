#pragma once
// The levels (0-based) from which each owl stands beside the launcher. Each owl is taught on a
// level of its own, so neither is there before its level.

namespace qv {

inline constexpr int kOwlFromLevel = 12;
inline constexpr int kSnowyOwlFromLevel = 37;

}  // namespace qv
