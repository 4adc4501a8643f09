#pragma once
// What a target counter writes: scenes store these numbers, so the values are fixed.

namespace qv {

enum class OutputTargetText : int {
    None = 0,
    CurrentSepTargetCount = 1,
    CurrentCount = 2,
    TargetCount = 3,
    TargetMinusCurrentCount = 4,
};

}  // namespace qv
