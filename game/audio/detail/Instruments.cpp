/*
 * Renders single drum hits, bass notes, chords and lead notes into buffers of one float per frame.
 * Each function sizes its buffer from a length in seconds, then builds every sample from
 * oscillators or seeded noise, a filter and an envelope over the time since the note began.
 * Oscillators, filters and generators are local to a call, so equal arguments give equal samples
 * and notes can be rendered in any order. Chords and leads come back longer than the note asked
 * for, because their tail is appended, while bass notes and risers end at the requested length.
 */
#include "game/audio/detail/Instruments.h"

#include "game/audio/detail/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace audio_detail {
namespace {

// Negative lengths become zero, since converting a negative float to an unsigned size is
// undefined.
size_t Frames(float seconds, int rate) {
    return static_cast<size_t>(std::max(seconds, 0.f) * static_cast<float>(rate));
}

// Taken from the index rather than summed step by step, so rounding errors do not build up over a
// long note.
float Seconds(size_t i, int rate) {
    return static_cast<float>(i) / static_cast<float>(rate);
}

/// A few cents of spread per voice of a detuned stack.
float Cents(float cents) {
    // 1200 cents make an octave, so 9 cents is a factor of about 1.0052.
    return std::exp2(cents / 1200.f);
}

} // namespace

std::vector<float> Kick(int rate, float punchHz, float decay, float click) {
    // Five decay times bring the envelope below 1% before the buffer ends; a decay of 0.3 s gives
    // 1.55 s.
    const float length = decay * 5.f + 0.05f;
    std::vector<float> out(Frames(length, rate));
    Osc body;
    Rng noise(0x4B1Cu);
    Svf clickFilter;
    clickFilter.Set(3500.f, 0.7f, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i, rate);
        // The pitch falls fast from the punch to the body, which is what makes a kick thump not ring.
        const float hz = 45.f + (punchHz - 45.f) * std::exp(-t / 0.035f);
        // The oscillator keeps its phase while the frequency changes, so the sweep has no jumps.
        float v = body.Sine(hz, rate) * HitEnvelope(t, 0.002f, decay);
        v += clickFilter.Process(noise.Bipolar()).band * click * HitEnvelope(t, 0.0005f, 0.004f);
        // The soft clip thickens the hit and holds every sample within 0.85 either way.
        out[i] = std::tanh(v * 1.6f) * 0.85f;
    }
    return out;
}

std::vector<float> Clap(int rate, uint32_t seed) {
    std::vector<float> out(Frames(0.35f, rate));
    Rng noise(seed);
    Svf band;
    band.Set(1300.f, 1.2f, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i, rate);
        // Three quick slaps and a short room tail: the hands of a crowd, not a single snap.
        float e = 0;
        // The envelope is zero before its start time, so each slap waits its turn. Taking the
        // maximum instead of the sum keeps overlapping slaps from piling up above 1.
        for (float start : {0.f, 0.011f, 0.022f}) e = std::max(e, HitEnvelope(t - start, 0.0008f, 0.006f));
        e = std::max(e, 0.55f * HitEnvelope(t - 0.03f, 0.002f, 0.09f));
        // The envelope comes after the filter, so the filter's ringing cannot blur the edges of
        // the slaps.
        out[i] = band.Process(noise.Bipolar()).band * e * 2.2f;
    }
    return out;
}

std::vector<float> Hat(int rate, bool open, float brightness, uint32_t seed) {
    const float decay = open ? 0.16f : 0.028f;
    // Six decay times: about 0.17 s closed and 0.96 s open.
    std::vector<float> out(Frames(decay * 6.f, rate));
    Rng noise(seed);
    Svf high;
    // A brightness of 0 puts the cutoff at 6500 Hz, and 1 puts it at 10000 Hz.
    high.Set(6500.f + 3500.f * brightness, 0.8f, rate);
    // Six inharmonic squares give the metal its shimmer over the noise.
    static constexpr std::array<float, 6> kMetal{205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
    std::array<Osc, 6> metal;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i, rate);
        float m = 0;
        // The squares' fundamentals lie between about 349 and 1360 Hz, well below the high-pass,
        // so mainly their upper harmonics are heard.
        for (size_t k = 0; k < kMetal.size(); ++k) m += metal[k].Square(kMetal[k] * 1.7f, rate);
        const float x = noise.Bipolar() * 0.7f + m * 0.08f;
        out[i] = high.Process(x).high * HitEnvelope(t, 0.0005f, decay) * 0.8f;
    }
    return out;
}

std::vector<float> Rim(int rate, uint32_t seed) {
    std::vector<float> out(Frames(0.12f, rate));
    Rng noise(seed);
    Osc tone;
    Svf band;
    band.Set(3800.f, 2.f, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i, rate);
        const float body = tone.Sine(1650.f, rate) * HitEnvelope(t, 0.0005f, 0.012f);
        // The noise outlasts the 1650 Hz tone, whose decay is 12 ms against 20 ms here.
        const float snap = band.Process(noise.Bipolar()).band * HitEnvelope(t, 0.001f, 0.02f);
        out[i] = body * 0.5f + snap * 1.2f;
    }
    return out;
}

std::vector<float> Crash(int rate, uint32_t seed) {
    // Four times the 0.55 s decay, by which point the crash is down to about 2%.
    std::vector<float> out(Frames(2.2f, rate));
    Rng noise(seed);
    Svf high;
    high.Set(4200.f, 0.6f, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i, rate);
        out[i] = high.Process(noise.Bipolar()).high * HitEnvelope(t, 0.003f, 0.55f) * 0.6f;
    }
    return out;
}

std::vector<float> Riser(int rate, float seconds, uint32_t seed) {
    std::vector<float> out(Frames(seconds, rate));
    Rng noise(seed);
    Svf band;
    for (size_t i = 0; i < out.size(); ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(out.size());
        // The sweep is exponential, so it climbs evenly in pitch: 300 Hz at the start, about 1640
        // Hz halfway, 9000 Hz at the end.
        if (i % 32 == 0) band.Set(300.f * std::pow(30.f, u), 2.5f, rate);
        // Squaring the progress holds the level back: a quarter at halfway, then full at the end,
        // with no fade after it.
        out[i] = band.Process(noise.Bipolar()).band * u * u * 0.9f;
    }
    return out;
}

std::vector<float> Bass(int rate, float midi, float seconds, float grit, float cutoff) {
    const float hz = MidiToHz(midi);
    std::vector<float> out(Frames(seconds, rate));
    Osc sub, saw(0.25f);
    Svf filter;
    // The filter is retuned every 16 samples, starting with sample 0, so it is set before its
    // first use. Its cutoff begins at 3.5 times `cutoff`.
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i, rate);
        // The filter opens on the attack and closes into the body: a bass that speaks, then sits low.
        if (i % 16 == 0) filter.Set(cutoff * (1.f + 2.5f * std::exp(-t / 0.07f)), 1.1f, rate);
        // A grit of 0 is a pure sine; 1 is the full saw over half the sine.
        const float raw = sub.Sine(hz, rate) * (1.f - 0.5f * grit) + saw.Saw(hz, rate) * grit;
        // The release lies inside the note and reaches zero at `seconds`, so the buffer ends
        // without a click. Between attack and release the level eases from 1 towards 0.75.
        const float amp = std::min(t / 0.004f, 1.f) * ReleaseGate(t, seconds, 0.02f) *
                          (0.75f + 0.25f * std::exp(-t / 0.15f));
        out[i] = filter.Process(raw).low * amp;
    }
    return out;
}

// Renders each note in full with its own oscillators and filter, then adds it to the shared
// buffer. The cost therefore grows with the number of notes.
std::vector<float> Chord(int rate, const std::vector<int>& notes, float seconds, ChordVoice voice,
                         float cutoff) {
    const bool sustained = voice == ChordVoice::Pad;
    const float release = sustained ? 0.6f : voice == ChordVoice::EPiano ? 0.3f : 0.08f;
    std::vector<float> out(Frames(seconds + release, rate));
    // Without notes the result is silence of the usual length, and the division below is avoided.
    if (notes.empty()) return out;
    // Notes at different pitches add up roughly by power, so the square root keeps chords of
    // different sizes about equally loud: four notes get 0.5 each.
    const float noteGain = 1.f / std::sqrt(static_cast<float>(notes.size()));
    for (size_t n = 0; n < notes.size(); ++n) {
        const float hz = MidiToHz(static_cast<float>(notes[n]));
        // Offsets the starting phases from note to note, so their waves do not all peak together
        // at the attack.
        const float seed = static_cast<float>(n) * 0.37f;
        Osc a(seed), b(seed + 0.3f), c(seed + 0.6f), mod, sub;
        std::array<Osc, 5> stack{Osc(seed), Osc(seed + 0.21f), Osc(seed + 0.43f), Osc(seed + 0.65f),
                                 Osc(seed + 0.87f)};
        Svf filter;
        Decay tine(0.18f, rate), body(1.1f, rate);
        const float low = hz * Cents(-9), high = hz * Cents(9), padLow = hz * Cents(-7),
                    padHigh = hz * Cents(7);
        static constexpr std::array<float, 5> kSpread{-16.f, -7.f, 0.f, 7.f, 16.f};
        std::array<float, 5> spread{};
        for (size_t k = 0; k < spread.size(); ++k) spread[k] = hz * Cents(kSpread[k]);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i, rate);
            // Defaults for the voices to override; the pad, for one, keeps the plain cutoff.
            float v = 0, env = 1, fc = cutoff;
            switch (voice) {
            case ChordVoice::EPiano: {
                // Two-operator FM: the bright tine fades first, the round body stays.
                const float index = 0.4f + 2.2f * tine.Next();
                v = FastSin(index * mod.Sine(hz, rate)) * 0.4f + b.Sine(hz, rate) * 0.6f;
                env = std::min(t / 0.003f, 1.f) * body.Next();
                fc = cutoff * 3.f;
                break;
            }
            case ChordVoice::Organ:
                v = a.Sine(hz, rate) * 0.6f + b.Sine(hz * 2.f, rate) * 0.35f + c.Sine(hz * 3.f, rate) * 0.2f +
                    sub.Square(hz * 0.5f, rate) * 0.15f;
                // Settles at 0.2 instead of zero, so a held organ chord sounds until its release.
                env = HitEnvelope(t, 0.004f, 0.35f) * 0.8f + 0.2f;
                fc = cutoff * (1.f + 1.5f * std::exp(-t / 0.08f));
                break;
            case ChordVoice::Stab:
                v = (a.Saw(low, rate) + b.Saw(high, rate) + c.Square(hz * 0.5f, rate) * 0.5f) * 0.45f;
                env = HitEnvelope(t, 0.003f, 0.22f);
                fc = cutoff * (0.6f + 2.f * std::exp(-t / 0.06f));
                break;
            case ChordVoice::Pad:
                v = (a.Saw(padLow, rate) + b.Saw(padHigh, rate) + c.Triangle(hz * 2.f, rate) * 0.5f) * 0.35f;
                // A pad held for less than 0.35 s starts its release before reaching full level.
                env = std::min(t / 0.35f, 1.f);
                break;
            case ChordVoice::Supersaw: {
                for (size_t k = 0; k < stack.size(); ++k) v += stack[k].Saw(spread[k], rate);
                // Scales five stacked saws back to a peak of roughly 1.
                v *= 0.22f;
                env = std::min(t / 0.006f, 1.f) * (0.7f + 0.3f * std::exp(-t / 0.12f));
                fc = cutoff * (0.8f + 1.2f * std::exp(-t / 0.1f));
                break;
            }
            }
            if (i % 16 == 0) filter.Set(fc, 0.9f, rate);
            // Full until the note ends, then a straight fade over the appended tail. A pad held
            // for 2 s is at half level at 2.3 s and silent at 2.6 s.
            const float gate = t < seconds ? 1.f : std::max(0.f, 1.f - (t - seconds) / release);
            out[i] += filter.Process(v).low * env * gate * noteGain;
        }
    }
    return out;
}

std::vector<float> Lead(int rate, float midi, float seconds, LeadVoice voice, float cutoff) {
    const float hz = MidiToHz(midi);
    const float tail = voice == LeadVoice::Bell ? 0.9f : 0.12f;
    std::vector<float> out(Frames(seconds + tail, rate));
    Osc a, b(0.33f), mod, vibrato;
    Svf filter;
    Decay shimmer(0.12f, rate), ring(0.45f, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i, rate);
        float v = 0, env = 1, fc = cutoff;
        switch (voice) {
        case LeadVoice::Bell: {
            const float index = 0.3f + 3.f * shimmer.Next();
            // A modulator at 3.5 times the note gives overtones that do not line up with it, hence
            // the metallic strike over the plain sine.
            v = FastSin(index * mod.Sine(hz * 3.5f, rate)) * 0.3f + a.Sine(hz, rate) * 0.7f;
            env = std::min(t / 0.002f, 1.f) * ring.Next();
            fc = cutoff * 4.f;
            break;
        }
        case LeadVoice::Pluck:
            v = a.Saw(hz, rate) * 0.6f + b.Square(hz * Cents(5), rate) * 0.3f;
            env = HitEnvelope(t, 0.002f, 0.16f);
            // Opens at 3.4 times `cutoff` and closes to 0.4 within a fraction of a second, which
            // makes the pluck.
            fc = cutoff * (0.4f + 3.f * std::exp(-t / 0.05f));
            break;
        case LeadVoice::Square:
            v = a.Square(hz, rate) * 0.5f + b.Sine(hz * 2.f, rate) * 0.15f;
            // Falls to 0.4 and holds there, so the note lasts as long as its key.
            env = HitEnvelope(t, 0.006f, 0.5f) * 0.6f + 0.4f;
            break;
        case LeadVoice::Saw: {
            // Vibrato of 0.4%, about 7 cents, at 5.5 Hz. It fades in over 0.2 s, so the note
            // starts in tune.
            const float wobble = 1.f + 0.004f * vibrato.Sine(5.5f, rate) * std::min(t / 0.2f, 1.f);
            v = (a.Saw(hz * wobble * Cents(-6), rate) + b.Saw(hz * wobble * Cents(6), rate)) * 0.4f;
            env = HitEnvelope(t, 0.004f, 0.3f) * 0.5f + 0.5f;
            fc = cutoff * (1.f + std::exp(-t / 0.08f));
            break;
        }
        }
        // `fc` is worked out for each sample but applied only on every sixteenth, which spares the
        // costly retune.
        if (i % 16 == 0) filter.Set(fc, 1.f, rate);
        const float gate = t < seconds ? 1.f : std::max(0.f, 1.f - (t - seconds) / tail);
        // A bell rings on after its key is let go; the synths stop with the note.
        const float held = voice == LeadVoice::Bell ? 1.f : gate;
        out[i] = filter.Process(v).low * env * held;
    }
    return out;
}

} // namespace audio_detail
