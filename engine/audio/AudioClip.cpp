#include "engine/audio/AudioClip.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> s, int channels,
                                                  int frequency) {
    if (channels != 1 && channels != 2) {
        Log::Error("AudioClip " + name + ": " + std::to_string(channels) +
                   " channels; only mono and stereo play");
        return nullptr;
    }
    if (s.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("AudioClip " + name + ": " + std::to_string(s.size()) +
                   " samples do not make whole stereo frames");
        return nullptr;
    }
    if (frequency < 1000 || frequency > 192000) {
        Log::Error("AudioClip " + name + ": sample rate " + std::to_string(frequency) +
                   " Hz is out of range");
        return nullptr;
    }
    for (float& v : s) v = std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f;
    return std::make_shared<AudioClip>(std::move(name), std::move(s), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Generate(std::string name, float seconds,
                                               const std::function<float(double t)>& generator,
                                               int frequency) {
    if (!(seconds > 0) || !generator) return FromSamples(std::move(name), {}, 1, frequency);
    size_t n = static_cast<size_t>(std::ceil(static_cast<double>(seconds) * frequency));
    std::vector<float> s(n);
    for (size_t i = 0; i < n; ++i) s[i] = generator(static_cast<double>(i) / frequency);
    return FromSamples(std::move(name), std::move(s), 1, frequency);
}

} // namespace engine
