#include "game/audio/ClubMusic.h"

#include "game/save/SaveManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

void ClubMusic::Awake() {
    if (!source) source = gameObject()->GetComponent<engine::AudioSource>();
}

void ClubMusic::Play(int index) {
    followShift = false;
    wanted_ = std::clamp(index, 0, kClips - 1);
}

int ClubMusic::ClipFor(int levelTime) {
    return std::clamp(levelTime, 1, kClips - 1);
}

bool ClubMusic::MusicOn() {
    return SaveManager::LoadKey(SaveKeys::music) == 0;
}

int ClubMusic::ShiftClip() const {
    const int time = shiftTimeOfNight ? shiftTimeOfNight() : 0;
    return time > 0 ? ClipFor(time) : kHomeClip;
}

std::shared_ptr<engine::AudioClip>& ClubMusic::Composed(int index, int barCount) {
    static std::map<std::pair<int, int>, std::shared_ptr<engine::AudioClip>> composed;
    return composed[{index, barCount}];
}

void ClubMusic::KeepOnly(int index) const {
    // A loop is 8 to 11 MB of samples, and holding every time of night's grows past 40 MB in a long
    // session. The player comes home between shifts and a day's shifts move on through the night, so the
    // home loop and the latest are kept; an earlier one is composed again (to the same samples, a tenth
    // of a second of work spread over frames while the loop before plays on) when it comes back.
    for (int other = 0; other < kClips; ++other)
        if (other != index && other != kHomeClip) Composed(other, bars).reset();
}

std::shared_ptr<engine::AudioClip> ClubMusic::ComposeNow(int index, int barCount) {
    index = std::clamp(index, 0, kClips - 1);
    auto& clip = Composed(index, barCount);
    if (!clip) clip = ClubMusicComposer::Compose(static_cast<ClubMusicComposer::Mood>(index), barCount);
    return clip;
}

std::shared_ptr<engine::AudioClip> ClubMusic::ComposeSome(int index) {
    auto& clip = Composed(index, bars);
    if (clip) return clip;
    if (!engine::AudioMixer::Default().deviceAttached() && !composeWithoutDevice) return nullptr;
    // A change of mind drops the loop half made; the one now wanted matters more.
    if (!composer_ || composing_ != index) {
        composer_ = std::make_unique<ClubMusicComposer>(static_cast<ClubMusicComposer::Mood>(index), bars);
        composing_ = index;
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float, std::milli>(
                           std::max(composeMillisecondsPerFrame, 0.f)));
    do {
        if (composer_->Step()) {
            clip = composer_->clip();
            composer_.reset();
            composing_ = -1;
            KeepOnly(index);
            return clip;
        }
    } while (Clock::now() < deadline);
    return nullptr;
}

void ClubMusic::Update() {
    const bool on = MusicOn();
    // The switch silences every music source at once, whoever started it and whenever it changes.
    engine::AudioMixer::Default().SetGroupEnabled(engine::AudioMixer::Group::Music, on);
    if (followShift) wanted_ = ShiftClip();
    if (!source) return;

    if (playing_ != wanted_) {
        std::shared_ptr<engine::AudioClip> clip = ComposeSome(wanted_);
        if (!clip) return;
        source->clip = clip;
        source->loop = true;
        source->group = engine::AudioMixer::Group::Music;
        playing_ = wanted_;
        if (on) source->Play();
        return;
    }
    // Music switched on after a loop was set silently: start it. A paused loop (an advert, the settings)
    // is left for whoever paused it to resume.
    if (on && source->clip && !source->isPlaying() && !source->isPaused()) source->Play();
}
