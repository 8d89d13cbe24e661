#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/Biquad.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// Mixes the playing voices into stereo float samples. The main thread (through `AudioSource`) sets what
/// each voice plays; the audio device's thread pulls samples with `Render`. Both sides take one mutex,
/// the main thread only to copy a few parameters and the audio thread for one block's mix, so neither
/// waits long; no game code ever runs on the audio thread. Without a device, `Update` moves the playheads
/// on with the frame clock, so sounds still end on time and nothing is heard.
class AudioMixer {
public:
    static constexpr int kOutputChannels = 2;
    /// The two master switches of the settings: music and sound effects.
    enum class Group { Music, Effects };
    using VoiceId = uint32_t;

    /// What a voice plays and how.
    struct VoiceParams {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        float pitch = 1; ///< playback speed; 2 is an octave up
        bool loop = false;
        bool mute = false;
        Group group = Group::Effects;
        bool lowPass = false; ///< an enabled low-pass filter on the source's object
        float cutoff = 5000;  ///< Hz
        float resonanceQ = 1;
    };
    struct VoiceState {
        bool playing = false; ///< started and not yet ended or stopped (paused voices count)
        bool paused = false;
        double time = 0; ///< seconds into the clip
    };

    /// The mixer the game's sources use; it lives until the process ends (the audio thread may still be
    /// pulling from it while statics are torn down).
    static AudioMixer& Default();

    explicit AudioMixer(int outputRate = AudioClip::kDefaultFrequency);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // --- main thread ---
    VoiceId CreateVoice();
    void DestroyVoice(VoiceId id);
    /// Sets a voice's parameters. A different clip stops it (as swapping a source's clip does).
    void SetParams(VoiceId id, const VoiceParams& params);
    /// Starts from the beginning.
    void Play(VoiceId id);
    void Stop(VoiceId id);
    void Pause(VoiceId id);
    /// Goes on from where `Pause` left off; nothing for a voice that is not paused.
    void UnPause(VoiceId id);
    VoiceState State(VoiceId id) const;
    /// Plays a clip once on a voice of its own that goes when the clip ends.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, Group group);

    void SetGroupEnabled(Group group, bool enabled);
    bool groupEnabled(Group group) const;
    void SetMasterVolume(float volume);

    int outputRate() const;
    /// The device runs at another rate: clips are resampled to it.
    void SetOutputRate(int rate);
    /// Called by a device when it opens and closes; while one is attached, `Update` does nothing.
    void SetDeviceAttached(bool attached);
    bool deviceAttached() const;
    /// Once per frame with the frame's real seconds: without a device, plays the voices on silently.
    void Update(float seconds);
    /// Stops and forgets every voice and restores the switches (tests).
    void Reset();
    size_t voiceCount() const;

    // --- audio thread (or tests) ---
    /// Writes `frames` stereo frames (2 * frames floats, interleaved) of the mix, clipped to -1..1.
    void Render(float* out, size_t frames);
    /// Moves every playing voice on by `seconds` as if rendered, producing nothing.
    void Advance(double seconds);

private:
    struct Voice {
        VoiceId id = 0;
        VoiceParams params;
        bool playing = false;
        bool paused = false;
        bool oneShot = false;
        bool filterWasOn = false;
        double position = 0; ///< frames into the clip
        std::array<detail::Biquad, 2> filter;
        std::vector<int16_t> scratch; ///< the block of a packed clip being played
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void MixLocked(float* out, size_t frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    int rate_;
    float master_ = 1;
    bool musicOn_ = true, effectsOn_ = true;
    bool device_ = false;
    double pendingFrames_ = 0;
};

} // namespace engine
