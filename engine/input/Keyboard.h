#pragma once

#include "engine/input/Key.h"

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

/// Key state, frame by frame. Backends `Feed` presses and releases as they come; once per frame, before
/// the scene's update, the loop calls `Update`, which applies them. During that frame `GetKeyDown` is true
/// for the keys pressed and `GetKeyUp` for the keys released since the previous frame, and `GetKey` for
/// the keys held. A key pressed and released between two frames reports both down and up, but not held.
class Keyboard {
public:
    /// The process-wide keyboard the game and the app's backends use.
    static Keyboard& main();

    bool GetKey(Key k) const { return Valid(k) && held_[Index(k)]; }
    bool GetKeyDown(Key k) const { return Valid(k) && down_[Index(k)]; }
    bool GetKeyUp(Key k) const { return Valid(k) && up_[Index(k)]; }

    /// Queues a press (`pressed` true) or release for the next `Update`.
    void Feed(Key k, bool pressed);
    /// Queues a release of every held key (the window lost focus).
    void ReleaseAll();
    void Update();
    /// Forgets everything (tests).
    void Reset();

private:
    static constexpr size_t kCount = static_cast<size_t>(Key::Count);
    static bool Valid(Key k) { return k > Key::None && k < Key::Count; }
    static size_t Index(Key k) { return static_cast<size_t>(k); }

    struct Change {
        Key key;
        bool pressed;
    };
    std::vector<Change> queue_;
    std::array<bool, kCount> held_{}, down_{}, up_{};
};

} // namespace engine
