/*
 * Plays the audio device's part by hand: a test builds sources in a small scene, starts them, and
 * pulls stereo frames out of the mixer with Render, mostly through Rms. Rendering is also what
 * moves playback on, so the order of Play, Rms and the checks on time() is part of each test.
 * Loudness tells whether a tone is heard, muffled or silent, while the sample tests compare
 * rendered floats exactly. Where a component's settings change without a scene step, Apply is
 * called before the next render.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PackedPcm.h"
#include "engine/audio/Synth.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// The sine peaks at 0.5, so its RMS over whole cycles is 0.5 / sqrt(2), about 0.354, the level the
// loudness checks compare with.
std::shared_ptr<AudioClip> ToneClip(float hz, float seconds = 1) {
    return Synth::ToClip("tone", Synth::Tone(hz, seconds, Synth::Wave::Sine, 0.5f, {0, 0, 1, 0}));
}

// Members are destroyed in reverse order, so the scene and its sources go while the mixer they
// were built with still exists. Keep the mixer declared first.
struct Audio : ::testing::Test {
    AudioMixer mixer{44100};
    Scene scene;

    // Time is reached through static calls and outlives a test, so each one starts from a reset
    // clock.
    void SetUp() override { Time::Reset(); }

    // Without `on`, each source gets an object of its own. Passing an object puts several sources
    // on it, which the filter test needs so that both tones go through the same filter.
    AudioSource* Source(std::shared_ptr<AudioClip> clip, GameObject* on = nullptr) {
        if (!on) on = scene.CreateObject("Speaker");
        AudioSource* s = on->AddComponent<AudioSource>(mixer);
        s->clip = std::move(clip);
        return s;
    }
    /// The loudness (RMS of the left channel) of the next `seconds`.
    float Rms(float seconds, size_t skipFrames = 0) {
        // Frames are interleaved left and right, two floats each: 0.1 s is 4410 frames, or 8820
        // floats.
        std::vector<float> buf(static_cast<size_t>(seconds * 44100) * 2);
        // Skipped frames are really rendered, so they move playback on too; 2205 frames are 50 ms.
        if (skipFrames) {
            std::vector<float> skip(skipFrames * 2);
            mixer.Render(skip.data(), skipFrames);
        }
        mixer.Render(buf.data(), buf.size() / 2);
        double sum = 0;
        for (size_t i = 0; i < buf.size(); i += 2) sum += static_cast<double>(buf[i]) * buf[i];
        return static_cast<float>(std::sqrt(sum / static_cast<double>(buf.size() / 2)));
    }
};

} // namespace

TEST_F(Audio, APausedSourceIsSilentAndGoesOnWhereItStopped) {
    AudioSource* s = Source(ToneClip(440));
    EXPECT_FALSE(s->playOnAwake);
    EXPECT_FALSE(s->isPlaying());
    // Silence is compared with exactly zero: a source that is not playing must add nothing at all,
    // not just very little.
    EXPECT_EQ(Rms(0.05f), 0.f) << "nothing plays until asked";

    s->Play();
    EXPECT_NEAR(Rms(0.1f), 0.5f / std::sqrt(2.f), 0.01f);
    EXPECT_TRUE(s->isPlaying());

    s->Pause();
    // Read after Pause, so the 0.1 s rendered next must leave it unchanged.
    float at = s->time();
    EXPECT_EQ(Rms(0.1f), 0.f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    EXPECT_FLOAT_EQ(s->time(), at);

    s->UnPause();
    EXPECT_GT(Rms(0.05f), 0.3f);
    EXPECT_NEAR(s->time(), at + 0.05f, 0.001f);

    s->Stop();
    EXPECT_EQ(Rms(0.05f), 0.f);
    // Stop rewinds to the start, where Pause kept the position.
    EXPECT_EQ(s->time(), 0.f);
    s->UnPause(); // a stopped source does not come back through UnPause
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, TheLowPassFilterMufflesHighTonesAndLeavesLowOnes) {
    GameObject* cam = scene.CreateObject("Main Camera");
    AudioLowPassFilter* filter = cam->AddComponent<AudioLowPassFilter>();
    EXPECT_EQ(filter->cutoffFrequency, 5000.f);
    filter->cutoffFrequency = 1000;
    AudioSource* low = Source(ToneClip(200), cam);
    AudioSource* high = Source(ToneClip(10000), cam);
    const float full = 0.5f / std::sqrt(2.f);

    // The tones play one at a time, so each measured level belongs to one frequency: 200 Hz lies
    // well under the 1000 Hz cutoff and keeps its level within 5%, 10000 Hz lies far above it and
    // falls below 2%.
    low->Play();
    float lowRms = Rms(0.1f, 2205); // skip the filter's first 50 ms while it settles
    low->Stop();
    high->Play();
    float highRms = Rms(0.1f, 2205);
    EXPECT_NEAR(lowRms, full, full * 0.05f);
    EXPECT_LT(highRms, full * 0.02f);

    // Opened up (as the door opens), the high tone comes through again; disabled, it is untouched.
    filter->cutoffFrequency = 22000;
    // Nothing steps the scene here, so Apply is called by hand after the cutoff changes.
    high->Apply();
    EXPECT_GT(Rms(0.1f, 2205), full * 0.9f);
    filter->cutoffFrequency = 1000;
    filter->SetEnabled(false);
    EXPECT_NEAR(Rms(0.1f), full, full * 0.02f);
}

TEST_F(Audio, ASourceStopsAtTheEndOfItsClipUnlessItLoops) {
    AudioSource* once = Source(ToneClip(440, 0.1f));
    once->Play();
    EXPECT_GT(Rms(0.05f), 0.f);
    EXPECT_TRUE(once->isPlaying());
    // Together with the 0.05 s above this makes 0.11 s, just past the end of the 0.1 s clip.
    Rms(0.06f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0.f);
    EXPECT_EQ(Rms(0.05f), 0.f) << "silence after the end";

    once->loop = true;
    once->Play();
    Rms(0.25f);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.05f, 0.001f) << "2.5 laps of a 0.1 s clip";
}

TEST_F(Audio, TheMasterSwitchesSilenceTheirGroupWhileTimeGoesOn) {
    AudioSource* music = Source(ToneClip(220));
    music->group = AudioMixer::Group::Music;
    AudioSource* sfx = Source(ToneClip(880));
    music->Play();
    sfx->Play();
    mixer.SetGroupEnabled(AudioMixer::Group::Effects, false);
    // Both sources are playing, so the level of a single tone shows that the effects are left out.
    // The second source never had its group set and still follows the Effects switch.
    float onlyMusic = Rms(0.1f);
    mixer.SetGroupEnabled(AudioMixer::Group::Music, false);
    EXPECT_EQ(Rms(0.1f), 0.f);
    EXPECT_NEAR(onlyMusic, 0.5f / std::sqrt(2.f), 0.01f);
    // Two renders of 0.1 s each; the second was silent but counts as well.
    EXPECT_NEAR(music->time(), 0.2f, 0.001f);
    EXPECT_TRUE(sfx->isPlaying());

    sfx->mute = true;
    mixer.SetGroupEnabled(AudioMixer::Group::Effects, true);
    // The group is on again, so only the mute can account for the silence that follows.
    sfx->Apply();
    EXPECT_EQ(Rms(0.05f), 0.f) << "a muted source stays silent";
}

TEST_F(Audio, WithoutADeviceTheFrameClockPlaysSoundsOnSilently) {
    AudioSource* s = Source(ToneClip(440, 0.5f));
    s->Play();
    for (int i = 0; i < 20; ++i) mixer.Update(1.f / 60); // a third of a second in frames
    EXPECT_NEAR(s->time(), 20.f / 60, 0.001f);
    EXPECT_TRUE(s->isPlaying());
    // Forty frames come to 0.667 s, past the 0.5 s clip.
    for (int i = 0; i < 20; ++i) mixer.Update(1.f / 60);
    EXPECT_FALSE(s->isPlaying()) << "the clip ended on time";

    mixer.SetDeviceAttached(true); // a device pulls samples instead: Update stays out of its way
    s->Play();
    mixer.Update(0.2f);
    EXPECT_EQ(s->time(), 0.f);
}

TEST_F(Audio, SourcesFollowTheirComponentsLifecycle) {
    GameObject* o = scene.CreateObject("Jukebox");
    // The object is off while the component is added, so playOnAwake and the clip are in place
    // before it is first switched on.
    o->SetActive(false);
    AudioSource* s = o->AddComponent<AudioSource>(mixer);
    s->clip = ToneClip(440);
    s->playOnAwake = true;
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying()) << "playOnAwake starts it when it is switched on";
    o->SetActive(false);
    EXPECT_FALSE(s->isPlaying());

    o->SetActive(true);
    s->clip = ToneClip(660); // another clip stops the old one at the end of the frame
    scene.Step(1.f / 60);
    EXPECT_FALSE(s->isPlaying());

    s->PlayOneShot(ToneClip(330, 0.05f));
    // The source holds a voice of its own even when stopped, and the one-shot adds a second.
    EXPECT_EQ(mixer.voiceCount(), 2u);
    Rms(0.06f);
    EXPECT_EQ(mixer.voiceCount(), 1u) << "a finished one-shot frees its voice";
    scene.Destroy(o);
    scene.Step(1.f / 60);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(Audio, ClipsRefuseWhatCannotPlayAndTameBadSamples) {
    // The last argument is the channel count: three channels are refused, and three samples do not
    // divide into stereo frames.
    EXPECT_EQ(AudioClip::FromSamples("x", {0, 0, 0}, 3), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("x", {0, 0, 0}, 2), nullptr);
    // Held as 16-bit samples: the ends of the range are exact, beyond them is clipped, not a number is
    // silence, and everything else is the nearest step.
    auto c = AudioClip::FromSamples("x", {NAN, 4.f, -INFINITY, 0.25f, -1.f, 1.f, -1.5f, 1e-5f}, 2);
    ASSERT_NE(c, nullptr);
    // Full scale is 32767, so 0.25 gives 8191.75 and rounds to 8192, while 1e-5 gives 0.33 and
    // rounds to 0. Infinity counts as not a number here and is not clipped.
    EXPECT_EQ(c->samples(), (std::vector<int16_t>{0, 32767, 0, 8192, -32767, 32767, -32767, 0}));
    EXPECT_EQ(c->sample(4), -1.f);
    EXPECT_EQ(c->sample(5), 1.f);
    EXPECT_NEAR(c->sample(3), 0.25f, 0.5f / AudioClip::kFullScale);
    EXPECT_EQ(c->frames(), 4u);
    EXPECT_EQ(AudioClip::FromPcm16("x", {1, 2, 3}, 2), nullptr);

    auto loop = Synth::ClubLoop(120, 2, std::vector<float>{55, 65.4f});
    EXPECT_EQ(loop.size(), 4u * 44100u) << "two bars at 120 bpm are four seconds";
    // Equal arguments must give equal noise, so generated sounds are repeatable.
    EXPECT_EQ(Synth::Noise(0.1f, 0.3f, {}, 5), Synth::Noise(0.1f, 0.3f, {}, 5));
}

TEST_F(Audio, AClipPlaysSampleForSampleAndRoundItsLoopWithoutAJump) {
    auto mono = AudioClip::FromSamples("steps", {-1.f, -0.5f, 0.25f, 1.f});
    AudioSource* s = Source(mono);
    s->loop = true;
    s->Play();
    std::vector<float> out(2 * 10);
    // Ten frames of a four-frame loop read samples 0 to 3 twice, then 0 and 1, which leaves the
    // position at 2.
    mixer.Render(out.data(), 10);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(out[2 * i], mono->sample(i % 4)) << "frame " << i;
        EXPECT_EQ(out[2 * i + 1], out[2 * i]) << "mono on both sides";
    }
    EXPECT_NEAR(s->time(), 2.f / 44100, 1e-7f) << "two laps and two frames of a four-frame loop";

    // Half a step past the last frame of a loop lies halfway back to the first.
    s->pitch = 0.5f;
    // Play starts again from the first frame even though the source is already playing. At half
    // speed output frame 7 then reads position 3.5, between the last sample and the first.
    s->Play();
    mixer.Render(out.data(), 8);
    EXPECT_EQ(out[2 * 7], 0.f) << "between 1 and -1";

    AudioSource* stereo = Source(AudioClip::FromSamples("wide", {1.f, -1.f, 1.f, -1.f}, 2));
    // Voices are summed, so the looping source has to stop before the stereo samples can be
    // compared exactly.
    s->Stop();
    stereo->Play();
    mixer.Render(out.data(), 2);
    EXPECT_EQ(out[0], 1.f) << "full scale plays at full scale";
    EXPECT_EQ(out[1], -1.f);
}

TEST_F(Audio, APackedClipSoundsExactlyAsItsSamplesDoAcrossBlocksAndRoundTheLoop) {
    // Three full blocks and a short one of 77 samples, so that the loop also wraps from a partly
    // filled block.
    std::vector<int16_t> samples(3 * PackedPcm::kBlock + 77);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lrint(9000 * std::sin(static_cast<double>(i) * 0.05)));
    PackedPcm packed;
    packed.Append(samples);
    packed.Finish();
    auto plain = AudioClip::FromPcm16("plain", samples);
    auto small = AudioClip::FromPacked("packed", std::move(packed));
    ASSERT_TRUE(plain && small);
    EXPECT_TRUE(small->packed());
    EXPECT_LT(small->bytes(), plain->bytes());
    EXPECT_EQ(small->frames(), plain->frames());
    for (size_t i : {size_t{0}, PackedPcm::kBlock - 1, PackedPcm::kBlock, samples.size() - 1})
        EXPECT_EQ(small->pcm(i), samples[i]) << i;
    // Played slower, faster and looping, the blocks' edges and the loop's seam fall between samples.
    for (float pitch : {1.f, 0.37f, 1.9f}) {
        SCOPED_TRACE(pitch);
        std::vector<float> heard[2];
        int k = 0;
        for (const auto& clip : {plain, small}) {
            // Clears out the sources of earlier passes, which are looping and would otherwise be
            // mixed into this one.
            mixer.Reset();
            AudioSource* s = Source(clip);
            s->loop = true;
            s->pitch = pitch;
            s->Play();
            heard[k].resize(2 * 20000);
            // Rendering in pieces of 500 frames makes the position, fractions included, carry over
            // from one call to the next.
            for (size_t at = 0; at < 20000; at += 500) mixer.Render(heard[k].data() + 2 * at, 500);
            ++k;
        }
        EXPECT_EQ(heard[0], heard[1]);
    }
}

TEST_F(Audio, TheAudioThreadCanMixWhileTheGameChangesSources) {
    AudioSource* s = Source(ToneClip(440, 0.02f));
    std::atomic<bool> done{false};
    // Stands in for the device's thread. It captures locals by reference, so it must be joined
    // before the test returns.
    std::thread device([&] {
        std::vector<float> buf(512 * 2);
        while (!done) {
            mixer.Render(buf.data(), 512);
            // One-shots may overlap with the source and each other, yet the mix must stay within
            // full scale. A failed ASSERT only leaves this lambda, which ends the thread while the
            // main loop goes on.
            for (float v : buf) ASSERT_LE(std::fabs(v), 1.f);
        }
    });
    // The periods 3, 7, 11 and 13 share no factor, so the changes keep meeting in different
    // combinations.
    for (int i = 0; i < 2000; ++i) {
        s->volume = static_cast<float>(i % 10) / 10;
        if (i % 3 == 0) s->Play();
        if (i % 7 == 0) s->Pause();
        if (i % 11 == 0) s->clip = ToneClip(220 + static_cast<float>(i % 5) * 100, 0.02f);
        s->Apply();
        if (i % 13 == 0) s->PlayOneShot(ToneClip(990, 0.01f));
        (void)s->isPlaying();
    }
    // Must come before join, which would otherwise wait forever.
    done = true;
    device.join();
}
