#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

/// Writes one loop of club music for a mood of the night: kick, claps, hats and percussion, a bass line, a
/// chord part, a lead line that is made up from the mood's seed, then echo, room, the pump of the kick
/// and a limiter, folded so the loop joins seamlessly. The loop is arranged in sections (an intro, a
/// first theme, a break that opens up again, a fuller second theme) so it does not feel like one bar
/// played over and over.
///
/// Composing a whole loop takes a noticeable moment, so it is done a slice at a time: `Step` does one
/// bar of writing or one block of mixing and returns, and a caller spreads the steps over frames. The
/// loop is mixed twice, once to find its loudest sample for the limiter and once to write it as 16-bit
/// samples, packed as they are written (`engine::PackedPcm`), so neither a float nor a 16-bit copy of the
/// whole loop is ever held. The result depends only on the mood and the
/// bar count.
class ClubMusicComposer {
public:
    /// The moods, numbered as the screen flow numbers its music: 0 home, then the times of the night.
    enum class Mood {
        Home = 0,   ///< the bouncer's room: relaxed, swung, soft keys
        WarmUp = 1, ///< 9 pm: warm deep house, the floor filling up
        Peak = 2,   ///< midnight: driving, claps and rolling bass
        Late = 3,   ///< 3 am: deep, dark and dubby
        Inside = 4, ///< the night inside: loud, bright and pumping
    };
    static constexpr int kMoods = 5;
    static constexpr int kBars = 24;
    static constexpr int kRate = 44100;

    explicit ClubMusicComposer(Mood mood, int bars = kBars, int rate = kRate);
    ~ClubMusicComposer();
    ClubMusicComposer(const ClubMusicComposer&) = delete;
    ClubMusicComposer& operator=(const ClubMusicComposer&) = delete;

    /// Does one slice of the work; true once the clip is finished (and on every later call).
    bool Step();
    bool done() const;
    /// The finished loop; null until `done`.
    std::shared_ptr<engine::AudioClip> clip() const;

    Mood mood() const;
    float bpm() const;
    /// Length of the finished loop in seconds.
    float loopSeconds() const;

    /// Composes a whole loop at once.
    static std::shared_ptr<engine::AudioClip> Compose(Mood mood, int bars = kBars, int rate = kRate);
    /// "home", "9pm", "midnight", "3am", "inside".
    static std::string_view Name(Mood mood);

private:
    struct Work;
    std::unique_ptr<Work> work_;
};
