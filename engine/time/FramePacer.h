#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Holds a window's loop to a steady frame rate by sleeping to each frame's deadline, never by spinning.
/// Deadlines follow each other one period apart, so waking a little late does not make the game slower
/// than the rate; a loop that fell behind by more than a frame starts afresh instead of racing to catch
/// up. Where presenting already waits for the display (vsync), give a period a little shorter than the
/// display's: the pacer then never holds a frame back, and only throttles a "vsync" that does not wait.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    /// Reads the time; sleeps until a time. Both replaceable for tests.
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    explicit FramePacer(std::chrono::nanoseconds period, Now now = Clock::now,
                        SleepUntil sleepUntil = DefaultSleep);

    /// Sleeps until the coming frame's deadline (at once when it has passed) and returns the time the
    /// frame starts at.
    Clock::time_point Wait();
    std::chrono::nanoseconds period() const { return period_; }
    void SetPeriod(std::chrono::nanoseconds period) { period_ = period; }

private:
    static void DefaultSleep(Clock::time_point until);

    std::chrono::nanoseconds period_;
    Now now_;
    SleepUntil sleepUntil_;
    Clock::time_point deadline_{};
    bool started_ = false;
};

} // namespace engine
