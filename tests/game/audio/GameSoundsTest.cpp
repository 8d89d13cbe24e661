/*
 * Plays the door's sound effects into a mixer the tests own and judges them by measuring what it
 * renders. Each fixture points GameSounds at its own mixer before a case and back to null
 * afterwards. A case plays an effect, or closes the rules in the real scene, then renders blocks
 * of samples and looks at peak, level and voice count. Rendering moves playback on, so the order
 * of plays and renders matters.
 */
#include "game/audio/GameSounds.h"

#include "scenes/AttachSound.h"
#include "tests/scenes/SceneFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Effect = GameSounds::Effect;

/// Crossings of zero per second: high for a chime, low for a thud.
double Crossings(const engine::AudioClip& clip) {
    const auto& s = clip.samples();
    size_t n = 0;
    // A tone crosses zero twice per cycle, so a steady 1000 Hz tone counts about 2000 a second.
    // Zero counts as positive: -1 to 0 is a crossing, 0 to 5 is not.
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return static_cast<double>(n) / clip.length();
}

class GameSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        GameSounds::SetMixer(&mixer_);
    }
    // GameSounds holds the address of a member of this fixture, so it must be cleared before the
    // fixture is destroyed.
    void TearDown() override {
        GameSounds::SetMixer(nullptr);
        testsupport::ReleaseGameGlobals();
    }

    /// Loudest sample and RMS of the next `seconds` of the mixer, left channel.
    std::pair<float, double> Listen(float seconds) {
        // 44100 has to match the rate mixer_ is built with. The product is cut to whole frames, so
        // 0.05 s gives 2205, and each call hears the stretch after the previous one.
        const size_t frames = static_cast<size_t>(seconds * 44100);
        std::vector<float> out(frames * 2);
        mixer_.Render(out.data(), frames);
        float peak = 0;
        double sum = 0;
        for (size_t i = 0; i < out.size(); i += 2) {
            peak = std::max(peak, std::fabs(out[i]));
            sum += static_cast<double>(out[i]) * out[i];
        }
        // At least one frame is needed, since zero frames would divide by zero.
        return {peak, std::sqrt(sum / static_cast<double>(frames))};
    }

    engine::AudioMixer mixer_{44100};
};

} // namespace

TEST_F(GameSoundsTest, EveryEffectSoundsThroughTheMixerOnceAndEnds) {
    for (int e = 0; e < GameSounds::kEffects; ++e) {
        const auto effect = static_cast<Effect>(e);
        SCOPED_TRACE(std::string(GameSounds::Name(effect)));
        auto clip = GameSounds::Clip(effect);
        ASSERT_NE(clip, nullptr);
        EXPECT_LT(clip->length(), 1.f) << "a door sound never drags on";
        GameSounds::Play(effect);
        // Exactly one voice also proves that the effect of the previous round has gone.
        ASSERT_EQ(mixer_.voiceCount(), 1u);
        const auto [peak, rms] = Listen(clip->length());
        EXPECT_GT(rms, 0.01);
        EXPECT_LE(peak, 1.f);
        // The length was cut to whole frames, so a little extra is rendered to carry the voice
        // past its end.
        Listen(0.05f);
        EXPECT_EQ(mixer_.voiceCount(), 0u) << "a one-shot goes when it ends";
    }
}

TEST_F(GameSoundsTest, TheChimeIsHighTheThudsAreLowAndTheClickIsShort) {
    const double chime = Crossings(*GameSounds::Clip(Effect::Admit));
    EXPECT_GT(chime, 4 * Crossings(*GameSounds::Clip(Effect::Refuse)));
    EXPECT_GT(chime, 3 * Crossings(*GameSounds::Clip(Effect::Stamp)));
    EXPECT_LT(GameSounds::Clip(Effect::Click)->length(), 0.1f);
    EXPECT_LT(GameSounds::Clip(Effect::Stamp)->length(), 0.3f);
}

TEST_F(GameSoundsTest, TheSfxSwitchSilencesEffects) {
    // The stored value is inverted: 1 switches the effects off and 0 switches them on.
    engine::PlayerPrefs::SetInt("SFX", 1);
    for (int e = 0; e < GameSounds::kEffects; ++e) GameSounds::Play(static_cast<Effect>(e));
    EXPECT_EQ(mixer_.voiceCount(), 0u);
    EXPECT_EQ(Listen(0.2f).second, 0);

    engine::PlayerPrefs::SetInt("SFX", 0);
    GameSounds::Play(Effect::Stamp);
    EXPECT_GT(Listen(0.2f).second, 0.01);
}

/// The door's buttons click once each, however often the sound is attached.
class ButtonClickTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameSounds::SetMixer(&mixer_);
    }
    void TearDown() override {
        GameSounds::SetMixer(nullptr);
        SceneFixture::TearDown();
    }
    engine::AudioMixer mixer_{44100};
};

// Sound is attached twice on purpose: a second click handler on the same button would show up as a
// second voice.
TEST_F(ButtonClickTest, EveryButtonOfTheSceneClicksOnce) {
    AttachSound(scene());
    AttachSound(scene());
    StartLevel(1);
    CloseRules();
    EXPECT_EQ(mixer_.voiceCount(), 1u);
    auto clip = GameSounds::Clip(Effect::Click);
    // The mixer writes interleaved stereo, hence two floats for each frame of the clip.
    std::vector<float> out(static_cast<size_t>(clip->frames()) * 2);
    mixer_.Render(out.data(), clip->frames());
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f);
}
