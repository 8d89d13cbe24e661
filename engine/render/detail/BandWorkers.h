#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {

/// A few threads that each take one horizontal band of a picture while the calling thread takes the
/// first: `Run` returns when every band is done. The threads touch nothing but what the job gives them.
class BandWorkers {
public:
    /// `bands` - 1 threads (none for a single band).
    explicit BandWorkers(int bands);
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;
    ~BandWorkers();

    int bands() const { return bands_; }
    /// Calls `job(band)` for every band at once, band 0 on this thread, and waits for all of them.
    void Run(const std::function<void(int band)>& job);

private:
    void Loop(int band);

    int bands_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(int)>* job_ = nullptr;
    unsigned long generation_ = 0;
    int pending_ = 0;
    bool quit_ = false;
};

} // namespace engine::detail
