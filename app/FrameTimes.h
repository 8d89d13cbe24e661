#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

/// The times a window's frames took to make, from the frame's start to its present (the pacing sleep left
/// out), for the benchmark scripts: written as one JSON object at the end of a run.
class FrameTimes {
public:
    void Add(std::chrono::duration<double> work, bool presented);
    size_t frames() const { return work_.size(); }
    /// The `q`-th quantile (0..1) in milliseconds; 0 with no frames.
    double QuantileMs(double q) const;
    /// {"frames", "presented", "seconds", "fps", "p50Ms", "p90Ms", "p99Ms", "maxMs", "renderer", "workMs"
    /// (every frame's time in order)}; false when the file cannot be written.
    bool Write(const std::string& path, const std::string& renderer) const;

private:
    /// Enough for hours of frames; later ones are counted but not kept.
    static constexpr size_t kMaxKept = 1'000'000;
    std::vector<float> work_;
    size_t presented_ = 0;
    std::chrono::steady_clock::time_point first_{}, last_{};
};
