#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

/// Small signal-processing pieces shared by the music and the sound effects. Everything here is
/// deterministic: the sound of the game never draws from the game's random source, so a seeded run plays
/// the same lineup whether or not music is being made.
namespace audio_detail {

inline constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

inline float MidiToHz(float note) {
    return 440.f * std::exp2((note - 69.f) / 12.f);
}

/// floor() for the moderate values of phases and angles, without a library call in the inner loops.
inline float Floor(float x) {
    const float i = static_cast<float>(static_cast<int>(x));
    return i > x ? i - 1.f : i;
}

/// A sine good to about 1e-4, several times cheaper than the library's: a whole loop of music calls it
/// millions of times.
inline float FastSin(float x) {
    constexpr float pi = std::numbers::pi_v<float>;
    x -= kTwoPi * Floor((x + pi) * (1.f / kTwoPi));
    if (x > 0.5f * pi)
        x = pi - x;
    else if (x < -0.5f * pi)
        x = -pi - x;
    const float x2 = x * x;
    return x * (1.f + x2 * (-1.f / 6.f + x2 * (1.f / 120.f + x2 * (-1.f / 5040.f))));
}

/// An exponential fall computed by one multiply a sample: `Next` gives 1, then less by `seconds` per e.
class Decay {
public:
    Decay(float seconds, int rate)
        : mul_(std::exp(-1.f / (std::max(seconds, 1e-4f) * static_cast<float>(rate)))) {}
    float Next() {
        const float v = value_;
        value_ *= mul_;
        return v;
    }

private:
    float value_ = 1;
    float mul_;
};

/// A small xorshift generator for noise and musical choices.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    /// 0 to 1.
    float Uniform() { return static_cast<float>(Next() >> 8) * (1.f / 16777216.f); }
    /// -1 to 1.
    float Bipolar() { return Uniform() * 2.f - 1.f; }
    /// lo to hi, both included.
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
    bool Chance(float p) { return Uniform() < p; }

private:
    uint32_t state_;
};

/// Zavalishin's topology-preserving state-variable filter: stable at any cutoff below half the rate and
/// cheap to retune every block, which the filter sweeps of the music need.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    void Set(float cutoffHz, float q, int rate) {
        const float fc = std::clamp(cutoffHz, 10.f, 0.45f * static_cast<float>(rate));
        g_ = std::tan(std::numbers::pi_v<float> * fc / static_cast<float>(rate));
        k_ = 1.f / std::max(q, 0.05f);
        a1_ = 1.f / (1.f + g_ * (g_ + k_));
    }
    Out Process(float x) {
        const float v3 = x - ic2_;
        const float v1 = a1_ * ic1_ + g_ * a1_ * v3;
        const float v2 = ic2_ + g_ * v1;
        ic1_ = 2.f * v1 - ic1_;
        ic2_ = 2.f * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    float g_ = 0, k_ = 1, a1_ = 1, ic1_ = 0, ic2_ = 0;
};

/// A band-limited sawtooth step (PolyBLEP), so bright synths do not alias into a hiss.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

/// An oscillator with a phase in [0, 1).
class Osc {
public:
    /// `phase` in cycles; any value is folded into [0, 1).
    explicit Osc(float phase = 0) : phase_(phase - std::floor(phase)) {}
    float Sine(float hz, int rate) { return FastSin(kTwoPi * Advance(hz, rate)); }
    float Saw(float hz, int rate) {
        const float dt = hz / static_cast<float>(rate);
        const float p = Advance(hz, rate);
        return 2.f * p - 1.f - PolyBlep(p, dt);
    }
    float Square(float hz, int rate) {
        const float dt = hz / static_cast<float>(rate);
        const float p = Advance(hz, rate);
        float q = p < 0.5f ? 1.f : -1.f;
        q += PolyBlep(p, dt);
        q -= PolyBlep(p < 0.5f ? p + 0.5f : p - 0.5f, dt);
        return q;
    }
    float Triangle(float hz, int rate) {
        const float p = Advance(hz, rate);
        return 4.f * std::fabs(p - 0.5f) - 1.f;
    }

private:
    /// The phase before this sample, then one sample on.
    float Advance(float hz, int rate) {
        const float p = phase_;
        phase_ += hz / static_cast<float>(rate);
        if (phase_ >= 1.f) phase_ -= Floor(phase_);
        return p;
    }
    float phase_;
};

/// Attack, hold at full, then an exponential fall: the shape of most hits and plucks.
inline float HitEnvelope(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

/// A linear fade over the last `release` seconds of a note `length` long, after which it is silent.
inline float ReleaseGate(float t, float length, float release) {
    if (t >= length) return 0;
    const float left = length - t;
    return left < release ? left / release : 1.f;
}

/// Adds `src * gain` into `dest` from `offset`, growing `dest` when needed.
inline void MixInto(std::vector<float>& dest, const std::vector<float>& src, size_t offset, float gain) {
    if (dest.size() < offset + src.size()) dest.resize(offset + src.size(), 0.f);
    float* d = dest.data() + offset;
    for (size_t i = 0; i < src.size(); ++i) d[i] += src[i] * gain;
}

} // namespace audio_detail
