#include <gtest/gtest.h>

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
