/*
 * Steps a Runtime by hand and checks when each kind of wait lets a coroutine go on. The Worker
 * routines append numbers to marks, so the vector shows how far a routine has come after a given
 * step. One test walks through the waits in order, two end an endless routine by destroying or
 * deactivating its owner, and the last compares the end-of-frame wait with the render hook.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime.h"

namespace qv {
namespace {

struct Worker : Component {
    std::vector<int> marks;
    bool gate = true;

    Routine Waits() {
        marks.push_back(1);
        co_await WaitForSeconds{0.25f};
        marks.push_back(2);
        co_await NextFrame{};
        marks.push_back(3);
        co_await WaitWhile{[this] { return gate; }};
        marks.push_back(4);
        // Awaiting another routine suspends this one until Child has finished, so 5 comes before
        // 6.
        co_await Child();
        marks.push_back(6);
    }
    Routine Child() {
        co_await NextFrame{};
        marks.push_back(5);
    }
    Routine Forever() {
        for (;;) {
            marks.push_back(9);
            co_await NextFrame{};
        }
    }
};

TEST(Routine, WaitsInOrder) {
    Runtime rt;
    auto* w = rt.CreateObject("w").AddComponent<Worker>();
    w->StartRoutine(w->Waits());
    EXPECT_EQ(w->marks, (std::vector<int>{1}));  // runs up to its first wait at once
    // Two steps make 0.2 s, short of the 0.25 s wait; the third makes 0.3 s and passes it.
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(w->marks.size(), 1u);
    rt.Step(0.1f);  // 0.3 s of game time
    EXPECT_EQ(w->marks, (std::vector<int>{1, 2}));
    rt.Step(0.1f);
    EXPECT_EQ(w->marks, (std::vector<int>{1, 2, 3}));
    rt.Step(0.1f);
    EXPECT_EQ(w->marks.size(), 3u);
    w->gate = false;
    rt.Step(0.1f);
    EXPECT_EQ(w->marks, (std::vector<int>{1, 2, 3, 4}));
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(w->marks, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rt.RoutineCount(), 0u);
}

TEST(Routine, StopsWithItsOwner) {
    Runtime rt;
    GameObject& g = rt.CreateObject("w");
    auto* w = g.AddComponent<Worker>();
    w->StartRoutine(w->Forever());
    rt.Step(0.1f);
    EXPECT_EQ(rt.RoutineCount(), 1u);
    rt.Destroy(&g);
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(rt.RoutineCount(), 0u);
}

TEST(Routine, StopsWhenOwnerGoesInactive) {
    Runtime rt;
    GameObject& g = rt.CreateObject("w");
    auto* w = g.AddComponent<Worker>();
    w->StartRoutine(w->Forever());
    // Going inactive ends the routine for good: after reactivation marks still holds just the 9
    // pushed at the start.
    g.SetActive(false);
    rt.Step(0.1f);
    g.SetActive(true);
    rt.Step(0.1f);
    EXPECT_EQ(w->marks, (std::vector<int>{9}));
}

TEST(Routine, EndOfFrameRunsAfterRender) {
    struct Eof : Component {
        std::vector<int>* order;
        Routine Run() {
            co_await WaitForEndOfFrame{};
            order->push_back(2);
        }
    };
    Runtime rt;
    std::vector<int> order;
    rt.SetRenderHook([&] { order.push_back(1); });
    auto* e = rt.CreateObject("e").AddComponent<Eof>();
    // Run writes through this pointer after its wait, so it must be set before the step below.
    e->order = &order;
    e->StartRoutine(e->Run());
    rt.Step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace qv
