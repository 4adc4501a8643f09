#pragma once
// What one shot pays. The launcher's combo counter g counts shots in a row that collected
// something; it stops adding value at 8.

#include <algorithm>

namespace qv::ShotScore {

inline constexpr int kMaxCombo = 8;

inline int Combo(int goodShoots) {
    return std::clamp(goodShoots, 0, kMaxCombo);
}

// The score of one bubble: shown over popped bubbles, shown and added by falling ones.
inline int BubbleScore(int minBubbleScore, int goodShoots) {
    return minBubbleScore + 5 * Combo(goodShoots);
}

// Paid once for a collected shot area of `areaLength` cells, with the combo before it grows.
inline int ShootScore(int areaLength, int minBubbleScore, int goodShoots) {
    return areaLength * (minBubbleScore + 10 * Combo(goodShoots) + 15);
}

// Level start: the average score the star thresholds are measured against.
inline int AverageScore(int scoringObjects, int minBubbleScore, int maxBubbleScore) {
    return scoringObjects * (minBubbleScore + maxBubbleScore) / 2;
}

}  // namespace qv::ShotScore
