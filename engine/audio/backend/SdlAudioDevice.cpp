/*
 * Connects an AudioMixer to an SDL output device that pulls its samples through a callback. Open
 * starts SDL's audio subsystem, opens a device and gives the mixer the rate it actually got before
 * unpausing; from then on Callback has the mixer render straight into SDL's buffer. The mixer is
 * borrowed, not owned, so it must outlive the device.
 */
#include "engine/audio/backend/SdlAudioDevice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Log.h"

#include <SDL.h>

#include <cstring>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound (") + SDL_GetError() + ")");
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice());
    d->mixer_ = &mixer;
    SDL_AudioSpec want{}, have{};
    want.freq = mixer.outputRate();
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kOutputChannels;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = d.get();
    // Only the frequency may differ from the request. SDL converts the other properties itself, so
    // Callback can count on interleaved native floats.
    d->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (d->device_ == 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    d->rate_ = have.freq;
    mixer.SetOutputRate(have.freq);
    mixer.SetDeviceAttached(true);
    SDL_PauseAudioDevice(d->device_, 0);
    return d;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_) {
        SDL_CloseAudioDevice(device_); // waits for a running callback to return
        mixer_->SetDeviceAttached(false);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Callback(void* user, uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    // The length is in bytes: a stereo frame takes 8, so 8192 bytes are 1024 frames.
    size_t frames = static_cast<size_t>(length) / (sizeof(float) * AudioMixer::kOutputChannels);
    if (!self || !self->mixer_) {
        std::memset(stream, 0, static_cast<size_t>(length));
        return;
    }
    self->mixer_->Render(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
