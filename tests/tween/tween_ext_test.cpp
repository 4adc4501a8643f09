/*
 * Steps a fresh runtime by quarter seconds to check delayed callbacks and colour tweens: when they
 * fire, that cancelling by owner stops them, and that null callbacks are accepted. Quarters add up
 * exactly in binary floats, so deadlines fall exactly on a frame.
 */
#include <gtest/gtest.h>

#include "toolkit/tween/tween_ext.h"
#include "tween_fixture.h"

namespace qv {
namespace {

using TweenExtensions = testing::TweenTest;

TEST_F(TweenExtensions, DelayActionFiresInThePassThatReachesTheDelay) {
    GameObject& owner = rt.CreateObject("owner");
    int fired = 0;
    TweenExt::DelayAction(&owner, 0.5f, [&] { ++fired; });
    Frames(1, 0.25f);
    EXPECT_EQ(fired, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(fired, 1);
    Frames(3, 0.25f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TweenExtensions, DelayActionIsCancelledWithItsOwnersTweens) {
    GameObject& owner = rt.CreateObject("owner");
    int fired = 0;
    TweenExt::DelayAction(&owner, 0.5f, [&] { ++fired; });
    SimpleTween::ForceCancel(&owner);
    // One second in total, twice the delay, so a surviving action would have fired.
    Frames(4, 0.25f);
    EXPECT_EQ(fired, 0);
}

TEST_F(TweenExtensions, TweenColorMixesAfterItsDelay) {
    Color seen = Color::Clear();
    int updates = 0;
    int done = 0;
    TweenExt::TweenColor(
        nullptr, Color{0, 0, 0, 0}, Color{1, 0.5f, 0.25f, 1}, 1.0f, 0.25f,
        [&](Color c) {
            seen = c;
            ++updates;
        },
        [&] { ++done; });
    Frames(1, 0.25f);
    // This frame only uses up the delay; even the start colour is not reported.
    EXPECT_EQ(updates, 0);
    // 0.75 s elapsed less 0.25 s delay is half the duration.
    Frames(2, 0.25f);
    EXPECT_EQ(seen, (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    Frames(2, 0.25f);
    EXPECT_EQ(seen, (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenExtensions, TweenColorWithoutCallbacksJustRuns) {
    SimpleTweenObject& tween =
        TweenExt::TweenColor(nullptr, Color::Black(), Color::White(), 0.25f, 0.0f, nullptr, nullptr);
    Frames(1, 0.25f);
    // Read after the tween ends, so the object must outlive its run.
    EXPECT_TRUE(tween.IsFree());
}

}  // namespace
}  // namespace qv
