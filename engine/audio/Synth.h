#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Attack, decay and release in seconds, sustain as a level, over a note of a given length.
struct SoundEnvelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;
    /// The gain at `t` seconds into a note `length` seconds long.
    float Gain(float t, float length) const;
};

/// Small sound-making helpers for procedural clips: tones, glides, noise, drum hits, an envelope, and
/// mixing pieces into a buffer. Mono float buffers at 44100 Hz unless a rate is given. Deterministic: the
/// noise has its own seed and never touches the game's random source.
class Synth {
public:
    static constexpr int kRate = AudioClip::kDefaultFrequency;
    enum class Wave { Sine, Square, Saw, Triangle };

    using Envelope = SoundEnvelope;

    static std::vector<float> Tone(float frequency, float seconds, Wave wave = Wave::Sine,
                                   float amplitude = 0.5f, Envelope envelope = {}, int rate = kRate);
    /// A tone gliding from one pitch to another (exponentially, as the ear hears it).
    static std::vector<float> Sweep(float fromHz, float toHz, float seconds, Wave wave = Wave::Sine,
                                    float amplitude = 0.5f, Envelope envelope = {}, int rate = kRate);
    static std::vector<float> Noise(float seconds, float amplitude = 0.3f, Envelope envelope = {},
                                    uint32_t seed = 1, int rate = kRate);
    static std::vector<float> Kick(float amplitude = 0.9f, int rate = kRate);
    static std::vector<float> Snare(float amplitude = 0.5f, int rate = kRate);
    static std::vector<float> HiHat(float amplitude = 0.25f, int rate = kRate);

    /// Adds `src * gain` into `dest` from frame `offset`, growing `dest` when needed.
    static void MixInto(std::vector<float>& dest, std::span<const float> src, size_t offset, float gain = 1);
    /// A loop of `bars` bars at `bpm`: a kick on every beat, a hat between beats, a snare on beats two and
    /// four, and a bass note per beat going round `bassNotes` (Hz). Exactly loop-length long.
    static std::vector<float> ClubLoop(float bpm, int bars, std::span<const float> bassNotes,
                                       int rate = kRate);
    /// A mono clip from a buffer.
    static std::shared_ptr<AudioClip> ToClip(std::string name, std::vector<float> samples, int rate = kRate);
};

} // namespace engine
