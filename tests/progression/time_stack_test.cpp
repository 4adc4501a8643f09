/*
 * Exercises a store of spare objects that hands them out again or, after a set save time, passes
 * them to a release callback. The tests add objects, step the runtime to move time on, and call
 * Update by hand; the fixture's callback notes what was released and in which order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "progression/timers/time_stack.h"
#include "progression_fixture.h"

namespace qv {
namespace {

class TimeStackTest : public testing::ProgressionTest {
protected:
    // Members are built in declaration order, so source must come before stack, which takes its
    // address.
    GameObject& source = rt.CreateObject("trail");
    std::vector<GameObject*> released;
    TimeStack stack{0.5f, &source, [this](GameObject* g) { released.push_back(g); }};
};

TEST_F(TimeStackTest, HandsOutTheOldestSpareAtThePosition) {
    GameObject& a = rt.CreateObject("a");
    GameObject& b = rt.CreateObject("b");
    stack.Add(&a);
    stack.Add(&b);
    stack.Add(&a);  // already spare
    EXPECT_EQ(stack.Length(), 2);
    GameObject* got = stack.GetAtPos({1.0f, 2.0f, 0.0f});
    EXPECT_EQ(got, &a);
    EXPECT_EQ(a.Position().x, 1.0f);
    EXPECT_EQ(a.Position().y, 2.0f);
    EXPECT_EQ(stack.GetAtPos({}), &b);
    EXPECT_EQ(stack.GetAtPos({}), nullptr);
}

TEST_F(TimeStackTest, ReleasesOneSparePerUpdateAfterTheSaveTime) {
    GameObject& a = rt.CreateObject("a");
    GameObject& b = rt.CreateObject("b");
    stack.Add(&a);
    stack.Add(&b);
    rt.Step(0.25f);
    stack.Update();
    EXPECT_TRUE(released.empty());
    rt.Step(0.3f);
    // 0.25 + 0.3 = 0.55 seconds exceeds 0.5, and each call releases one spare, oldest first.
    stack.Update();
    stack.Update();
    EXPECT_EQ(released, (std::vector<GameObject*>{&a, &b}));
}

TEST_F(TimeStackTest, KeepsSparesWhileTheSourceIsGoneAndForgetsDestroyedOnes) {
    GameObject& a = rt.CreateObject("a");
    GameObject& b = rt.CreateObject("b");
    stack.Add(&a);
    stack.Add(&b);
    rt.DestroyImmediate(&a);
    EXPECT_EQ(stack.Length(), 1);
    rt.DestroyImmediate(&source);
    rt.Step(0.3f);
    rt.Step(0.3f);
    // 0.6 seconds have gone by, yet nothing is released once the source is destroyed.
    stack.Update();
    EXPECT_TRUE(released.empty());
    std::vector<GameObject*> all;
    stack.Destroy([&](const std::vector<GameObject*>& list) { all = list; });
    EXPECT_EQ(all, std::vector<GameObject*>{&b});
}

}  // namespace
}  // namespace qv
