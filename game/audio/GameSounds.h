#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
class AudioMixer;
} // namespace engine

/// The short sounds of the door, made procedurally the first time each is played and kept afterwards.
/// They play once over everything on the mixer's effects group, and only while the saved "SFX" switch is
/// on (0 on, 1 off).
class GameSounds {
public:
    enum class Effect {
        Admit,          ///< a happy chime: a client goes in
        Refuse,         ///< a low thud: a client is turned away
        Stamp,          ///< a punchy thump: the bouncer stamps the card
        Tear,           ///< a rip: a fake ID torn up
        WrongAdmission, ///< an error buzz: the wrong client went in
        Click,          ///< a button
    };
    static constexpr int kEffects = 6;

    /// Plays `effect` once, unless sound effects are switched off.
    static void Play(Effect effect);
    /// The saved "SFX" switch is on.
    static bool SfxOn();
    /// The effect's sound (made on first use).
    static std::shared_ptr<engine::AudioClip> Clip(Effect effect);
    static std::string_view Name(Effect effect);
    /// How loud each effect plays, 0 to 1.
    static float Volume(Effect effect);
    /// The mixer the effects play on (the default one unless a test swaps it; null restores it).
    static void SetMixer(engine::AudioMixer* mixer);
};
