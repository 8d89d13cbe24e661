/*
 * Checks how a signal treats its two sorts of listener: those AddListener adds for good, and those
 * that last only as long as the Subscription returned by Connect. The listeners record or count
 * their calls, and the tests raise the signal and compare the result. Connecting and disconnecting
 * in the middle of a raise is covered as well.
 */
#include "engine/signal/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::Signal;
using engine::Subscription;

TEST(SignalTest, ListenersRunInConnectionOrderUntilTheirSubscriptionGoes) {
    Signal<int> signal;
    std::vector<std::string> calls;
    signal.AddListener([&](int v) { calls.push_back("lifelong " + std::to_string(v)); });
    // Kept in an optional so that reset() can destroy the subscription partway through the test,
    // which disconnects its listener.
    std::optional<Subscription> first =
        signal.Connect([&](int v) { calls.push_back("first " + std::to_string(v)); });
    Subscription second = signal.Connect([&](int v) { calls.push_back("second " + std::to_string(v)); });

    signal.Invoke(1);
    first.reset();
    signal.Invoke(2);

    EXPECT_EQ(calls,
              (std::vector<std::string>{"lifelong 1", "first 1", "second 1", "lifelong 2", "second 2"}));
    EXPECT_EQ(signal.listenerCount(), 2u);
    EXPECT_TRUE(second.active());
}

TEST(SignalTest, ChangesDuringARaiseCountFromTheNextListenerCallOn) {
    Signal<> signal;
    std::vector<std::string> calls;
    Subscription late;
    // Declared before the killer, whose lambda captures it by reference, and filled only after the
    // killer is connected, so that the killer runs first.
    Subscription victim;
    Subscription killer = signal.Connect([&] {
        calls.push_back("killer");
        victim.Reset();
        // The check keeps the second raise from connecting the listener anew.
        if (!late) late = signal.Connect([&] { calls.push_back("late"); });
    });
    victim = signal.Connect([&] { calls.push_back("victim"); });

    signal.Invoke();
    signal.Invoke();

    // The victim, taken off before its turn, never runs; "late" runs from the second raise on.
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "killer", "late"}));
}

TEST(SignalTest, ASubscriptionOutlivingItsSignalIsHarmless) {
    Subscription kept;
    {
        Signal<int> signal;
        kept = signal.Connect([](int) {});
        EXPECT_TRUE(kept.active());
    }
    EXPECT_FALSE(kept.active());
    kept.Reset();
}

TEST(SignalTest, MovedSubscriptionsKeepTheirListenerAndReleasedOnesStay) {
    Signal<> signal;
    int calls = 0;
    Subscription a = signal.Connect([&] { ++calls; });
    Subscription b = std::move(a);
    EXPECT_FALSE(a.active());
    signal.Invoke();
    // Release gives up the handle without disconnecting, so the second raise still counts and
    // brings the total to 2.
    b.Release();
    signal.Invoke();
    EXPECT_EQ(calls, 2);
    signal.RemoveAllListeners();
    signal.Invoke();
    EXPECT_EQ(calls, 2);
    // A null callback is not connected, and the subscription returned is inactive.
    EXPECT_FALSE(signal.Connect(nullptr).active());
}

TEST(SignalTest, ACopyKeepsLifelongListenersButNotSubscriptions) {
    Signal<> original;
    int lifelong = 0, subscribed = 0;
    original.AddListener([&] { ++lifelong; });
    Subscription sub = original.Connect([&] { ++subscribed; });
    Signal<> copy(original);
    copy.Invoke();
    EXPECT_EQ(lifelong, 1);
    EXPECT_EQ(subscribed, 0);
}
