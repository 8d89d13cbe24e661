/*
 * Tests frame pacing without real waiting. The pacer is given a clock and a sleep function that
 * share one variable, which moves only when a frame's work is added or a sleep jumps to its
 * deadline, so the results are exact.
 */
#include "engine/time/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace std::chrono_literals;

namespace {
// A loop whose frames take the given times, on a clock that only moves when the loop works or sleeps.
std::vector<FramePacer::Clock::duration> FrameStarts(std::initializer_list<std::chrono::microseconds> work,
                                                     int& sleeps) {
    FramePacer::Clock::time_point now{};
    sleeps = 0;
    FramePacer pacer(
        16ms, [&] { return now; },
        [&](FramePacer::Clock::time_point until) {
            ++sleeps;
            EXPECT_GT(until, now) << "sleeps only into the future";
            now = until;
        });
    std::vector<FramePacer::Clock::duration> starts;
    for (auto w : work) {
        starts.push_back(pacer.Wait().time_since_epoch());
        now += w;
    }
    return starts;
}
} // namespace

TEST(FramePacer, FramesStartOnePeriodApartAndAStallIsNotCaughtUp) {
    struct Case {
        const char* what;
        std::initializer_list<std::chrono::microseconds> work;
        std::vector<FramePacer::Clock::duration> starts;
        int sleeps;
    };
    // With a 16 ms period, work of 20 ms begun at 16 ends at 36, past the deadline of 32; the next
    // frame starts at once and the one after is back on schedule at 48. A stall of 100 ms ends at
    // 116, and the next start is 116 + 16 = 132, not 128.
    const Case cases[] = {
        {"short frames sleep to each deadline", {2ms, 5ms, 1ms, 3ms}, {0ms, 16ms, 32ms, 48ms}, 3},
        {"one long frame is made up by the next", {2ms, 20ms, 2ms, 2ms}, {0ms, 16ms, 36ms, 48ms}, 2},
        {"a stall starts the schedule afresh", {2ms, 100ms, 2ms, 2ms}, {0ms, 16ms, 116ms, 132ms}, 2},
    };
    for (const Case& c : cases) {
        int sleeps = 0;
        EXPECT_EQ(FrameStarts(c.work, sleeps), c.starts) << c.what;
        EXPECT_EQ(sleeps, c.sleeps) << c.what;
    }
}
