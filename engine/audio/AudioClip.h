#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound in memory: mono or stereo float samples (-1..1), interleaved, at a sample rate (44100 Hz by
/// default). The art is procedural, so clips are made by a function or from a buffer (see `Synth`). A
/// clip never changes once made, so the audio thread may read it while the game holds it.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    /// A clip from interleaved samples. Null (with a log line) unless `channels` is 1 or 2 and the sample
    /// count is a whole number of frames; samples that are not finite numbers become silence and the
    /// rest are kept within -1..1, so one bad value cannot blow up the mix.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels = 1, int frequency = kDefaultFrequency);
    /// A mono clip of `seconds`, sample i being `generator(i / frequency)`.
    static std::shared_ptr<AudioClip> Generate(std::string name, float seconds,
                                               const std::function<float(double t)>& generator,
                                               int frequency = kDefaultFrequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    /// Samples per channel.
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    /// Seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }
    const std::vector<float>& samples() const { return samples_; }

    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int frequency_;
};

} // namespace engine
