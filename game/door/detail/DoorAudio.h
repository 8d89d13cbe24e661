#pragma once

namespace engine {
class GameObject;
}

/// The door's hold on the club music: the low-pass filter on the main camera that muffles the music
/// outside, and the music source on the camera's object. Every call is harmless when they are missing.
struct DoorAudio {
    /// Whether the main camera carries a low-pass filter.
    static bool HasFilter();
    static float Cutoff();
    static void SetCutoff(float hz);
    static void SetFilterEnabled(bool on);
    static bool FilterEnabled();
    /// Pause and resume the music source on `owner`.
    static void PauseMusic(engine::GameObject* owner);
    static void UnpauseMusic(engine::GameObject* owner);
};
