#include "game/audio/ClubMusic.h"

#include "game/save/SaveManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <chrono>
#include <future>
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
    // A loop is 4 to 5.5 MB of samples, and holding every time of night's grows past 20 MB in a long
    // session. The player comes home between shifts and a day's shifts move on through the night, so the
    // home loop and the latest are kept; an earlier one is composed again (to the same samples, a fraction
    // of a second of work beside the frames while the loop before plays on) when it comes back.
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
    if (!job_.valid()) {
        // The composer holds nothing shared: it may work beside the frames, which it used to slow down by
        // a few milliseconds each (more on two cores) for the better part of a second.
        composing_ = index;
        composingBars_ = bars;
        job_ = std::async(std::launch::async, [mood = static_cast<ClubMusicComposer::Mood>(index), b = bars] {
            return ClubMusicComposer::Compose(mood, b);
        });
    }
    const auto wait = std::chrono::duration<float, std::milli>(std::max(composeMillisecondsPerFrame, 0.f));
    if (job_.wait_for(wait) != std::future_status::ready) return nullptr;
    std::shared_ptr<engine::AudioClip> done = job_.get();
    // A change of mind meanwhile: the loop finished is kept like any other, and the one now wanted is
    // composed next.
    Composed(composing_, composingBars_) = done;
    KeepOnly(composing_);
    return composing_ == index && composingBars_ == bars ? done : nullptr;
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
