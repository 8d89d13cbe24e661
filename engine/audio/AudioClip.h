#pragma once

#include "engine/audio/PackedPcm.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound in memory: mono or stereo 16-bit samples, interleaved, at a sample rate (44100 Hz by default).
/// Sixteen bits are what the ear gets from any device and half the bytes of float samples, which matters
/// for the club's music loops (a minute each). The art is procedural, so clips are made by a function or
/// from a float buffer (-1..1, see `Synth`), or straight from 16-bit samples by code that composes into
/// them. A long mono clip (the music) may hold its samples packed without loss (`PackedPcm`): readers go
/// through `WindowAt`, which unpacks a block at a time. A clip never changes once made, so the audio thread
/// may read it while the game holds it.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;
    /// The 16-bit value of a full-scale sample: -1..1 maps onto -32767..32767, so both ends are exact.
    static constexpr float kFullScale = 32767.f;

    /// A clip from interleaved float samples. Null (with a log line) unless `channels` is 1 or 2 and the
    /// sample count is a whole number of frames; samples that are not finite numbers become silence and
    /// the rest are kept within -1..1, so one bad value cannot blow up the mix.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<float>& interleaved,
                                                  int channels = 1, int frequency = kDefaultFrequency);
    /// A clip from interleaved 16-bit samples, checked as `FromSamples` checks.
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, std::vector<int16_t> interleaved,
                                                int channels = 1, int frequency = kDefaultFrequency);
    /// A mono clip of packed samples (`packed` finished); null, with a log line, for a rate out of range.
    static std::shared_ptr<AudioClip> FromPacked(std::string name, PackedPcm packed,
                                                 int frequency = kDefaultFrequency);
    /// A mono clip of `seconds`, sample i being `generator(i / frequency)`.
    static std::shared_ptr<AudioClip> Generate(std::string name, float seconds,
                                               const std::function<float(double t)>& generator,
                                               int frequency = kDefaultFrequency);

    /// The nearest 16-bit sample to `value` (-1..1; beyond is clipped, not a number is silence).
    static int16_t ToPcm16(float value);
    static float ToFloat(int16_t sample) { return static_cast<float>(sample) * (1.f / kFullScale); }

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    /// Samples per channel.
    size_t frames() const {
        return packed_.blocks() > 0 ? packed_.size() : samples_.size() / static_cast<size_t>(channels_);
    }
    /// Seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }
    /// Every sample, interleaved; a copy, unpacked, for a packed clip (tests and tools).
    std::vector<int16_t> samples() const { return packed_.blocks() > 0 ? packed_.Unpacked() : samples_; }
    /// Sample `index` of the interleaved samples (a packed clip unpacks its block: use `WindowAt` to read
    /// on).
    int16_t pcm(size_t index) const;
    /// The same as a float (-1..1).
    float sample(size_t index) const { return ToFloat(pcm(index)); }
    /// Bytes the samples take.
    size_t bytes() const {
        return packed_.blocks() > 0 ? packed_.bytes() : samples_.size() * sizeof(int16_t);
    }
    bool packed() const { return packed_.blocks() > 0; }

    /// Consecutive samples: frames [first, first + count), interleaved.
    struct Window {
        const int16_t* samples = nullptr;
        size_t first = 0, count = 0;
        bool Holds(size_t frame) const { return frame - first < count; }
    };
    /// The window that holds `frame`: all of a plain clip, or the block of a packed one, unpacked into
    /// `scratch`. Outside it, `pcm` of the frame that starts the next block (or the clip) costs nothing.
    Window WindowAt(size_t frame, std::vector<int16_t>& scratch) const;

    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);
    AudioClip(std::string name, PackedPcm packed, int frequency);

private:
    std::string name_;
    std::vector<int16_t> samples_;
    PackedPcm packed_;
    int channels_;
    int frequency_;
};

} // namespace engine
