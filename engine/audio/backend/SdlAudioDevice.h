#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioMixer;

/// The sound card: an SDL audio device whose callback pulls stereo float samples from a mixer. Only the
/// mixer's `Render` runs on SDL's audio thread. When no device opens (headless, no sound card), `Open`
/// returns null with a log line and the game goes on silently (the mixer keeps time through `Update`).
class SdlAudioDevice {
public:
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer);
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    /// Stops the callback before anything else goes.
    ~SdlAudioDevice();

    int rate() const { return rate_; }

private:
    SdlAudioDevice() = default;
    static void Callback(void* user, uint8_t* stream, int length);

    AudioMixer* mixer_ = nullptr;
    uint32_t device_ = 0;
    int rate_ = 0;
};

} // namespace engine
