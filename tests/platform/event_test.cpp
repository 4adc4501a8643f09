#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/event.h"

namespace qv {
namespace {

TEST(Event, CallsInSubscriptionOrder) {
    Event<int> ev;
    std::vector<int> calls;
    ev.Add([&](int v) { calls.push_back(v * 1); });
    ev.Add([&](int v) { calls.push_back(v * 2); });
    ev(5);
    EXPECT_EQ(calls, (std::vector<int>{5, 10}));
}

TEST(Event, HandlerRemovingItselfAndAnotherDuringCall) {
    Event<> ev;
    std::vector<char> calls;
    EventToken a = 0, b = 0, c = 0;
    a = ev.Add([&] {
        calls.push_back('a');
        ev.Remove(a);
        ev.Remove(c);
    });
    b = ev.Add([&] { calls.push_back('b'); });
    c = ev.Add([&] { calls.push_back('c'); });
    ev.Add([&] { ev.Add([&] { calls.push_back('n'); }); });
    ev();
    // c was removed before its turn; the handler added during the call waits for the next call.
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b'}));
    calls.clear();
    ev();
    EXPECT_EQ(calls, (std::vector<char>{'b', 'n'}));
    (void)b;
}

TEST(Event, AHandlerMayDestroyTheEventOrCallItAgain) {
    auto ev = std::make_unique<Event<>>();
    std::vector<char> calls;
    int depth = 0;
    ev->Add([&] {
        calls.push_back('a');
        // Called again from inside its own call: the inner call sees the same handlers.
        if (depth++ == 0) (*ev)();
    });
    ev->Add([&] { calls.push_back('b'); });
    (*ev)();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'a', 'b', 'b'}));

    // Gone during the call: what it still held is not called, and nothing is read after it.
    calls.clear();
    Event<>* raw = ev.get();
    raw->Clear();
    raw->Add([&] {
        calls.push_back('x');
        ev.reset();
    });
    raw->Add([&] { calls.push_back('y'); });
    (*raw)();
    EXPECT_EQ(calls, (std::vector<char>{'x'}));
    EXPECT_EQ(ev, nullptr);
}

TEST(Event, UnknownTokenAndEmptyHandlerChangeNothing) {
    Event<int> ev;
    EXPECT_EQ(ev.Add(nullptr), 0u);
    ev.Remove(12345);
    EXPECT_TRUE(ev.Empty());
    ev(1);  // no subscriber: nothing happens
}

TEST(Event, SubscriptionRemovesOnScopeExit) {
    Event<> ev;
    int n = 0;
    {
        Subscription s(ev, [&] { ++n; });
        ev();
    }
    ev();
    EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace qv
