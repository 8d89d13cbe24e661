#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {

/// A second-order low-pass filter (the audio cookbook's), for one channel. Coefficients are recomputed only
/// when the cutoff or resonance change, and the state is kept across changes so a sweep stays smooth.
class Biquad {
public:
    void SetLowPass(float cutoff, float q, float rate) {
        cutoff = std::clamp(std::isfinite(cutoff) ? cutoff : 22000.f, 10.f, rate * 0.45f);
        q = std::clamp(std::isfinite(q) ? q : 1.f, 0.1f, 10.f);
        if (cutoff == cutoff_ && q == q_ && rate == rate_) return;
        cutoff_ = cutoff;
        q_ = q;
        rate_ = rate;
        double w0 = 2 * std::numbers::pi * cutoff / rate;
        double cw = std::cos(w0), alpha = std::sin(w0) / (2 * q);
        double a0 = 1 + alpha;
        b0_ = (1 - cw) / 2 / a0;
        b1_ = (1 - cw) / a0;
        b2_ = b0_;
        a1_ = -2 * cw / a0;
        a2_ = (1 - alpha) / a0;
    }
    float Process(float x) {
        double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }
    void Reset() { z1_ = z2_ = 0; }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
    float cutoff_ = -1, q_ = -1, rate_ = -1;
};

} // namespace engine::detail
