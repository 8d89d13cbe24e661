#include "game/audio/ClubMusic.h"

#include "scenes/AttachSound.h"
#include "game/audio/ClubMusicComposer.h"
#include "tests/scenes/SceneFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Mood = ClubMusicComposer::Mood;
constexpr int kTestBars = 4; // every section of the form, in a fraction of the time

std::vector<float> Floats(const engine::AudioClip& clip) {
    const std::vector<int16_t> samples = clip.samples();
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = engine::AudioClip::ToFloat(samples[i]);
    return out;
}

double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

/// Mean size of the step between samples, relative to the level: how much treble there is.
double Brightness(const std::vector<float>& s, size_t stride = 1) {
    double diff = 0;
    for (size_t i = stride; i < s.size(); i += stride) diff += std::fabs(s[i] - s[i - stride]);
    const double rms = Rms(s);
    return rms > 0 ? diff / static_cast<double>(s.size() / stride) / rms : 0;
}

} // namespace

TEST(ClubMusicComposerTest, EachTimeOfNightHasItsOwnSeamlessLoop) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (int m = 0; m < ClubMusicComposer::kMoods; ++m) {
        ClubMusicComposer composer(static_cast<Mood>(m), kTestBars);
        int steps = 0;
        while (!composer.Step()) ++steps;
        EXPECT_GT(steps, kTestBars * 16) << "composed a slice at a time";
        auto clip = composer.clip();
        ASSERT_NE(clip, nullptr);
        const std::vector<float> s = Floats(*clip);
        SCOPED_TRACE(std::string(ClubMusicComposer::Name(composer.mood())));
        // Exactly the bars at the mood's tempo, so the loop keeps time when it comes round.
        EXPECT_NEAR(clip->length(), kTestBars * 4 * 60.f / composer.bpm(), 1e-3f);
        EXPECT_GT(Rms(s), 0.05);
        float peak = 0, largestStep = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::fabs(s[i]));
            if (i > 0) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        }
        EXPECT_LE(peak, 1.f);
        // The join from the last sample back to the first is no harder than any step inside the loop.
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
        clips.push_back(clip);
    }
    // Each mood is its own music, not the same loop at another speed.
    for (size_t a = 0; a < clips.size(); ++a)
        for (size_t b = a + 1; b < clips.size(); ++b)
            EXPECT_NE(clips[a]->frames(), clips[b]->frames()) << a << " and " << b;
    const auto home = Floats(*clips[0]);
    const auto late = Floats(*clips[static_cast<size_t>(Mood::Late)]);
    const auto inside = Floats(*clips[static_cast<size_t>(Mood::Inside)]);
    EXPECT_GT(Rms(inside), 1.5 * Rms(home)) << "the dance floor is loud, home is relaxed";
    EXPECT_GT(Brightness(inside), Brightness(late)) << "the dance floor is bright, 3 am is deep";
}

TEST(ClubMusicComposerTest, TheSameMoodComposesTheSameLoop) {
    auto a = ClubMusicComposer::Compose(Mood::Peak, 2);
    auto b = ClubMusicComposer::Compose(Mood::Peak, 2);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->samples(), b->samples());
}

/// The real door with its sound attached, composing short loops at once so a test need not wait.
class ClubMusicSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        engine::AudioMixer::Default().Reset();
        SceneFixture::SetUp();
        AttachSound(scene());
        engine::GameObject* cam = scene().FindWithTag("MainCamera");
        ASSERT_NE(cam, nullptr);
        music_ = cam->GetComponent<ClubMusic>();
        ASSERT_NE(music_, nullptr);
        music_->composeWithoutDevice = true;
        music_->bars = 2;
        music_->composeMillisecondsPerFrame = 60000;
        source_ = cam->GetComponent<engine::AudioSource>();
        ASSERT_EQ(music_->source, source_);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        engine::AudioMixer::Default().Reset();
    }

    /// The next `seconds` of what the mixer plays, left channel.
    static std::vector<float> Listen(float seconds) {
        const size_t frames = static_cast<size_t>(seconds * 44100);
        std::vector<float> stereo(frames * 2), left(frames);
        engine::AudioMixer::Default().Render(stereo.data(), frames);
        for (size_t i = 0; i < frames; ++i) left[i] = stereo[2 * i];
        return left;
    }

    ClubMusic* music_ = nullptr;
    engine::AudioSource* source_ = nullptr;
};

TEST_F(ClubMusicSceneTest, PlaysHomeThenTheLoopOfEachShiftsTimeOfNight) {
    Step();
    EXPECT_EQ(music_->playingClip(), ClubMusic::kHomeClip);
    ASSERT_TRUE(source_->clip);
    EXPECT_EQ(source_->clip->name(), "music_home");
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_TRUE(source_->loop);

    struct Case {
        int level;
        const char* clip;
    };
    for (const Case& c : {Case{1, "music_9pm"}, Case{2, "music_midnight"}, Case{3, "music_inside"}}) {
        StartLevel(c.level);
        Step();
        ASSERT_TRUE(source_->clip);
        EXPECT_EQ(source_->clip->name(), c.clip) << "level " << c.level;
        EXPECT_TRUE(source_->isPlaying());
    }
    // The screen flow may take the choice over: the bonus level plays clip 1 whatever the shift.
    music_->Play(1);
    Step();
    EXPECT_EQ(source_->clip->name(), "music_9pm");
    EXPECT_FALSE(music_->followShift);
}

TEST_F(ClubMusicSceneTest, KeepsTheHomeLoopAndTheLatestNightsAndComposesAnEarlierOneAgain) {
    Step();
    const std::weak_ptr<engine::AudioClip> home = source_->clip;
    StartLevel(1);
    Step();
    ASSERT_EQ(source_->clip->name(), "music_9pm");
    const std::weak_ptr<engine::AudioClip> nine = source_->clip;
    const std::vector<int16_t> nineSamples = source_->clip->samples();
    StartLevel(2);
    Step();
    ASSERT_EQ(source_->clip->name(), "music_midnight");
    EXPECT_TRUE(nine.expired()) << "the 9 pm loop is let go once midnight's plays";
    EXPECT_FALSE(home.expired()) << "the player comes home between shifts";

    StartLevel(1);
    Step();
    ASSERT_TRUE(source_->clip);
    EXPECT_EQ(source_->clip->name(), "music_9pm");
    EXPECT_EQ(source_->clip->samples(), nineSamples) << "composed again, it is the same loop";
}

TEST_F(ClubMusicSceneTest, TheMusicSwitchSilencesItAndTurningItOnStartsIt) {
    engine::PlayerPrefs::SetInt("Music", 1);
    Step(3);
    EXPECT_FALSE(source_->isPlaying()) << "no loop starts while music is off";
    EXPECT_EQ(Rms(Listen(0.3f)), 0);

    engine::PlayerPrefs::SetInt("Music", 0);
    Step();
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_GT(Rms(Listen(0.5f)), 0.01);

    // Switched off while playing, the loop is silenced at once.
    engine::PlayerPrefs::SetInt("Music", 1);
    Step();
    EXPECT_EQ(Rms(Listen(0.3f)), 0);
}

TEST_F(ClubMusicSceneTest, TheDoorsFilterMufflesTheMusicUntilItOpens) {
    Step();
    auto* filter = source_->gameObject()->GetComponent<engine::AudioLowPassFilter>();
    ASSERT_NE(filter, nullptr);
    auto hear = [&](float cutoff) {
        filter->cutoffFrequency = cutoff;
        source_->Play(); // from the top, so both hear the same bars
        return Listen(1.f);
    };
    const auto muffled = hear(5000), open = hear(22000);
    EXPECT_GT(Brightness(open), 1.2 * Brightness(muffled));
}

TEST_F(ClubMusicSceneTest, WithoutWaitingTheLoopComesFromItsThreadAndPlays) {
    // The game's way: no frame waits for the composer; a later frame picks the finished loop up.
    music_->composeMillisecondsPerFrame = 0;
    StartLevel(1);
    for (int frame = 0; frame < 3000 && music_->playingClip() != ClubMusic::ClipFor(1); ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(source_->clip);
    EXPECT_EQ(source_->clip->name(), "music_9pm");
    EXPECT_TRUE(source_->isPlaying());
}
