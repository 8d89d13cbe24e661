#include "engine/render/detail/BandWorkers.h"

#include <algorithm>

namespace engine::detail {

BandWorkers::BandWorkers(int bands) : bands_(std::max(1, bands)) {
    for (int b = 1; b < bands_; ++b) threads_.emplace_back([this, b] { Loop(b); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    start_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void BandWorkers::Run(const std::function<void(int)>& job) {
    if (bands_ == 1) {
        job(0);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        pending_ = bands_ - 1;
        ++generation_;
    }
    start_.notify_all();
    job(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return pending_ == 0; });
    job_ = nullptr;
}

void BandWorkers::Loop(int band) {
    unsigned long seen = 0;
    for (;;) {
        const std::function<void(int)>* job;
        {
            std::unique_lock lock(mutex_);
            start_.wait(lock, [&] { return quit_ || generation_ != seen; });
            if (quit_) return;
            seen = generation_;
            job = job_;
        }
        (*job)(band);
        {
            std::lock_guard lock(mutex_);
            if (--pending_ == 0) done_.notify_one();
        }
    }
}

} // namespace engine::detail
