#pragma once
// A runtime per test, frames at the game's rate, and small helpers the effect tests share.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/runtime.h"
#include "platform/sprite.h"

namespace qv::testing_effects {

inline constexpr float kFrame = 1.0f / 32.0f;  // exact in binary, so times add up without drift

inline SpritePtr MakeSprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->width = s->height = 4;
    return s;
}

class EffectsTest : public ::testing::Test {
protected:
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    Runtime rt;
};

}  // namespace qv::testing_effects
