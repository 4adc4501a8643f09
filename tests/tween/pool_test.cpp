#include <gtest/gtest.h>

#include <vector>

#include "tween_fixture.h"

namespace qv {
namespace {

using TweenPool = testing::TweenTest;

TEST_F(TweenPool, ShrinksByOneIdleEntryPerFrameDownToFifty) {
    for (int i = 0; i < 60; ++i) SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f);
    EXPECT_EQ(SimpleTween::PoolCount(), 60);
    std::vector<int> sizes;
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        sizes.push_back(SimpleTween::PoolCount());
    }
    EXPECT_EQ(sizes, (std::vector<int>{59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 50, 50}));
}

TEST_F(TweenPool, BusyPoolIsNeverTrimmed) {
    for (int i = 0; i < 60; ++i) SimpleTween::Value(nullptr, 0.0f, 1.0f, 10.0f);
    Frames(5);
    EXPECT_EQ(SimpleTween::PoolCount(), 60);
}

TEST_F(TweenPool, ReusesTheLowestFreeEntryBeforeGrowing) {
    std::vector<SimpleTweenObject*> entries;
    for (int i = 0; i < 4; ++i)
        entries.push_back(&SimpleTween::Value(nullptr, 0.0f, 1.0f, i % 2 ? 10.0f : 0.1f));
    Frames(1);  // entries 0 and 2 are free now
    EXPECT_EQ(&SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f), entries[0]);
    EXPECT_EQ(&SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f), entries[2]);
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(SimpleTween::PoolCount(), 5);
}

// The entry found free last in a pass can be handed to a new tween by a later callback of the same
// pass; trimming must not drop that running tween.
TEST_F(TweenPool, TrimmingSparesAnEntryReusedLaterInThePass) {
    for (int i = 0; i < 49; ++i) SimpleTween::Value(nullptr, 0.0f, 1.0f, 10.0f);
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f);  // index 49, finishes in the first pass
    int spawnedDone = 0;
    bool spawned = false;
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f).SetCycled().AddCompleteCallBack([&] {
        if (spawned) return;
        spawned = true;
        SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.2f).AddCompleteCallBack([&] { ++spawnedDone; });
    });
    ASSERT_EQ(SimpleTween::PoolCount(), 51);
    Frames(3);
    EXPECT_EQ(spawnedDone, 1);
}

TEST_F(TweenPool, CallbackTweensWaitForTheNextPass) {
    int updates = 0;
    SimpleTween::Value(nullptr, 0.0f, 1.0f, 0.1f).AddCompleteCallBack([&] {
        SimpleTween::Value(nullptr, 0.0f, 1.0f, 1.0f).SetOnUpdate([&](float) { ++updates; });
    });
    Frames(1);
    EXPECT_EQ(updates, 0);
    Frames(1);
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace qv
