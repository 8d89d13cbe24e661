#include "game/audio/detail/MusicStyle.h"

namespace audio_detail {
namespace {

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

MusicStyle Home() {
    // A lazy evening on the sofa: swung keys, a soft kick, rim clicks instead of claps, a bell melody.
    MusicStyle s;
    s.bpm = 90;
    s.swing = 0.6f;
    s.root = 41; // F
    s.scale = kMajor;
    s.progression = {3, 2, 1, 0}; // Bbmaj7 Am7 Gm7 Fmaj7, stepping down home
    s.chordNotes = 4;
    s.chordLow = 57;
    s.kick = "x......x..x.....";
    s.clap = "................";
    s.hat = "x.x.x.x.x.x.x.xx";
    s.openHat = "................";
    s.perc = "....x.......x...";
    s.bass = "r-----.r-.f---..";
    s.chords = "x-------------x-";
    s.chordVoice = ChordVoice::EPiano;
    s.leadVoice = LeadVoice::Bell;
    s.leadLow = 72;
    s.leadDensity = 0.28f;
    s.kickPunch = 100;
    s.kickDecay = 0.12f;
    s.bassGrit = 0.1f;
    s.bassCutoff = 450;
    s.chordCutoff = 2200;
    s.leadCutoff = 2400;
    s.hatBrightness = 0.15f;
    s.kickLevel = 0.65f;
    s.hatLevel = 0.18f;
    s.percLevel = 0.32f;
    s.bassLevel = 0.5f;
    s.chordLevel = 0.5f;
    s.leadLevel = 0.3f;
    s.sidechain = 0.1f;
    s.delayMix = 0.3f;
    s.delayFeedback = 0.35f;
    s.reverbMix = 0.3f;
    s.loudness = 0.6f;
    s.seed = 0x40AE;
    return s;
}

MusicStyle WarmUp() {
    // 9 pm: warm deep house, organ stabs off the beat, the bass answering the kick.
    MusicStyle s;
    s.bpm = 118;
    s.swing = 0.54f;
    s.root = 33; // A
    s.scale = kMinor;
    s.progression = {0, 5, 2, 6}; // Am7 Fmaj7 Cmaj7 G7
    s.chordNotes = 4;
    s.chordLow = 57;
    s.hat = "x.x.x.x.x.x.x.x.";
    s.openHat = "..x...x...x...x.";
    s.perc = "...x......x.....";
    s.bass = "r-.r..r-..r-.fo.";
    s.chords = "...x-.....x-....";
    s.chordVoice = ChordVoice::Organ;
    s.leadVoice = LeadVoice::Square;
    s.leadLow = 69;
    s.leadDensity = 0.32f;
    s.kickPunch = 120;
    s.bassGrit = 0.35f;
    s.bassCutoff = 650;
    s.chordCutoff = 1800;
    s.leadCutoff = 2000;
    s.sidechain = 0.35f;
    s.seed = 0x9F3;
    return s;
}

MusicStyle Peak() {
    // Midnight: the floor is full. Rolling bass between the kicks, saw stabs, a bright riff.
    MusicStyle s;
    s.bpm = 126;
    s.root = 29; // F
    s.scale = kMinor;
    s.progression = {0, 5, 2, 6}; // Fm Db Ab Eb
    s.chordNotes = 3;
    s.chordLow = 60;
    s.hat = "xxXxxxXxxxXxxxXx";
    s.openHat = "..x...x...x...x.";
    s.perc = "......x.......x.";
    s.bass = ".rro.rro.rro.rrf";
    s.chords = "..x-..x-..x-..x-";
    s.chordVoice = ChordVoice::Stab;
    s.leadVoice = LeadVoice::Saw;
    s.leadLow = 72;
    s.leadDensity = 0.55f;
    s.kickPunch = 150;
    s.kickDecay = 0.2f;
    s.bassGrit = 0.7f;
    s.bassCutoff = 900;
    s.chordCutoff = 3000;
    s.leadCutoff = 3200;
    s.hatBrightness = 0.8f;
    s.kickLevel = 1.f;
    s.clapLevel = 0.6f;
    s.hatLevel = 0.26f;
    s.bassLevel = 0.6f;
    s.chordLevel = 0.42f;
    s.leadLevel = 0.28f;
    s.sidechain = 0.6f;
    s.delayMix = 0.25f;
    s.delayFeedback = 0.35f;
    s.reverbMix = 0.15f;
    s.loudness = 0.82f;
    s.seed = 0xC0FFEE;
    return s;
}

MusicStyle Late() {
    // 3 am: deep and dubby. Long ninth chords echoing away, a round bass, a lonely bell, no claps.
    MusicStyle s;
    s.bpm = 121;
    s.swing = 0.55f;
    s.root = 38; // D
    s.scale = kMinor;
    s.progression = {0, 5, 3, 4}; // Dm9 Bbmaj9 Gm9 Am9, two bars each
    s.barsPerChord = 2;
    s.chordNotes = 5;
    s.chordLow = 55;
    s.clap = "................";
    s.hat = "..x...x...x...x.";
    s.openHat = "................";
    s.perc = "...x..x....x..x.";
    s.bass = "r-.r..r-..r.r-..";
    s.chords = "..x-.......x-...";
    s.chordVoice = ChordVoice::Stab;
    s.leadVoice = LeadVoice::Bell;
    s.leadLow = 74;
    s.leadDensity = 0.18f;
    s.kickPunch = 100;
    s.kickDecay = 0.25f;
    s.bassGrit = 0.2f;
    s.bassCutoff = 380;
    s.chordCutoff = 900;
    s.leadCutoff = 2000;
    s.hatBrightness = 0.3f;
    s.hatLevel = 0.22f;
    s.bassLevel = 0.8f;
    s.chordLevel = 0.5f;
    s.leadLevel = 0.26f;
    s.sidechain = 0.3f;
    s.delayMix = 0.5f;
    s.delayFeedback = 0.6f;
    s.chordDelay = 0.6f;
    s.reverbMix = 0.45f;
    s.loudness = 0.62f;
    s.seed = 0x3A3;
    return s;
}

MusicStyle Inside() {
    // The night inside: loud and bright. Supersaw chords gated against a hard pump, a busy lead.
    MusicStyle s;
    s.bpm = 128;
    s.root = 40; // E
    s.scale = kMinor;
    s.progression = {0, 5, 2, 6}; // Em C G D
    s.chordNotes = 3;
    s.chordLow = 62;
    s.hat = "xxXxxxXxxxXxxxXx";
    s.openHat = "..x...x...x...x.";
    s.perc = "x.......x...x.x.";
    s.bass = "..r-..r-..r-..o-";
    s.chords = "x--x--x--x--x-x-";
    s.chordVoice = ChordVoice::Supersaw;
    s.leadVoice = LeadVoice::Saw;
    s.leadLow = 76;
    s.leadDensity = 0.6f;
    s.kickPunch = 160;
    s.bassGrit = 0.6f;
    s.bassCutoff = 1200;
    s.chordCutoff = 5000;
    s.leadCutoff = 4500;
    s.hatBrightness = 1.f;
    s.kickLevel = 1.f;
    s.clapLevel = 0.7f;
    s.hatLevel = 0.3f;
    s.openHatLevel = 0.3f;
    s.percLevel = 0.22f;
    s.bassLevel = 0.6f;
    s.chordLevel = 0.45f;
    s.leadLevel = 0.3f;
    s.sidechain = 0.7f;
    s.delayMix = 0.2f;
    s.delayFeedback = 0.3f;
    s.reverbMix = 0.2f;
    s.loudness = 0.95f;
    s.seed = 0x1D5;
    return s;
}

} // namespace

const MusicStyle& MusicStyle::For(ClubMusicComposer::Mood mood) {
    static const std::array<MusicStyle, ClubMusicComposer::kMoods> styles{Home(), WarmUp(), Peak(), Late(),
                                                                          Inside()};
    const auto i = static_cast<size_t>(mood);
    return styles[i < styles.size() ? i : 0];
}

} // namespace audio_detail
