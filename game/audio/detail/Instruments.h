#pragma once

#include <cstdint>
#include <vector>

/// The instruments of the club music: each renders one hit or one note into a mono buffer at `rate`.
/// The composer renders every distinct hit or note once and mixes copies, which keeps a whole loop cheap.
namespace audio_detail {

/// How the chords of a mood sound.
enum class ChordVoice {
    EPiano,   ///< a soft electric piano (home)
    Organ,    ///< deep-house organ stabs
    Stab,     ///< bright detuned saw stabs
    Pad,      ///< slow, wide pads
    Supersaw, ///< a big stack of detuned saws (the dance floor)
};

/// How the lead line of a mood sounds.
enum class LeadVoice {
    Bell,   ///< a soft FM bell
    Pluck,  ///< a short filtered pluck
    Square, ///< a mellow square
    Saw,    ///< a bright saw lead with vibrato
};

std::vector<float> Kick(int rate, float punchHz, float decay, float click);
std::vector<float> Clap(int rate, uint32_t seed);
/// Closed (`open` false) or open hat; `brightness` 0 to 1.
std::vector<float> Hat(int rate, bool open, float brightness, uint32_t seed);
/// A short rim or shaker hit for the percussion line.
std::vector<float> Rim(int rate, uint32_t seed);
/// A cymbal swell that marks the start of a section.
std::vector<float> Crash(int rate, uint32_t seed);
/// A noise sweep rising over `seconds` into the next section.
std::vector<float> Riser(int rate, float seconds, uint32_t seed);

/// A bass note; `grit` 0 is a pure sub, 1 a bright saw.
std::vector<float> Bass(int rate, float midi, float seconds, float grit, float cutoff);
/// A chord of `notes` (MIDI numbers) held for `seconds`; `cutoff` sets its brightness.
std::vector<float> Chord(int rate, const std::vector<int>& notes, float seconds, ChordVoice voice,
                         float cutoff);
std::vector<float> Lead(int rate, float midi, float seconds, LeadVoice voice, float cutoff);

} // namespace audio_detail
