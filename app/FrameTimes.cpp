/*
 * Keeps how long frames took and sums a run up as JSON. `Add` stores a time in milliseconds and
 * stamps the clock, so the span from first to last frame is known. `Write` turns both into a frame
 * rate and asks `QuantileMs` for the percentiles.
 */
#include "app/FrameTimes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

void FrameTimes::Add(std::chrono::duration<double> work, bool presented) {
    auto now = std::chrono::steady_clock::now();
    if (work_.empty()) first_ = now;
    last_ = now;
    if (work_.size() < kMaxKept) work_.push_back(static_cast<float>(work.count() * 1000.0));
    if (presented) ++presented_;
}

double FrameTimes::QuantileMs(double q) const {
    if (work_.empty()) return 0;
    std::vector<float> sorted = work_;
    // Nearest rank: the smallest time at least a share `q` of the frames do not exceed.
    double rank = std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(sorted.size()));
    // With 10 frames, q 0.5 gives rank 5 and index 4, q 0.99 rank 10 and index 9; q 0 is lifted to
    // rank 1, index 0.
    size_t k = std::min(sorted.size() - 1, static_cast<size_t>(std::max(1.0, rank)) - 1);
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(k), sorted.end());
    return sorted[k];
}

bool FrameTimes::Write(const std::string& path, const std::string& renderer) const {
    // With no frames or one, this is 0, and the test below then keeps `size() - 1` from wrapping.
    // The rate uses `n - 1` because `n` frames have that many gaps between them.
    double seconds = std::chrono::duration<double>(last_ - first_).count();
    nlohmann::json j{{"frames", work_.size()},
                     {"presented", presented_},
                     {"seconds", seconds},
                     {"fps", seconds > 0 ? static_cast<double>(work_.size() - 1) / seconds : 0.0},
                     {"p50Ms", QuantileMs(0.5)},
                     {"p90Ms", QuantileMs(0.9)},
                     {"p99Ms", QuantileMs(0.99)},
                     {"maxMs", QuantileMs(1.0)},
                     {"renderer", renderer},
                     {"workMs", work_}};
    std::ofstream out(path);
    out << j.dump() << '\n';
    return static_cast<bool>(out);
}
