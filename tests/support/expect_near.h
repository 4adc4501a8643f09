#pragma once
// Component-wise comparison of points, for geometry computed in single precision.

#include <gtest/gtest.h>

#include "platform/math.h"

namespace qv::test {

inline void ExpectNear(Vector2 actual, Vector2 expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

}  // namespace qv::test
