/*
 * Builds sounds as vectors of float samples and layers them into drums and a club loop. Sweep and
 * Noise generate the raw samples and shape them with the envelope's Gain; Tone, Kick, Snare and
 * HiHat are settings of those two. MixInto adds one sound to another at a frame offset, which is
 * how ClubLoop places its beats. Every sound in a mix must be made at the same rate, since offsets
 * and lengths are counted in frames.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

float WaveAt(Synth::Wave w, double phase) { // phase in cycles
    // Only the fraction of a cycle matters, so phase may grow without limit: 3.25 and 0.25 give
    // the same value.
    double p = phase - std::floor(phase);
    switch (w) {
    case Synth::Wave::Sine:
        return static_cast<float>(std::sin(kTau * p));
    case Synth::Wave::Square:
        return p < 0.5 ? 1.f : -1.f;
    case Synth::Wave::Saw:
        return static_cast<float>(2 * p - 1);
    case Synth::Wave::Triangle:
        return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    }
    return 0;
}

// Rounds up, so a partial frame still gets a sample: 0.25 s at 11025 Hz is 2756.25, hence 2757.
// Zero, negative and NaN lengths give none.
size_t FramesFor(float seconds, int rate) {
    return seconds > 0 ? static_cast<size_t>(std::ceil(static_cast<double>(seconds) * rate)) : 0;
}

// xorshift32: a private noise source, so sounds never shift the game's random draws.
struct Noise32 {
    // Must not be 0, which the shifts and xors would leave at 0 forever; Noise swaps a zero seed
    // for 1.
    uint32_t s;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.f - 1.f;
    }
};

} // namespace

// With attack 0.1, decay 0.1 and sustain 0.5, t = 0.15 is halfway down the decay and gives 0.75.
// The tests for stages above zero also prevent division by zero.
float SoundEnvelope::Gain(float t, float length) const {
    if (t < 0 || t > length) return 0;
    float g;
    if (attack > 0 && t < attack)
        g = t / attack;
    else if (decay > 0 && t < attack + decay)
        g = 1 - (1 - sustain) * (t - attack) / decay;
    else
        g = sustain;
    float tail = length - t;
    // Release multiplies the current level, so a sound too short to reach sustain still fades to 0
    // at its end.
    if (release > 0 && tail < release) g *= tail / release;
    return std::clamp(g, 0.f, 1.f);
}

std::vector<float> Synth::Tone(float frequency, float seconds, Wave wave, float amplitude, Envelope env,
                               int rate) {
    return Sweep(frequency, frequency, seconds, wave, amplitude, env, rate);
}

std::vector<float> Synth::Sweep(float fromHz, float toHz, float seconds, Wave wave, float amplitude,
                                Envelope env, int rate) {
    size_t n = FramesFor(seconds, rate);
    std::vector<float> out(n);
    double phase = 0;
    double f0 = std::max(1.f, fromHz), f1 = std::max(1.f, toHz);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        // Equal times cover equal frequency ratios: 100 to 400 Hz passes 200 Hz halfway. The floor
        // of 1 Hz on both ends keeps the ratio finite.
        double f = f0 * std::pow(f1 / f0, t / seconds);
        out[i] = WaveAt(wave, phase) * amplitude * env.Gain(static_cast<float>(t), seconds);
        // Adding up the phase keeps the wave continuous while the frequency changes; computing it
        // as f * t would bend the pitch.
        phase += f / rate;
    }
    return out;
}

std::vector<float> Synth::Noise(float seconds, float amplitude, Envelope env, uint32_t seed, int rate) {
    size_t n = FramesFor(seconds, rate);
    std::vector<float> out(n);
    Noise32 rng{seed ? seed : 1u};
    for (size_t i = 0; i < n; ++i)
        out[i] =
            rng.Next() * amplitude * env.Gain(static_cast<float>(static_cast<double>(i) / rate), seconds);
    return out;
}

std::vector<float> Synth::Kick(float amplitude, int rate) {
    return Sweep(150, 42, 0.32f, Wave::Sine, amplitude, {0.002f, 0.1f, 0.35f, 0.18f}, rate);
}

std::vector<float> Synth::Snare(float amplitude, int rate) {
    std::vector<float> out = Noise(0.18f, amplitude, {0.001f, 0.04f, 0.3f, 0.12f}, 7, rate);
    MixInto(out, Tone(190, 0.1f, Wave::Triangle, amplitude * 0.5f, {0.001f, 0.03f, 0.2f, 0.06f}, rate), 0);
    return out;
}

// The difference runs from the back so that n[i - 1] is still the original sample when it is used.
std::vector<float> Synth::HiHat(float amplitude, int rate) {
    std::vector<float> n = Noise(0.05f, amplitude, {0.001f, 0.01f, 0.4f, 0.035f}, 99, rate);
    // A first difference keeps the hiss and drops the body: a cheap high-pass.
    for (size_t i = n.size(); i-- > 1;) n[i] = (n[i] - n[i - 1]) * 0.5f;
    return n;
}

// Grows `dest` with silence when needed and never shortens it. `src` must not view `dest`, as the
// resize may move its samples.
void Synth::MixInto(std::vector<float>& dest, std::span<const float> src, size_t offset, float gain) {
    if (dest.size() < offset + src.size()) dest.resize(offset + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) dest[offset + i] += src[i] * gain;
}

std::vector<float> Synth::ClubLoop(float bpm, int bars, std::span<const float> bassNotes, int rate) {
    bpm = std::clamp(std::isfinite(bpm) ? bpm : 120.f, 40.f, 240.f);
    bars = std::clamp(bars, 1, 64);
    // At 120 bpm a beat is 0.5 s, so 4 bars are 16 beats and 8 s.
    double beat = 60.0 / bpm;
    int beats = bars * 4;
    auto frameAt = [&](double seconds) { return static_cast<size_t>(seconds * rate); };
    size_t total = frameAt(beat * beats);
    std::vector<float> out(total, 0.f);
    std::vector<float> kick = Kick(0.8f, rate), snare = Snare(0.35f, rate), hat = HiHat(0.2f, rate);
    for (int b = 0; b < beats; ++b) {
        double t = b * beat;
        MixInto(out, kick, frameAt(t));
        MixInto(out, hat, frameAt(t + beat / 2));
        if (b % 2 == 1) MixInto(out, snare, frameAt(t));
        if (!bassNotes.empty()) {
            // Notes repeat in order, one per beat: with three notes, beat 3 plays the first again.
            float note = bassNotes[static_cast<size_t>(b) % bassNotes.size()];
            auto bass = Tone(note, static_cast<float>(beat * 0.9), Wave::Saw, 0.18f,
                             {0.005f, 0.1f, 0.6f, 0.05f}, rate);
            MixInto(out, bass, frameAt(t + beat * 0.05));
        }
    }
    // Whatever rang past the end wraps round to the start, so the loop is seamless.
    for (size_t i = total; i < out.size(); ++i) out[i - total] += out[i];
    // The tail is cut only after it has been added to the start.
    out.resize(total);
    for (float& v : out) v = std::clamp(v, -1.f, 1.f);
    return out;
}

// `rate` must be the one the samples were made at, or pitch and length change.
std::shared_ptr<AudioClip> Synth::ToClip(std::string name, std::vector<float> samples, int rate) {
    return AudioClip::FromSamples(std::move(name), std::move(samples), 1, rate);
}

} // namespace engine
