/*
 * Each source owns at most one mixer voice, created on first need and addressed by voice_, where 0
 * means none. The public fields are only copies until Apply sends them, which LateUpdate does each
 * time it runs once a voice exists.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

AudioSource::~AudioSource() {
    if (voice_) mixer().DestroyVoice(voice_);
}

AudioMixer::VoiceId AudioSource::Voice() {
    if (!voice_) voice_ = mixer().CreateVoice();
    return voice_;
}

void AudioSource::Apply() {
    AudioMixer::VoiceParams p;
    p.clip = clip;
    p.volume = volume;
    p.pitch = pitch;
    p.loop = loop;
    p.mute = mute;
    p.group = group;
    if (gameObject())
        if (auto* f = gameObject()->GetComponent<AudioLowPassFilter>(); f && f->isActiveAndEnabled()) {
            p.lowPass = true;
            p.cutoff = f->cutoffFrequency;
            p.resonanceQ = f->lowpassResonanceQ;
        }
    mixer().SetParams(Voice(), p);
}

void AudioSource::Play() {
    // Apply must come first: it creates the voice, and a new clip sent after starting would stop
    // it.
    Apply();
    mixer().Play(voice_);
}

void AudioSource::Stop() {
    if (voice_) mixer().Stop(voice_);
}

void AudioSource::Pause() {
    if (voice_) mixer().Pause(voice_);
}

void AudioSource::UnPause() {
    if (!voice_) return;
    // If the clip was swapped during the pause, this stops the voice and UnPause resumes nothing.
    Apply();
    mixer().UnPause(voice_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    // Mute and volume are fixed here, because the one-shot's voice is not tied to this source.
    float v = mute ? 0.f : volume * volumeScale;
    mixer().PlayOneShot(std::move(oneShot), v, group);
}

bool AudioSource::isPlaying() const {
    if (!voice_) return false;
    AudioMixer::VoiceState s = mixer().State(voice_);
    return s.playing && !s.paused;
}

bool AudioSource::isPaused() const {
    return voice_ && mixer().State(voice_).paused;
}

float AudioSource::time() const {
    return voice_ ? static_cast<float>(mixer().State(voice_).time) : 0.f;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    if (voice_) Apply();
}

void AudioSource::OnDestroy() {
    if (voice_) mixer().DestroyVoice(voice_);
    // Clearing the id keeps the destructor from destroying the voice again.
    voice_ = 0;
}

} // namespace engine
