#pragma once
// Counts that are stored as 32-bit integers (coins, boosters, scores) add up to the largest or
// smallest value instead of wrapping round: a stored 2,147,483,647 plus a reward stays there.

#include <climits>

namespace qv {

constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
}

}  // namespace qv
