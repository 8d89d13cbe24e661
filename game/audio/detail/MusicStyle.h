#pragma once

#include "game/audio/ClubMusicComposer.h"
#include "game/audio/detail/Instruments.h"

#include <array>
#include <cstdint>

namespace audio_detail {

/// Everything that makes one mood of the club music sound like itself. Patterns are sixteen steps of one
/// bar: 'x' a hit, 'X' an accented hit, '.' nothing. In the bass line 'r' is the chord's root, 'o' its
/// octave, 'f' its fifth and '-' holds the note before; in the chord line 'x' starts a chord and '-'
/// holds it.
struct MusicStyle {
    float bpm = 120;
    float swing = 0.5f; ///< share of a pair of sixteenths taken by the first; 0.5 is straight
    int root = 33;      ///< MIDI note of the key's tonic in the bass register
    std::array<int, 7> scale{0, 2, 3, 5, 7, 8, 10};
    std::array<int, 4> progression{0, 5, 2, 6}; ///< scale degrees of the chords
    int barsPerChord = 1;
    int chordNotes = 4; ///< 3 triads, 4 sevenths, 5 ninths
    int chordLow = 57;  ///< lowest MIDI note of the chord voicing

    const char* kick = "x...x...x...x...";
    const char* clap = "....x.......x...";
    const char* hat = "x.x.x.x.x.x.x.x.";
    const char* openHat = "..x...x...x...x.";
    const char* perc = "................";
    const char* bass = "..r-..r-..r-..r-";
    const char* chords = "x---------------";

    ChordVoice chordVoice = ChordVoice::Organ;
    LeadVoice leadVoice = LeadVoice::Pluck;
    int leadLow = 69;         ///< the lead's lowest tonic
    float leadDensity = 0.4f; ///< 0 to 1: how busy the lead line is

    float kickPunch = 130, kickDecay = 0.18f;
    float bassGrit = 0.4f, bassCutoff = 700;
    float chordCutoff = 2000, leadCutoff = 2500, hatBrightness = 0.5f;

    float kickLevel = 0.9f, clapLevel = 0.5f, hatLevel = 0.3f, openHatLevel = 0.25f, percLevel = 0.3f;
    float bassLevel = 0.7f, chordLevel = 0.45f, leadLevel = 0.3f;
    float sidechain = 0.4f; ///< how deep the kick pumps the rest, 0 to 1
    float delayMix = 0.3f, delayFeedback = 0.4f, chordDelay = 0;
    float reverbMix = 0.2f;
    float loudness = 0.7f; ///< peak of the finished loop
    uint32_t seed = 1;

    static const MusicStyle& For(ClubMusicComposer::Mood mood);
};

} // namespace audio_detail
