#include "engine/time/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(std::chrono::nanoseconds period, Now now, SleepUntil sleepUntil)
    : period_(period), now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

void FramePacer::DefaultSleep(Clock::time_point until) {
    std::this_thread::sleep_until(until);
}

FramePacer::Clock::time_point FramePacer::Wait() {
    Clock::time_point now = now_();
    if (!started_) {
        started_ = true;
        deadline_ = now;
        return now;
    }
    deadline_ += period_;
    if (deadline_ + period_ < now) {
        // A stall (a load, a dragged window): the frames it took are gone, not owed.
        deadline_ = now;
        return now;
    }
    if (deadline_ > now) {
        sleepUntil_(deadline_);
        return deadline_;
    }
    return now;
}

} // namespace engine
