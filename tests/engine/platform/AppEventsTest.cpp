/*
 * Checks that pause and focus listeners run in the order they were added and only while their
 * Subscription is held. The lists are static, so the tests keep subscriptions in locals, which
 * remove the listeners at the end of the scope.
 */
#include "engine/platform/AppEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AppEvents;

TEST(AppEvents, CallsListenersInOrderUntilTheirSubscriptionGoes) {
    std::vector<std::string> calls;
    auto first =
        AppEvents::OnApplicationPause([&](bool p) { calls.push_back(std::string("a") + (p ? "1" : "0")); });
    auto focus =
        AppEvents::OnApplicationFocus([&](bool f) { calls.push_back(std::string("f") + (f ? "1" : "0")); });
    {
        // This subscription ends with the block, so the log has "b1" but no "b0".
        auto second = AppEvents::OnApplicationPause(
            [&](bool p) { calls.push_back(std::string("b") + (p ? "1" : "0")); });
        AppEvents::RaisePause(true);
        EXPECT_TRUE(AppEvents::isPaused());
    }
    AppEvents::RaisePause(false);
    EXPECT_FALSE(AppEvents::isPaused());
    AppEvents::RaiseFocus(false);
    EXPECT_FALSE(AppEvents::hasFocus());
    // Moving hands the registration over: "f1" still arrives through the new holder, and after its
    // Reset the last two raises add nothing.
    engine::Subscription moved = std::move(focus);
    EXPECT_FALSE(focus.active());
    AppEvents::RaiseFocus(true);
    moved.Reset();
    AppEvents::RaiseFocus(false);
    AppEvents::RaiseFocus(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a0", "f0", "f1"}));
}

TEST(AppEvents, ListenersMayChangeTheListsWhileBeingCalled) {
    std::vector<std::string> calls;
    engine::Subscription second, third, late;
    auto first = AppEvents::OnApplicationPause([&](bool) {
        calls.push_back("first");
        third.Reset(); // removed during the raise: not called
        // A listener added during a raise waits for the next one. The check stops the second raise
        // from adding it again.
        if (!late.active()) late = AppEvents::OnApplicationPause([&](bool) { calls.push_back("late"); });
    });
    second = AppEvents::OnApplicationPause([&](bool) {
        calls.push_back("second");
        second.Reset(); // removes itself while running
    });
    third = AppEvents::OnApplicationPause([&](bool) { calls.push_back("third"); });

    AppEvents::RaisePause(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    AppEvents::RaisePause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}
