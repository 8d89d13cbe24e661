#pragma once

#include "game/audio/ClubMusicComposer.h"

#include "engine/scene/Component.h"

#include <functional>
#include <future>
#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

/// The club's music on the main camera: the loop for the current shift's time of night, or the home loop
/// when no shift is on, played through the camera's music source and so through the low-pass filter that
/// the door input sweeps (muffled outside, open while a client goes in).
///
/// The saved "Music" switch (0 on, 1 off) rules: while it is off the music group of the mixer is silent
/// and no loop is started; once it is on again, a loop that was never started starts.
///
/// Loops are composed the first time they are needed, on a thread of their own, while the loop before
/// keeps playing and the frames go on undisturbed. The home loop and the latest time of night's are kept; a
/// loop from earlier in the night is let go (its source keeps it while it plays) and composed again if it
/// comes back. Without a sound device nothing can be heard, so nothing is composed (headless runs stay fast)
/// unless `composeWithoutDevice` is set.
class ClubMusic : public engine::Component {
public:
    /// Clip numbers as the screen flow numbers its music: 0 home, then a level's `levelTime` (1 to 4).
    static constexpr int kHomeClip = 0;
    static constexpr int kClips = ClubMusicComposer::kMoods;

    engine::AudioSource* source = nullptr; ///< the music source; the one on this object when not set
    /// Follows the current shift's time of night by itself. `Play` hands the choice to the caller.
    bool followShift = true;
    /// The time of night (a `Level::LEVELTIME` value) of the shift being played, 0 when none; wired by
    /// the scene builder. Without it the home clip plays.
    std::function<int()> shiftTimeOfNight;
    bool composeWithoutDevice = false;
    int bars = ClubMusicComposer::kBars; ///< length of each loop
    /// How long a frame may wait for a loop being composed (tests wait for it; the game does not).
    float composeMillisecondsPerFrame = 0;

    /// Plays clip `index` from now on (composing it first when needed) and stops following the shift.
    void Play(int index);
    /// The clip asked for, and the one on the source (-1 before the first is ready).
    int wantedClip() const { return wanted_; }
    int playingClip() const { return playing_; }

    /// The clip of a time of night (a `Level::LEVELTIME` value).
    static int ClipFor(int levelTime);
    /// The saved "Music" switch is on.
    static bool MusicOn();
    /// Clip `index`'s loop of `barCount` bars, composed at once if it is not yet (tools and tests).
    static std::shared_ptr<engine::AudioClip> ComposeNow(int index, int barCount = ClubMusicComposer::kBars);

protected:
    void Awake() override;
    void Update() override;

private:
    /// The clip the current shift asks for.
    int ShiftClip() const;
    static std::shared_ptr<engine::AudioClip>& Composed(int index, int barCount);
    /// Starts composing `index` when nothing is being composed, and waits at most this frame's budget for
    /// it; the finished loop, or null.
    std::shared_ptr<engine::AudioClip> ComposeSome(int index);
    /// Lets go of every composed loop but home's and `index`'s.
    void KeepOnly(int index) const;

    int wanted_ = kHomeClip;
    int playing_ = -1;
    /// The loop being composed, and which (clip, bars) it is.
    std::future<std::shared_ptr<engine::AudioClip>> job_;
    int composing_ = -1, composingBars_ = 0;
};
