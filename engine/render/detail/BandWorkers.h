#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {

/// A few threads that share out the bands of a picture with the calling thread: `Run` returns when every
/// band is done. There are usually more bands than threads, and each thread takes the next band left as
/// soon as it is free, so a band full of drawing does not hold the others up. The threads touch nothing
/// but what the job gives them.
class BandWorkers {
public:
    /// `threads` - 1 threads besides the caller (none for one).
    explicit BandWorkers(int threads);
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;
    ~BandWorkers();

    int threads() const { return threads_; }
    /// Calls `job(band)` once for every band in [0, bands), spread over the threads, and waits for all.
    void Run(int bands, const std::function<void(int band)>& job);
    /// The same without waiting and without the calling thread, which can get on with something else
    /// meanwhile (with a single thread the job is done right here). One job at a time: a job still going
    /// is waited for first.
    void Start(int bands, std::function<void(int band)> job);
    /// Returns when the job started last is done.
    void Wait();
    /// Takes the bands still left of the job started last on the calling thread too, then waits for it.
    void Finish();
    /// Whether the job started last is done (no waiting).
    bool Idle();

private:
    void Loop();
    void Work();

    int threads_;
    std::vector<std::thread> pool_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    std::function<void(int)> job_;
    int bands_ = 0;
    std::atomic<int> next_{0};
    unsigned long generation_ = 0;
    int busy_ = 0; ///< pool threads still on the current run
    bool quit_ = false;
};

} // namespace engine::detail
