#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

/// Plays a clip. Field changes reach the mixer at the end of the frame (and at once on every call
/// below or `Apply`). An `AudioLowPassFilter` on the same object filters it. Switching the component or
/// its object off stops it; with `playOnAwake` it starts again when switched on.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip; ///< a different clip stops the source
    float volume = 1;                ///< 0 to 1
    float pitch = 1;                 ///< playback speed
    bool loop = false;
    bool mute = false; ///< silent, but time goes on
    bool playOnAwake = false;
    /// Which master switch it answers to (the settings' music and sound effects).
    AudioMixer::Group group = AudioMixer::Group::Effects;

    AudioSource() = default;
    /// A source feeding another mixer than the default one (tests).
    explicit AudioSource(AudioMixer& mixer) : mixer_(&mixer) {}
    ~AudioSource() override;

    /// Plays the clip from the start.
    void Play();
    void Stop();
    /// Holds the clip where it is; `UnPause` goes on from there.
    void Pause();
    void UnPause();
    /// Plays `clip` once over whatever this source plays, at `volume * volumeScale`; later changes to the
    /// source do not touch it.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

    /// Playing and not paused.
    bool isPlaying() const;
    bool isPaused() const;
    /// Seconds into the clip.
    float time() const;

    /// Sends the fields (and the filter's) to the mixer now.
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    AudioMixer& mixer() const { return mixer_ ? *mixer_ : AudioMixer::Default(); }
    AudioMixer::VoiceId Voice();

    AudioMixer* mixer_ = nullptr;
    AudioMixer::VoiceId voice_ = 0;
};

} // namespace engine
