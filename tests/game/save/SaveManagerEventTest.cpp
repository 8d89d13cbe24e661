/*
 * Exercises the handler list of Event. Add returns a token that Remove takes to drop that one
 * handler, and Invoke passes its arguments to the remaining handlers in the order they were added.
 * Handlers may also change the list while a raise is running.
 */
#include "game/util/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

TEST(Event, HandlersRunInSubscriptionOrderUntilRemoved) {
    Event<void(int)> event;
    Calls calls;
    EXPECT_FALSE(event.HasSubscribers());
    auto a = event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_NE(a, b);
    EXPECT_TRUE(event.HasSubscribers());
    event.Invoke(1);
    EXPECT_TRUE(event.Remove(a));
    EXPECT_FALSE(event.Remove(a)) << "a token is removed once";
    // Zero is what Add returns for a refused handler, so it must match no subscription.
    EXPECT_FALSE(event.Remove(0));
    event.Invoke(2);
    EXPECT_TRUE(event.Remove(b));
    EXPECT_FALSE(event.HasSubscribers());
    event.Invoke(3);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "b2"}));
}

TEST(Event, ChangesMadeByHandlersDuringARaiseAreSafe) {
    Event<void()> event;
    Calls calls;
    // Both tokens are declared ahead of the handlers because the first lambda captures them by
    // reference. It reads their values only when Invoke runs, after both assignments.
    Event<void()>::Token second = 0;
    Event<void()>::Token self = 0;
    // The first handler removes the second and itself, and adds a third.
    self = event.Add([&] {
        calls.push_back("first");
        event.Remove(second);
        event.Remove(self);
        event.Add([&] { calls.push_back("third"); });
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"first"}))
        << "a removed handler is not called; an added one waits for the next raise";
    event.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "third"}));
}

TEST(Event, AnEmptyHandlerIsRefused) {
    Event<void(int)> event;
    EXPECT_EQ(event.Add(nullptr), 0u);
    EXPECT_FALSE(event.HasSubscribers());
}

} // namespace
