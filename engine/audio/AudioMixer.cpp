/*
 * Voices sit in one vector behind one mutex: the control calls edit a voice's parameters and
 * flags, and MixLocked reads them to add its samples to the output block. Render, Update and
 * Advance all end in MixLocked, the last two without a buffer, so playheads move by the same step
 * whether or not sound is produced. A voice's position counts clip frames, not output frames, so
 * it stays valid when the output rate changes. An unknown id does nothing, or yields a default
 * state.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer& AudioMixer::Default() {
    static AudioMixer* mixer = new AudioMixer(); // never destroyed: see the header
    return *mixer;
}

// The lower bound keeps rate_ a valid divisor for the step in MixLocked; a rate of 0 becomes 8000.
AudioMixer::AudioMixer(int outputRate) : rate_(std::clamp(outputRate, 8000, 192000)) {}

// The mutex must be held, and the pointer is good only until voices_ next grows or shrinks, since
// either may move the elements.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

AudioMixer::VoiceId AudioMixer::CreateVoice() {
    std::lock_guard lock(mutex_);
    Voice v;
    v.id = nextId_++;
    // Id 0 is skipped when the counter wraps, because AudioSource keeps 0 to mean that it has no
    // voice.
    if (nextId_ == 0) nextId_ = 1;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioMixer::DestroyVoice(VoiceId id) {
    std::shared_ptr<const AudioClip> last; // released after the lock, on this thread
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end(); ++it)
        if (it->id == id) {
            last = std::move(it->params.clip);
            voices_.erase(it);
            return;
        }
}

// Sending the same clip again keeps the playhead and flags, so AudioSource can call this each
// frame without restarting the sound.
void AudioMixer::SetParams(VoiceId id, const VoiceParams& p) {
    std::shared_ptr<const AudioClip> old;
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v) return;
    if (v->params.clip != p.clip) {
        v->playing = v->paused = false;
        v->position = 0;
        // This reference is declared before the lock and so outlives it: a clip last owned by the
        // voice is freed after the mutex is released.
        old = v->params.clip;
    }
    v->params = p;
}

void AudioMixer::Play(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->position = 0;
        v->paused = false;
        v->playing = v->params.clip && v->params.clip->frames() > 0;
        for (auto& f : v->filter) f.Reset();
    }
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->playing = v->paused = false;
        v->position = 0;
    }
}

void AudioMixer::Pause(VoiceId id) {
    std::lock_guard lock(mutex_);
    // Only a playing voice can be paused, and whatever clears playing leaves paused false too, so
    // paused implies playing.
    if (Voice* v = Find(id); v && v->playing) v->paused = true;
}

void AudioMixer::UnPause(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->paused = false;
}

AudioMixer::VoiceState AudioMixer::State(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    if (!v) return {};
    // The clip's own frequency turns frames into clip seconds whatever the pitch: frame 11025 of a
    // 22050 Hz clip is 0.5 s.
    double rate = v->params.clip ? v->params.clip->frequency() : AudioClip::kDefaultFrequency;
    return {v->playing, v->paused, v->position / rate};
}

// Loop stays false and pitch 1, so mixing brings the voice to its end, where MixLocked erases it.
void AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, Group group) {
    if (!clip || clip->frames() == 0) return;
    std::lock_guard lock(mutex_);
    Voice v;
    v.id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    v.params.clip = std::move(clip);
    v.params.volume = volume;
    v.params.group = group;
    v.playing = true;
    v.oneShot = true;
    voices_.push_back(std::move(v));
}

// Voices of a group switched off keep moving at zero gain, so they are further along when it is
// switched on again.
void AudioMixer::SetGroupEnabled(Group group, bool enabled) {
    std::lock_guard lock(mutex_);
    (group == Group::Music ? musicOn_ : effectsOn_) = enabled;
}

bool AudioMixer::groupEnabled(Group group) const {
    std::lock_guard lock(mutex_);
    return group == Group::Music ? musicOn_ : effectsOn_;
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    // NaN would pass through the clamp unchanged, so it is caught first; infinity becomes silence
    // too.
    master_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
}

int AudioMixer::outputRate() const {
    std::lock_guard lock(mutex_);
    return rate_;
}

void AudioMixer::SetOutputRate(int rate) {
    std::lock_guard lock(mutex_);
    rate_ = std::clamp(rate, 8000, 192000);
}

void AudioMixer::SetDeviceAttached(bool attached) {
    std::lock_guard lock(mutex_);
    device_ = attached;
    pendingFrames_ = 0;
}

bool AudioMixer::deviceAttached() const {
    std::lock_guard lock(mutex_);
    return device_;
}

void AudioMixer::Update(float seconds) {
    if (!(seconds > 0)) return;
    std::lock_guard lock(mutex_);
    if (device_) return;
    // Whole frames only, carrying the rest, so many short frames add up to the right time.
    pendingFrames_ += static_cast<double>(seconds) * rate_;
    // At 44100 Hz a call of 0.001 s is 44.1 frames: 44 are played and 0.1 is kept, so the tenth
    // such call plays 45.
    auto frames = static_cast<size_t>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    if (frames > 0) MixLocked(nullptr, frames);
}

// Unlike Update, this also runs with a device attached, and it drops a fraction of a frame instead
// of carrying it.
void AudioMixer::Advance(double seconds) {
    if (!(seconds > 0)) return;
    std::lock_guard lock(mutex_);
    MixLocked(nullptr, static_cast<size_t>(seconds * rate_));
}

void AudioMixer::Reset() {
    std::vector<Voice> gone;
    std::lock_guard lock(mutex_);
    // The voices are destroyed after the lock is released. nextId_ is not reset, so an id still
    // held by a source does not match the next new voice.
    gone.swap(voices_);
    master_ = 1;
    musicOn_ = effectsOn_ = true;
    pendingFrames_ = 0;
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::Render(float* out, size_t frames) {
    if (!out || frames == 0) return;
    std::lock_guard lock(mutex_);
    MixLocked(out, frames);
}

// The mutex must be held. A null `out` moves the playheads without producing samples.
void AudioMixer::MixLocked(float* out, size_t frames) {
    if (out) std::fill(out, out + frames * kOutputChannels, 0.f);
    float rate = static_cast<float>(rate_);
    for (Voice& v : voices_) {
        if (!v.playing || v.paused || !v.params.clip) continue;
        const AudioClip& clip = *v.params.clip;
        size_t len = clip.frames();
        if (len == 0) {
            v.playing = false;
            continue;
        }
        // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output steps by
        // 0.5 * 2 = 1.
        double step = static_cast<double>(clip.frequency()) / rate_ *
                      (std::isfinite(v.params.pitch) ? std::clamp(v.params.pitch, 0.01f, 8.f) : 1.f);
        bool groupOn = v.params.group == Group::Music ? musicOn_ : effectsOn_;
        float gain = v.params.mute || !groupOn ? 0.f : std::clamp(v.params.volume, 0.f, 1.f) * master_;
        if (!std::isfinite(gain)) gain = 0;
        bool filter = v.params.lowPass;
        if (filter) {
            if (!v.filterWasOn)
                for (auto& f : v.filter) f.Reset();
            for (auto& f : v.filter) f.SetLowPass(v.params.cutoff, v.params.resonanceQ, rate);
        }
        v.filterWasOn = filter;

        // A filtered voice at zero gain still takes the full path when there is a buffer, so the
        // filter's memory keeps following the sound.
        if (!out || (gain == 0 && !filter)) {
            // Nothing to hear: only move the playhead on.
            double end = v.position + step * static_cast<double>(frames);
            if (end < static_cast<double>(len)) {
                v.position = end;
            } else if (v.params.loop) {
                // The remainder covers several loops in one block: an end of 2300 in a clip of
                // 1000 frames lands on 300.
                v.position = std::fmod(end, static_cast<double>(len));
            } else {
                v.playing = false;
                v.position = 0;
            }
            continue;
        }

        const size_t ch = static_cast<size_t>(clip.channels());
        // A packed clip is read a block at a time; the sample after a block's last is the next block's
        // first, which the clip keeps apart, so stepping across costs no second unpacking.
        AudioClip::Window w = clip.WindowAt(static_cast<size_t>(v.position), v.scratch);
        auto at = [&](size_t frame, size_t channel) {
            return w.Holds(frame) ? w.samples[(frame - w.first) * ch + channel]
                                  : clip.pcm(frame * ch + channel);
        };
        // Between two 16-bit samples, then to -1..1.
        auto lerp = [](int16_t a, int16_t b, float frac) {
            const float fa = static_cast<float>(a);
            return (fa + (static_cast<float>(b) - fa) * frac) * (1.f / AudioClip::kFullScale);
        };
        for (size_t i = 0; i < frames; ++i) {
            auto i0 = static_cast<size_t>(v.position);
            float frac = static_cast<float>(v.position - static_cast<double>(i0));
            // Past the last frame, a loop blends into frame 0 and a single play holds its last
            // sample, so no read leaves the clip.
            size_t i1 = i0 + 1 < len ? i0 + 1 : (v.params.loop ? 0 : i0);
            if (!w.Holds(i0)) w = clip.WindowAt(i0, v.scratch);
            float l, r;
            if (ch == 1) {
                l = r = lerp(at(i0, 0), at(i1, 0), frac);
            } else {
                l = lerp(at(i0, 0), at(i1, 0), frac);
                r = lerp(at(i0, 1), at(i1, 1), frac);
            }
            // Each output channel has its own filter, since the two histories must not mix.
            if (filter) {
                l = v.filter[0].Process(l);
                r = v.filter[1].Process(r);
            }
            out[i * 2] += l * gain;
            out[i * 2 + 1] += r * gain;
            v.position += step;
            if (v.position >= static_cast<double>(len)) {
                if (v.params.loop) {
                    // A short clip at a high pitch can overshoot by more than its length, so one
                    // subtraction would not be enough.
                    v.position = std::fmod(v.position, static_cast<double>(len));
                } else {
                    v.playing = false;
                    v.position = 0;
                    break;
                }
            }
        }
    }
    // One-shots that ended go; the last reference to their clip may drop here, which only frees memory.
    std::erase_if(voices_, [](const Voice& v) { return v.oneShot && !v.playing; });
    // Clamping waits until all voices are summed; doing it per voice would still let the total
    // leave the range.
    if (out)
        for (size_t i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

} // namespace engine
