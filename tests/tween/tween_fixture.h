#pragma once
// A runtime per test and a way to run frames; the tween runner lives in the runtime, so every test
// starts with a new runner and an empty pool.

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "toolkit/tween/simple_tween.h"

namespace qv::testing {

class TweenTest : public ::testing::Test {
protected:
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }

    Runtime rt;
};

}  // namespace qv::testing
