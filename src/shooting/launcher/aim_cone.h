#pragma once
// The launch cone: where the finger may be, relative to the launcher, for the launcher to aim.

#include "platform/math.h"

namespace qv::AimCone {

inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// v is the finger minus the launcher. Far enough (exactly sqrt(sqDist) counts), counter-clockwise
// from rightBound (inclusive) and short of leftBound.
inline bool Contains(Vector2 v, Vector2 leftBound, Vector2 rightBound, float sqDist) {
    if (v.SqrMagnitude() < sqDist) return false;
    if (Cross(leftBound, v) >= 0.0f) return false;
    return Cross(rightBound, v) >= 0.0f;
}

}  // namespace qv::AimCone
