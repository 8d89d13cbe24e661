/*
 * Shares the numbered bands of a job between a fixed pool and the calling thread. Start publishes
 * the job under the mutex and raises the generation; each pool thread then takes bands from a
 * common counter until they run out and checks in through the busy count. Run does all of this in
 * one call, while Start leaves the caller free until Finish or Wait.
 */
#include "engine/render/detail/BandWorkers.h"

#include <algorithm>

namespace engine::detail {

BandWorkers::BandWorkers(int threads) : threads_(std::max(1, threads)) {
    for (int t = 1; t < threads_; ++t) pool_.emplace_back([this] { Loop(); });
}

BandWorkers::~BandWorkers() {
    // Loop tests for quitting before it looks for a new generation, so a thread waking late would
    // otherwise leave without checking in.
    Wait();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    start_.notify_all();
    for (std::thread& t : pool_) t.join();
}

void BandWorkers::Work() {
    // With 3 bands, 0, 1 and 2 are each handed out once; a thread that draws 3 or more stops.
    for (int band; (band = next_.fetch_add(1, std::memory_order_relaxed)) < bands_;) job_(band);
}

void BandWorkers::Run(int bands, const std::function<void(int)>& job) {
    if (bands <= 0) return;
    if (threads_ == 1 || bands == 1) {
        Wait();
        for (int b = 0; b < bands; ++b) job(b);
        return;
    }
    Start(bands, job);
    Work();
    Wait();
}

void BandWorkers::Start(int bands, std::function<void(int)> job) {
    Wait();
    if (bands <= 0) return;
    if (threads_ == 1) {
        for (int b = 0; b < bands; ++b) job(b);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = std::move(job);
        bands_ = bands;
        next_.store(0, std::memory_order_relaxed);
        // The calling thread is not counted, as it never checks in.
        busy_ = threads_ - 1;
        ++generation_;
    }
    start_.notify_all();
}

void BandWorkers::Wait() {
    // Every pool thread checks in, even one that found no band left, before the job may go.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
    job_ = nullptr;
}

void BandWorkers::Finish() {
    // Only the calling thread starts and lets go of jobs, so `job_` is its own to read here.
    if (threads_ > 1 && job_) Work();
    Wait();
}

bool BandWorkers::Idle() {
    std::lock_guard lock(mutex_);
    return busy_ == 0;
}

void BandWorkers::Loop() {
    unsigned long seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            start_.wait(lock, [&] { return quit_ || generation_ != seen; });
            if (quit_) return;
            seen = generation_;
        }
        Work();
        {
            std::lock_guard lock(mutex_);
            if (--busy_ == 0) done_.notify_one();
        }
    }
}

} // namespace engine::detail
