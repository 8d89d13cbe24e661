#include "game/audio/ClubMusicComposer.h"

#include "game/audio/detail/Dsp.h"
#include "game/audio/detail/Instruments.h"
#include "game/audio/detail/MusicStyle.h"

#include "engine/audio/AudioClip.h"
#include "engine/platform/HeapMemory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

using audio_detail::ChordVoice;
using audio_detail::MusicStyle;
using audio_detail::Rng;

namespace {

constexpr int kSteps = 16;                  ///< sixteenths in a bar
constexpr float kTailSeconds = 4.f;         ///< what rings past the loop's end, folded back onto its start
constexpr size_t kMixBlock = 8192;          ///< samples mixed per step
constexpr size_t kReturnBytes = 512 * 1024; ///< sounds let go before their memory is handed back
constexpr float kHarmonyLift = 1.5f, kLeadLift = 1.4f;

/// The loop's form for 24 bars; other lengths are stretched onto it.
enum class Section { Intro, ThemeA, Break, ThemeB };

Section SectionOf(int bar, int bars) {
    const int u = bar * 24 / std::max(bars, 1);
    if (u < 4) return Section::Intro;
    if (u < 12) return Section::ThemeA;
    if (u < 16) return Section::Break;
    return Section::ThemeB;
}

bool Hit(const char* pattern, int step) {
    return pattern[step] == 'x' || pattern[step] == 'X';
}

/// Steps held after `step` by '-' in a pattern, plus the step itself.
int HeldSteps(const char* pattern, int step) {
    int n = 1;
    while (step + n < kSteps && pattern[step + n] == '-') ++n;
    return n;
}

/// One note of a two-bar lead phrase: a scale degree above the bar's chord root.
struct PhraseNote {
    int step; ///< 0 to 31
    int degree;
    int length; ///< in sixteenths
};
using Phrase = std::vector<PhraseNote>;

/// Makes up the lead from `from` onwards: chord tones on the strong beats, small steps between, busier
/// with `density`.
void Improvise(Phrase& phrase, Rng& rng, float density, int from) {
    static constexpr std::array<int, 4> kStrong{0, 2, 4, 7};
    static constexpr std::array<int, 4> kMoves{-2, -1, 1, 2};
    int degree = phrase.empty() ? kStrong[static_cast<size_t>(rng.Int(0, 2))] : phrase.back().degree;
    for (int s = from; s < 2 * kSteps; ++s) {
        float p = density * (s % 4 == 0 ? 1.3f : s % 2 == 0 ? 0.8f : 0.35f);
        if (s == 0) p = 1;
        if (!rng.Chance(p)) continue;
        if (s % 8 == 0)
            degree = kStrong[static_cast<size_t>(rng.Int(0, 3))];
        else
            degree = std::clamp(degree + kMoves[static_cast<size_t>(rng.Int(0, 3))], -2, 9);
        phrase.push_back({s, degree, 1});
    }
    for (size_t i = 0; i < phrase.size(); ++i) {
        const int next = i + 1 < phrase.size() ? phrase[i + 1].step : 2 * kSteps;
        phrase[i].length = std::clamp(next - phrase[i].step, 1, density > 0.5f ? 2 : 4);
    }
}

Phrase MakePhrase(uint32_t seed, float density) {
    Rng rng(seed);
    Phrase p;
    Improvise(p, rng, density, 0);
    return p;
}

/// The same question, another answer: the first bar kept, the second made up again.
Phrase Answer(const Phrase& phrase, uint32_t seed, float density) {
    Rng rng(seed);
    Phrase p;
    for (const PhraseNote& n : phrase)
        if (n.step < kSteps) p.push_back(n);
    Improvise(p, rng, density, kSteps);
    return p;
}

/// Only the notes on the beat, held longer: the theme remembered in the break.
Phrase Sparse(const Phrase& phrase) {
    Phrase p;
    for (const PhraseNote& n : phrase)
        if (n.step % 4 == 0) p.push_back({n.step, n.degree, 4});
    return p;
}

/// A feedback echo with a darkening repeat.
class Echo {
public:
    Echo(size_t frames, float feedback) : line_(std::max<size_t>(frames, 1), 0.f), feedback_(feedback) {}
    float Process(float x) {
        const float y = line_[pos_];
        damp_ += (y - damp_) * 0.35f;
        line_[pos_] = x + damp_ * feedback_;
        if (++pos_ == line_.size()) pos_ = 0;
        return y;
    }

private:
    std::vector<float> line_;
    float feedback_;
    float damp_ = 0;
    size_t pos_ = 0;
};

/// A small room: four damped combs into two all-passes.
class Room {
public:
    explicit Room(int rate) {
        const float scale = static_cast<float>(rate) / 44100.f;
        for (size_t i = 0; i < combs_.size(); ++i)
            combs_[i].buffer.assign(static_cast<size_t>(kComb[i] * scale), 0.f);
        for (size_t i = 0; i < passes_.size(); ++i)
            passes_[i].buffer.assign(static_cast<size_t>(kPass[i] * scale), 0.f);
    }
    float Process(float x) {
        float out = 0;
        for (Line& c : combs_) {
            const float y = c.buffer[c.pos];
            c.store = y * 0.8f + c.store * 0.2f;
            c.buffer[c.pos] = x + c.store * 0.84f;
            if (++c.pos == c.buffer.size()) c.pos = 0;
            out += y;
        }
        out *= 0.25f;
        for (Line& a : passes_) {
            const float b = a.buffer[a.pos];
            a.buffer[a.pos] = out + b * 0.5f;
            if (++a.pos == a.buffer.size()) a.pos = 0;
            out = b - out;
        }
        return out;
    }

private:
    static constexpr std::array<float, 4> kComb{1116, 1188, 1277, 1356};
    static constexpr std::array<float, 2> kPass{556, 441};
    struct Line {
        std::vector<float> buffer;
        size_t pos = 0;
        float store = 0;
    };
    std::array<Line, 4> combs_;
    std::array<Line, 2> passes_;
};

} // namespace

struct ClubMusicComposer::Work {
    enum class Stage { Kit, Write, Measure, Render, Done };
    enum class Bus { Drums, Bass, Chords, Lead };
    static constexpr size_t kBuses = 4;

    Work(Mood m, int barCount, int sampleRate)
        : mood(m), style(MusicStyle::For(m)), bars(std::max(barCount, 1)), rate(std::max(sampleRate, 8000)),
          sixteenth(60.0 / style.bpm / 4.0), loopFrames(Frame(bars * kSteps * sixteenth)) {
        longest = loopFrames + static_cast<size_t>(kTailSeconds * static_cast<float>(rate));
        const uint32_t seed = style.seed;
        themeA = MakePhrase(seed + 100, style.leadDensity);
        answerA = Answer(themeA, seed + 101, style.leadDensity);
        themeB = MakePhrase(seed + 200, std::min(style.leadDensity * 1.2f, 0.9f));
        answerB = Answer(themeB, seed + 201, std::min(style.leadDensity * 1.2f, 0.9f));
        sparseA = Sparse(themeA);
        for (int s = 0; s < kSteps; ++s) hasClaps = hasClaps || (Hit(style.clap, s) && style.clapLevel > 0);
        int tonic = style.root;
        while (tonic < style.leadLow) tonic += 12;
        leadTonic = tonic;
    }

    /// Renders drum `piece` of the kit (one per step, so the first frames stay short); false past the last.
    bool RenderKit(int piece) {
        const uint32_t seed = style.seed;
        switch (piece) {
        case 0:
            kick = &Keep([this] { return audio_detail::Kick(rate, style.kickPunch, style.kickDecay, 0.5f); });
            return true;
        case 1:
            clap = &Keep([this, seed] { return audio_detail::Clap(rate, seed + 1); });
            rim = &Keep([this, seed] { return audio_detail::Rim(rate, seed + 30); });
            return true;
        case 2:
            for (uint32_t i = 0; i < hats.size(); ++i)
                hats[i] = &Keep([this, seed, i] {
                    return audio_detail::Hat(rate, false, style.hatBrightness, seed + 10 + i);
                });
            return true;
        case 3:
            openHat =
                &Keep([this, seed] { return audio_detail::Hat(rate, true, style.hatBrightness, seed + 20); });
            return true;
        case 4:
            crash = &Keep([this, seed] { return audio_detail::Crash(rate, seed + 40); });
            riser = &Keep([this, seed] {
                return audio_detail::Riser(rate, static_cast<float>(kSteps * sixteenth), seed + 50);
            });
            return true;
        default:
            return false;
        }
    }

    size_t Frame(double seconds) const { return static_cast<size_t>(seconds * rate + 0.5); }
    double StepTime(int bar, int step) const {
        double t = (bar * kSteps + step) * sixteenth;
        if (step % 2 == 1) t += (style.swing - 0.5) * 2.0 * sixteenth;
        return t;
    }
    int ChordDegree(int bar) const {
        return style.progression[static_cast<size_t>(bar / style.barsPerChord) % style.progression.size()];
    }
    /// A scale degree (any integer) as semitones above the tonic.
    int Semitones(int degree) const {
        const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        return style.scale[static_cast<size_t>(degree - octave * 7)] + 12 * octave;
    }
    std::vector<int> Voicing(int degree) const {
        std::vector<int> notes;
        for (int k = 0; k < style.chordNotes; ++k) {
            int midi = style.root + Semitones(degree + 2 * k);
            while (midi < style.chordLow) midi += 12;
            while (midi >= style.chordLow + 12) midi -= 12;
            notes.push_back(midi);
        }
        std::sort(notes.begin(), notes.end());
        return notes;
    }
    int SectionStart(int bar) const {
        const Section s = SectionOf(bar, bars);
        while (bar > 0 && SectionOf(bar - 1, bars) == s) --bar;
        return bar;
    }
    /// The last bar of a theme rolls into what follows.
    bool IsFill(int bar) const {
        const Section s = SectionOf(bar, bars);
        const Section next = SectionOf((bar + 1) % bars, bars);
        return (s == Section::ThemeA || s == Section::ThemeB) && (next != s || bar + 1 == bars);
    }

    /// A kit piece or a note, rendered when first written. Each pass of the mix lets it go once its
    /// last hit has rung out, and the second renders it again, to the same samples, when it first sounds:
    /// so the second pass holds the sounds of the bars around it beside the growing loop, not every
    /// sound the rest of the loop will need.
    struct Sound {
        std::function<std::vector<float>()> make;
        std::vector<float> samples;
        size_t frames = 0;
        size_t lastEnd = 0; ///< the frame after its last hit has rung out
        const std::vector<float>& Get() {
            if (samples.empty() && frames > 0) samples = make();
            return samples;
        }
        size_t Release() {
            const size_t bytes = samples.size() * sizeof(float);
            std::vector<float>().swap(samples);
            return bytes;
        }
    };

    Sound& Keep(std::function<std::vector<float>()> make) {
        Sound& sound = sounds.emplace_back();
        sound.samples = make();
        sound.frames = sound.samples.size();
        sound.make = std::move(make);
        return sound;
    }

    /// The sound `cache` holds under `key`, made by `make` and kept the first time it is asked for.
    template <typename Key, typename Make>
    Sound& Once(std::map<Key, Sound*>& cache, const Key& key, Make make) {
        Sound*& sound = cache[key];
        if (!sound) sound = &Keep(std::move(make));
        return *sound;
    }
    Sound& BassNote(int midi, int steps) {
        return Once(bassNotes, {midi, steps}, [this, midi, steps] {
            return audio_detail::Bass(rate, static_cast<float>(midi),
                                      static_cast<float>(steps * sixteenth * 0.92), style.bassGrit,
                                      style.bassCutoff);
        });
    }
    Sound& ChordHit(int degree, int steps, ChordVoice voice) {
        return Once(chordHits, {degree, steps, static_cast<int>(voice)}, [this, degree, steps, voice] {
            return audio_detail::Chord(rate, Voicing(degree), static_cast<float>(steps * sixteenth * 0.9),
                                       voice, style.chordCutoff);
        });
    }
    Sound& LeadNote(int midi, int steps) {
        return Once(leadNotes, {midi, steps}, [this, midi, steps] {
            return audio_detail::Lead(rate, static_cast<float>(midi),
                                      static_cast<float>(steps * sixteenth * 0.85), style.leadVoice,
                                      style.leadCutoff);
        });
    }

    /// Writes what starts on one sixteenth of the loop; one new sound at most is rendered per kind, so a
    /// step stays short.
    void WriteStep(int bar, int s) {
        const Section section = SectionOf(bar, bars);
        const bool themed = section == Section::ThemeA || section == Section::ThemeB;
        const int degree = ChordDegree(bar);
        const size_t at = Frame(StepTime(bar, s));
        Rng feel(style.seed * 31u + static_cast<uint32_t>(bar * kSteps + s));
        const float human = 0.85f + 0.15f * feel.Uniform();

        if (s == 0) {
            if (bar == SectionStart(bar) && themed) Record(Bus::Drums, *crash, at, 0.5f);
            if (section == Section::Break && (bar + 1 == bars || SectionOf(bar + 1, bars) != Section::Break))
                Record(Bus::Drums, *riser, at, 0.6f);
            // The break holds each chord for the whole bar, so the room and the echo have space to bloom.
            if (section == Section::Break) {
                const ChordVoice held =
                    style.chordVoice == ChordVoice::EPiano ? ChordVoice::EPiano : ChordVoice::Pad;
                Record(Bus::Chords, ChordHit(degree, kSteps, held), at, style.chordLevel * 0.8f);
            }
        }

        const bool rolling = IsFill(bar) && s >= 12;
        if (section != Section::Break && Hit(style.kick, s) && !rolling) {
            Record(Bus::Drums, *kick, at, style.kickLevel);
            kicks.push_back(at);
        }
        if (themed && Hit(style.clap, s)) Record(Bus::Drums, *clap, at, style.clapLevel * human);
        if (rolling) {
            // The roll into the next section: every sixteenth, getting louder.
            const float rise = 0.35f + 0.15f * static_cast<float>(s - 12);
            Record(Bus::Drums, hasClaps ? *clap : *rim, at,
                   (hasClaps ? style.clapLevel : style.percLevel) * rise);
        }
        if (Hit(style.hat, s) && (section != Section::Break || s % 4 == 2)) {
            const float accent = style.hat[s] == 'X' ? 1.35f : 1.f;
            const float breakGain = section == Section::Break ? 0.6f : 1.f;
            Record(Bus::Drums, *hats[static_cast<size_t>(bar * kSteps + s) % hats.size()], at,
                   style.hatLevel * accent * human * breakGain);
        }
        if (themed && Hit(style.openHat, s)) Record(Bus::Drums, *openHat, at, style.openHatLevel * human);
        if (section != Section::Break && Hit(style.perc, s))
            Record(Bus::Drums, *rim, at, style.percLevel * human);

        if (section != Section::Break &&
            std::string_view("rof").find(style.bass[s]) != std::string_view::npos) {
            int midi = style.root + Semitones(degree);
            if (midi > style.root + 7) midi -= 12;
            if (style.bass[s] == 'o') midi += 12;
            if (style.bass[s] == 'f') midi += 7;
            Record(Bus::Bass, BassNote(midi, HeldSteps(style.bass, s)), at, style.bassLevel * human);
        }
        if (section != Section::Break && Hit(style.chords, s))
            Record(Bus::Chords, ChordHit(degree, HeldSteps(style.chords, s), style.chordVoice), at,
                   style.chordLevel * human);

        if (section == Section::Intro) return;
        const int phraseBar = (bar - SectionStart(bar)) % 2;
        const int phraseIndex = (bar - SectionStart(bar)) / 2;
        const Phrase& phrase = section == Section::ThemeA  ? (phraseIndex % 4 == 3 ? answerA : themeA)
                               : section == Section::Break ? sparseA
                                                           : (phraseIndex % 2 == 1 ? answerB : themeB);
        const float level = style.leadLevel * (section == Section::Break ? 0.7f : 1.f);
        for (const PhraseNote& n : phrase) {
            if (n.step != phraseBar * kSteps + s) continue;
            const int midi = leadTonic + Semitones(degree + n.degree);
            Record(Bus::Lead, LeadNote(midi, n.length), at, level * (0.85f + 0.15f * feel.Uniform()));
        }
    }

    /// How open the chord bus is at `frame`: the intro and the break open up towards the theme.
    float ChordOpening(size_t frame) const {
        const double barFrames = static_cast<double>(loopFrames) / bars;
        const double position = static_cast<double>(frame) / barFrames;
        const int bar = static_cast<int>(position);
        if (bar >= bars) return 1.f;
        const Section s = SectionOf(bar, bars);
        if (s != Section::Intro && s != Section::Break) return 1.f;
        int end = bar;
        while (end + 1 < bars && SectionOf(end + 1, bars) == s) ++end;
        const int start = SectionStart(bar);
        const float u = static_cast<float>((position - start) / (end + 1 - start));
        return s == Section::Intro ? 0.35f + 0.65f * u : 0.5f + 0.5f * u;
    }

    /// Records a sound starting at frame `at` on a bus; the buses are summed a block at a time when the
    /// loop is mixed, so no whole-loop buffer is held per bus.
    void Record(Bus bus, Sound& sound, size_t at, float gain) {
        if (sound.frames == 0) return;
        hits[static_cast<size_t>(bus)].push_back({&sound, at, gain});
        longest = std::max(longest, at + sound.frames);
        sound.lastEnd = std::max(sound.lastEnd, at + sound.frames);
    }

    /// Sums what sounds on `bus` during frames [from, from + block.size()) into `block`, hit by hit in
    /// the order they were written, so every sample adds up exactly as a whole-loop buffer would.
    void SumBus(Bus bus, size_t from, std::span<float> block) {
        std::fill(block.begin(), block.end(), 0.f);
        const size_t to = from + block.size();
        for (const BusHit& h : hits[static_cast<size_t>(bus)]) {
            const size_t end = h.at + h.sound->frames;
            if (h.at >= to || end <= from) continue;
            const size_t first = std::max(h.at, from), last = std::min(end, to);
            const float* src = h.sound->Get().data() + (first - h.at);
            float* d = block.data() + (first - from);
            for (size_t i = 0; i < last - first; ++i) d[i] += src[i] * h.gain;
        }
    }

    /// What the mix carries from one sample to the next. Each pass starts from a fresh one, so the second
    /// hears exactly what the first measured.
    struct Effects {
        explicit Effects(const Work& w)
            : echo(w.Frame(w.sixteenth * 3), w.style.delayFeedback), room(w.rate) {}
        audio_detail::Svf chordFilter;
        Echo echo;
        Room room;
        float pump = 0, duck = 1;
        size_t nextKick = 0;
    };

    /// Mixes frames [cursor, end) of the loop and its tail into `mixed`.
    void MixBlock(size_t end) {
        const size_t n = end - cursor;
        const std::span<float> drums(busBlocks[0].data(), n), bass(busBlocks[1].data(), n),
            chords(busBlocks[2].data(), n), lead(busBlocks[3].data(), n);
        SumBus(Bus::Drums, cursor, drums);
        SumBus(Bus::Bass, cursor, bass);
        SumBus(Bus::Chords, cursor, chords);
        SumBus(Bus::Lead, cursor, lead);
        Effects& f = *fx;
        const float pumpDecay = std::exp(-1.f / (0.11f * static_cast<float>(rate)));
        for (size_t i = cursor; i < end; ++i) {
            const size_t b = i - cursor;
            if (i % 64 == 0) f.chordFilter.Set(250.f * std::pow(60.f, ChordOpening(i)), 0.8f, rate);
            // The harmony is written quieter than the drums; the mix lifts it to sit just under the kick.
            const float c = f.chordFilter.Process(chords[b]).low * kHarmonyLift;
            while (f.nextKick < kicks.size() && kicks[f.nextKick] <= i) {
                f.pump = 1;
                ++f.nextKick;
            }
            const float target = 1.f - style.sidechain * f.pump;
            f.pump *= pumpDecay;
            f.duck += (target - f.duck) * 0.02f;
            const float l = lead[b] * kLeadLift;
            const float e = f.echo.Process(l * style.delayMix + c * style.chordDelay);
            const float r = f.room.Process((c + l + e) * style.reverbMix);
            mixed[b] = drums[b] + f.duck * (bass[b] + c + l + e) + r * (0.6f + 0.4f * f.duck);
        }
    }

    /// The first pass: the loop's loudest sample, with what rings past the end folded onto its start (the
    /// start kept in `head`, all of the loop this pass holds).
    void MeasureBlock() {
        const size_t end = std::min(longest, cursor + kMixBlock);
        MixBlock(end);
        for (size_t i = cursor; i < end; ++i) {
            const float v = mixed[i - cursor];
            if (i < head.size())
                head[i] = v;
            else if (i < loopFrames)
                peak = std::max(peak, std::fabs(v));
            else // what rings past the end is heard at the start of the next time round
                head[(i - loopFrames) % loopFrames] += v;
        }
        cursor = end;
        ReleaseFinished(0);
    }

    /// The second pass: the loop mixed again, limited and written as 16-bit samples a block at a time.
    void RenderBlock() {
        const size_t end = std::min(loopFrames, cursor + kMixBlock);
        MixBlock(end);
        // A soft limiter: the kicks' peaks round off, the loop reaches the mood's loudness exactly.
        const float drive = 1.f + style.loudness;
        const float gain = peak > 0 ? drive / peak : 0.f;
        const float outGain = style.loudness / std::tanh(drive);
        for (size_t i = cursor; i < end; ++i) {
            const float v = i < head.size() ? head[i] : mixed[i - cursor];
            written[i - cursor] = engine::AudioClip::ToPcm16(std::tanh(v * gain) * outGain);
        }
        packed.Append(std::span<const int16_t>(written.data(), end - cursor));
        cursor = end;
        // The folded start is not needed once it is written.
        size_t released = 0;
        if (!head.empty() && cursor >= head.size()) {
            released = head.size() * sizeof(float);
            std::vector<float>().swap(head);
        }
        ReleaseFinished(released);
    }

    /// The sounds in the order their last hits ring out, for `ReleaseFinished`; a kit piece the mood never
    /// plays goes first.
    void PlanReleases() {
        releases.clear();
        for (Sound& sound : sounds) releases.push_back(&sound);
        std::stable_sort(releases.begin(), releases.end(),
                         [](const Sound* a, const Sound* b) { return a->lastEnd < b->lastEnd; });
        nextRelease = 0;
    }

    /// Lets go of the sounds not heard again in this pass, and hands their memory (with `alsoReleased`
    /// bytes let go by the caller) back to the system once there is enough of it to be worth a trim.
    void ReleaseFinished(size_t alsoReleased) {
        unreturned += alsoReleased;
        while (nextRelease < releases.size() && releases[nextRelease]->lastEnd <= cursor)
            unreturned += releases[nextRelease++]->Release();
        if (unreturned >= kReturnBytes) {
            engine::HeapMemory::Trim();
            unreturned = 0;
        }
    }

    /// Lets go of everything but the finished loop.
    void FreeWork() {
        for (auto& block : busBlocks) std::vector<float>().swap(block);
        for (auto& bus : hits) std::vector<BusHit>().swap(bus);
        std::vector<float>().swap(mixed);
        std::vector<int16_t>().swap(written);
        std::vector<float>().swap(head);
        std::vector<size_t>().swap(kicks);
        releases.clear();
        releases.shrink_to_fit();
        bassNotes.clear();
        leadNotes.clear();
        chordHits.clear();
        kick = clap = openHat = rim = crash = riser = nullptr;
        hats.fill(nullptr);
        sounds.clear();
        fx.reset();
    }

    bool Step() {
        switch (stage) {
        case Stage::Kit:
            if (!RenderKit(kitPiece++)) stage = Stage::Write;
            return false;
        case Stage::Write:
            WriteStep(bar, step);
            if (++step == kSteps) {
                step = 0;
                ++bar;
            }
            if (bar == bars) {
                // The mix runs on until the last note has rung out, however far past the loop that is.
                head.assign(std::min(loopFrames, longest - loopFrames), 0.f);
                for (auto& block : busBlocks) block.assign(kMixBlock, 0.f);
                mixed.assign(kMixBlock, 0.f);
                fx.emplace(*this);
                PlanReleases();
                stage = Stage::Measure;
                cursor = 0;
            }
            return false;
        case Stage::Measure:
            MeasureBlock();
            if (cursor == longest) {
                for (float v : head) peak = std::max(peak, std::fabs(v));
                fx.emplace(*this);
                nextRelease = 0;
                written.assign(kMixBlock, 0);
                stage = Stage::Render;
                cursor = 0;
            }
            return false;
        case Stage::Render:
            RenderBlock();
            if (cursor == loopFrames) {
                packed.Finish();
                result = engine::AudioClip::FromPacked("music_" + std::string(Name(mood)), std::move(packed),
                                                       rate);
                packed = {};
                FreeWork();
                engine::HeapMemory::Trim();
                stage = Stage::Done;
            }
            return stage == Stage::Done;
        case Stage::Done:
            return true;
        }
        return true;
    }

    Mood mood;
    const MusicStyle& style;
    int bars;
    int rate;
    double sixteenth;
    size_t loopFrames;
    int leadTonic = 0;
    bool hasClaps = false;

    /// One sound on a bus: where it starts and how loud. The sounds live in `sounds`, which keeps them
    /// where they are until the loop is done.
    struct BusHit {
        Sound* sound;
        size_t at;
        float gain;
    };
    std::array<std::vector<BusHit>, kBuses> hits;
    std::array<std::vector<float>, kBuses> busBlocks; ///< one block of each bus while mixing
    std::vector<float> mixed;                         ///< one block of the mix
    size_t longest = 0;                               ///< frames until the last note has rung out
    /// The loop's first frames with the tail folded onto them, as long as the tail (or the loop).
    std::vector<float> head;
    std::vector<int16_t> written; ///< one block of the finished loop
    engine::PackedPcm packed;     ///< the finished loop as it is written
    std::deque<Sound> sounds;     ///< every kit piece and note, where hits can point at them
    std::vector<Sound*> releases;
    size_t nextRelease = 0;
    size_t unreturned = 0; ///< bytes of sounds let go since the heap was last trimmed
    std::vector<size_t> kicks;
    Sound *kick = nullptr, *clap = nullptr, *openHat = nullptr, *rim = nullptr, *crash = nullptr,
          *riser = nullptr;
    std::array<Sound*, 3> hats{};
    std::map<std::pair<int, int>, Sound*> bassNotes, leadNotes;
    std::map<std::tuple<int, int, int>, Sound*> chordHits;
    Phrase themeA, answerA, themeB, answerB, sparseA;

    Stage stage = Stage::Kit;
    int kitPiece = 0, bar = 0, step = 0;
    size_t cursor = 0;
    std::optional<Effects> fx;
    float peak = 0;
    std::shared_ptr<engine::AudioClip> result;
};

ClubMusicComposer::ClubMusicComposer(Mood mood, int bars, int rate)
    : work_(std::make_unique<Work>(mood, bars, rate)) {}

ClubMusicComposer::~ClubMusicComposer() = default;

bool ClubMusicComposer::Step() {
    return work_->Step();
}

bool ClubMusicComposer::done() const {
    return work_->stage == Work::Stage::Done;
}

std::shared_ptr<engine::AudioClip> ClubMusicComposer::clip() const {
    return work_->result;
}

ClubMusicComposer::Mood ClubMusicComposer::mood() const {
    return work_->mood;
}

float ClubMusicComposer::bpm() const {
    return work_->style.bpm;
}

float ClubMusicComposer::loopSeconds() const {
    return static_cast<float>(work_->loopFrames) / static_cast<float>(work_->rate);
}

std::shared_ptr<engine::AudioClip> ClubMusicComposer::Compose(Mood mood, int bars, int rate) {
    ClubMusicComposer composer(mood, bars, rate);
    while (!composer.Step()) {}
    return composer.clip();
}

std::string_view ClubMusicComposer::Name(Mood mood) {
    switch (mood) {
    case Mood::Home:
        return "home";
    case Mood::WarmUp:
        return "9pm";
    case Mood::Peak:
        return "midnight";
    case Mood::Late:
        return "3am";
    case Mood::Inside:
        return "inside";
    }
    return "home";
}
