/*
 * Builds sound clips and reads samples back from either of two stores, a plain 16-bit vector or
 * packed blocks. The factories share one check of channels, sample count and rate; on refusal they
 * log and return null, otherwise they hand the samples to a constructor, which checks nothing
 * itself. Float input and generated sound go through the same conversion to 16 bits.
 */
#include "engine/audio/AudioClip.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// Why a clip of `count` samples cannot play, or empty when it can.
std::string Refusal(size_t count, int channels, int frequency) {
    if (channels != 1 && channels != 2)
        return std::to_string(channels) + " channels; only mono and stereo play";
    // The channel test has to come first, since zero channels would make this a division by zero.
    // An empty clip passes.
    if (count % static_cast<size_t>(channels) != 0)
        return std::to_string(count) + " samples do not make whole stereo frames";
    if (frequency < 1000 || frequency > 192000)
        return "sample rate " + std::to_string(frequency) + " Hz is out of range";
    return {};
}
} // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), frequency_(frequency) {}

AudioClip::AudioClip(std::string name, PackedPcm packed, int frequency)
    : name_(std::move(name)), packed_(std::move(packed)), channels_(1), frequency_(frequency) {}

int16_t AudioClip::pcm(size_t index) const {
    if (!packed()) return samples_[index];
    const size_t block = index / PackedPcm::kBlock;
    // A block's first sample comes without the buffer and the unpacking that any other index pays
    // for.
    if (index % PackedPcm::kBlock == 0) return packed_.BlockStart(block);
    std::vector<int16_t> scratch(PackedPcm::kBlock);
    packed_.Unpack(block, scratch.data());
    return scratch[index % PackedPcm::kBlock];
}

// A packed window points into `scratch`, so it holds only until that buffer is reused or resized;
// a plain one points into the clip itself. Frame kBlock + 3 falls in block 1, whose window starts
// at frame kBlock.
AudioClip::Window AudioClip::WindowAt(size_t frame, std::vector<int16_t>& scratch) const {
    if (!packed()) return {samples_.data(), 0, frames()};
    const size_t block = frame / PackedPcm::kBlock;
    if (scratch.size() < PackedPcm::kBlock) scratch.resize(PackedPcm::kBlock);
    const size_t count = packed_.Unpack(block, scratch.data());
    return {scratch.data(), block * PackedPcm::kBlock, count};
}

int16_t AudioClip::ToPcm16(float value) {
    // Tested before the clamp, so infinity becomes silence and not full scale. In range, 0.25
    // gives 8191.75 and rounds to 8192, while 2 is clipped to 32767.
    if (!std::isfinite(value)) return 0;
    return static_cast<int16_t>(std::lrint(std::clamp(value, -1.f, 1.f) * kFullScale));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& s, int channels,
                                                  int frequency) {
    if (std::string why = Refusal(s.size(), channels, frequency); !why.empty()) {
        Log::Error("AudioClip " + name + ": " + why);
        return nullptr;
    }
    std::vector<int16_t> pcm(s.size());
    std::transform(s.begin(), s.end(), pcm.begin(), ToPcm16);
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, std::vector<int16_t> s, int channels,
                                                int frequency) {
    if (std::string why = Refusal(s.size(), channels, frequency); !why.empty()) {
        Log::Error("AudioClip " + name + ": " + why);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(s), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromPacked(std::string name, PackedPcm packed, int frequency) {
    if (std::string why = Refusal(packed.size(), 1, frequency); !why.empty()) {
        Log::Error("AudioClip " + name + ": " + why);
        return nullptr;
    }
    if (packed.blocks() == 0)
        return std::make_shared<AudioClip>(std::move(name), std::vector<int16_t>{}, 1, frequency);
    return std::make_shared<AudioClip>(std::move(name), std::move(packed), frequency);
}

std::shared_ptr<AudioClip> AudioClip::Generate(std::string name, float seconds,
                                               const std::function<float(double t)>& generator,
                                               int frequency) {
    // Written as a negation so that a NaN length also ends up as an empty clip.
    if (!(seconds > 0) || !generator) return FromSamples(std::move(name), {}, 1, frequency);
    // Rounds up, so part of a sample still gets a whole one: 0.00001 s at 44100 Hz is 0.441, hence
    // 1 sample.
    size_t n = static_cast<size_t>(std::ceil(static_cast<double>(seconds) * frequency));
    std::vector<int16_t> s(n);
    for (size_t i = 0; i < n; ++i) s[i] = ToPcm16(generator(static_cast<double>(i) / frequency));
    return FromPcm16(std::move(name), std::move(s), 1, frequency);
}

} // namespace engine
