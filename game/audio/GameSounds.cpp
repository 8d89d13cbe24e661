/*
 * Synthesises the short effects sample by sample and plays them through a mixer. Playing an effect
 * first reads the saved switch, then fetches its clip; on the first request the matching recipe
 * fills a float buffer, which is scaled to a common peak and cached. A separate table of volumes
 * then sets how loud the effects are against each other. The recipes use fixed noise seeds, so an
 * effect comes out the same on every run. The clip cache and the chosen mixer are the state shared
 * between calls.
 */
#include "game/audio/GameSounds.h"

#include "game/save/SaveManager.h"
#include "game/audio/detail/Dsp.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace audio_detail;

namespace {

// Oscillators, filters, decays and the finished clip must agree on this rate, or pitch and length
// would shift.
constexpr int kRate = engine::AudioClip::kDefaultFrequency;

// Not owned: a mixer set here must outlive its use by `Play`. Null means the default mixer.
engine::AudioMixer* gMixer = nullptr;

// The length given here fixes how long an effect lasts, since the recipes run to the end of the
// buffer.
std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.f);
}

float At(size_t i) {
    return static_cast<float>(i) / kRate;
}

/// Scales a sound so its loudest sample is `peak`.
void Normalise(std::vector<float>& s, float peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    // An empty or silent buffer has no peak to divide by, so it is left as it is.
    if (top > 0)
        for (float& v : s) v *= peak / top;
}

/// A bell note: a sine with a little FM shimmer that fades first.
void AddBell(std::vector<float>& out, float start, float hz, float gain) {
    Osc carrier, modulator;
    Decay shimmer(0.08f, kRate), ring(0.32f, kRate);
    // Runs to the end of the buffer and adds to it, so earlier notes ring on under later ones.
    for (size_t i = static_cast<size_t>(start * kRate); i < out.size(); ++i) {
        const float t = At(i) - start;
        // Falls from 1.7 towards 0.2, taking the overtones away while the plain sine carries on.
        const float index = 0.2f + 1.5f * shimmer.Next();
        const float v =
            FastSin(index * modulator.Sine(hz * 2.f, kRate)) * 0.25f + carrier.Sine(hz, kRate) * 0.75f;
        // The 2 ms ramp starts the note from zero, which avoids a click.
        out[i] += v * std::min(t / 0.002f, 1.f) * ring.Next() * gain;
    }
}

std::vector<float> Admit() {
    // Up a major arpeggio, quick and bright: the door says yes.
    std::vector<float> out = Silence(0.75f);
    const std::array<float, 4> notes{1046.5f, 1318.5f, 1568.f, 2093.f};
    // Notes start 65 ms apart, so the last enters at 0.195 s and has 0.555 s left to ring. It is
    // an octave above the first and a little softer.
    for (size_t k = 0; k < notes.size(); ++k)
        AddBell(out, 0.065f * static_cast<float>(k), notes[k], k + 1 == notes.size() ? 0.8f : 1.f);
    return out;
}

std::vector<float> Refuse() {
    // A dull drop and a short low grumble: the door stays shut.
    std::vector<float> out = Silence(0.38f);
    Osc body, buzz;
    Svf dark;
    dark.Set(520.f, 0.9f, kRate);
    Decay thud(0.1f, kRate), grumble(0.09f, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = At(i);
        // Drops from 150 Hz towards 55 Hz; after 0.04 s it is at about 90 Hz.
        const float hz = 55.f + 95.f * std::exp(-t / 0.04f);
        const float low = body.Sine(hz, kRate) * std::min(t / 0.002f, 1.f) * thud.Next();
        const float grit = dark.Process(buzz.Square(98.f - 12.f * t, kRate)).low * grumble.Next();
        out[i] = low * 0.9f + grit * 0.45f;
    }
    return out;
}

std::vector<float> Stamp() {
    // A rubber stamp on card: a tight low punch, the smack of the pad and a flick of paper.
    std::vector<float> out = Silence(0.26f);
    Osc body;
    Rng noise(0x57A4);
    Svf smack, paper;
    smack.Set(1500.f, 1.2f, kRate);
    paper.Set(2600.f, 0.7f, kRate);
    Decay punch(0.07f, kRate), hit(0.012f, kRate), flick(0.035f, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = At(i);
        const float hz = 60.f + 140.f * std::exp(-t / 0.018f);
        // One noise value feeds both filters: the band part dies within a few hundredths of a
        // second, the high part lingers about three times as long.
        const float n = noise.Bipolar();
        out[i] = body.Sine(hz, kRate) * std::min(t / 0.001f, 1.f) * punch.Next() +
                 smack.Process(n).band * hit.Next() * 1.6f + paper.Process(n).high * flick.Next() * 0.3f;
    }
    return out;
}

std::vector<float> Tear() {
    // Card fibres giving way: bursts of crackle that come faster and brighter as the rip runs on.
    std::vector<float> out = Silence(0.55f);
    // Separate generators keep the grain timing independent of how much noise is drawn.
    Rng noise(0x7EA2), grains(0x6A1);
    Svf fibre, body;
    body.Set(650.f, 1.f, kRate);
    float grain = 0, grainDecay = 0;
    size_t nextGrain = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(out.size());
        // Retuning every 32 samples saves a tangent per sample. Sample 0 is included, so the
        // filter is set before its first use.
        if (i % 32 == 0) fibre.Set(1500.f + 2800.f * u, 1.4f, kRate);
        // Also true at sample 0, which replaces the zero starting values of the grain before they
        // are used.
        if (i >= nextGrain) {
            grain = 0.35f + 0.65f * grains.Uniform();
            grainDecay = std::exp(-1.f / ((0.002f + 0.004f * grains.Uniform()) * kRate));
            // The gap shrinks from 12 ms to 3 ms, times a random 0.5 to 1.5: 6 to 18 ms at the
            // start, 1.5 to 4.5 ms at the end.
            const float gap = (0.012f - 0.009f * u) * (0.5f + grains.Uniform());
            nextGrain = i + static_cast<size_t>(gap * kRate);
        }
        grain *= grainDecay;
        const float shape = std::min(u / 0.03f, 1.f) * std::min((1.f - u) / 0.1f, 1.f);
        const float n = noise.Bipolar();
        // The constant 0.25 keeps a thin hiss between grains, while the lower body sounds only
        // with them.
        out[i] = (fibre.Process(n).band * (0.25f + grain) + body.Process(n).band * grain * 0.5f) * shape;
    }
    return out;
}

std::vector<float> WrongAdmission() {
    // Two harsh, slightly sour buzzes falling: the game show's wrong answer.
    std::vector<float> out = Silence(0.46f);
    Osc a, b;
    Svf tone;
    tone.Set(2400.f, 0.8f, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = At(i);
        // The first buzz lasts until 0.16 s, a gap follows, and the second runs from 0.2 s to 0.44
        // s, inside the 0.46 s buffer.
        const bool second = t >= 0.2f;
        const float local = second ? t - 0.2f : t;
        const float length = second ? 0.24f : 0.16f;
        const float gate =
            local < length ? std::min(local / 0.004f, 1.f) * std::min((length - local) / 0.02f, 1.f) : 0.f;
        const float hz = second ? 175.f - 20.f * local : 196.f;
        // The saw sits 6% above the square, about a semitone, and that clash makes the buzz sour.
        const float v = a.Square(hz, kRate) * 0.5f + b.Saw(hz * 1.06f, kRate) * 0.4f;
        out[i] = tone.Process(v).low * gate;
    }
    return out;
}

std::vector<float> Click() {
    // A soft, short tick: present under a finger, never tiring after the hundredth press.
    std::vector<float> out = Silence(0.05f);
    Osc tick;
    Rng noise(0xC11C);
    Svf air;
    air.Set(5000.f, 0.7f, kRate);
    Decay tone(0.008f, kRate), snap(0.002f, kRate);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] =
            tick.Sine(1800.f, kRate) * tone.Next() + air.Process(noise.Bipolar()).high * snap.Next() * 0.6f;
    return out;
}

std::vector<float> Make(GameSounds::Effect effect) {
    switch (effect) {
    case GameSounds::Effect::Admit:
        return Admit();
    case GameSounds::Effect::Refuse:
        return Refuse();
    case GameSounds::Effect::Stamp:
        return Stamp();
    case GameSounds::Effect::Tear:
        return Tear();
    case GameSounds::Effect::WrongAdmission:
        return WrongAdmission();
    case GameSounds::Effect::Click:
        return Click();
    }
    // Reached only by a value outside the enum.
    return {};
}

} // namespace

std::shared_ptr<engine::AudioClip> GameSounds::Clip(Effect effect) {
    static std::array<std::shared_ptr<engine::AudioClip>, kEffects> clips;
    const auto i = static_cast<size_t>(effect);
    // A negative value turns into a huge index in the cast, so this one test covers both ends.
    if (i >= clips.size()) return nullptr;
    if (!clips[i]) {
        std::vector<float> samples = Make(effect);
        // Giving all effects the same peak leaves their balance to `Volume` alone.
        Normalise(samples, 0.9f);
        clips[i] =
            engine::AudioClip::FromSamples("sfx_" + std::string(Name(effect)), std::move(samples), 1, kRate);
    }
    return clips[i];
}

bool GameSounds::SfxOn() {
    // Stored inverted: zero is on, and any other value mutes.
    return SaveManager::LoadKey(SaveKeys::sfx) == 0;
}

void GameSounds::Play(Effect effect) {
    // Checked first, so a muted effect is not synthesised just to be dropped.
    if (!SfxOn()) return;
    if (auto clip = Clip(effect))
        (gMixer ? *gMixer : engine::AudioMixer::Default())
            .PlayOneShot(std::move(clip), Volume(effect), engine::AudioMixer::Group::Effects);
}

float GameSounds::Volume(Effect effect) {
    switch (effect) {
    case Effect::Admit:
        return 0.7f;
    case Effect::Refuse:
        return 0.8f;
    case Effect::Stamp:
        return 0.9f;
    case Effect::Tear:
        return 0.75f;
    case Effect::WrongAdmission:
        return 0.65f;
    case Effect::Click:
        return 0.45f;
    }
    // `Play` does not get here, because `Clip` returns null for an unknown effect.
    return 0.7f;
}

std::string_view GameSounds::Name(Effect effect) {
    switch (effect) {
    case Effect::Admit:
        return "admit";
    case Effect::Refuse:
        return "refuse";
    case Effect::Stamp:
        return "stamp";
    case Effect::Tear:
        return "tear";
    case Effect::WrongAdmission:
        return "wrong_admission";
    case Effect::Click:
        return "click";
    }
    return "unknown";
}

// Read at each `Play`, so a change applies from the next effect on.
void GameSounds::SetMixer(engine::AudioMixer* mixer) {
    gMixer = mixer;
}
