#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

union SDL_Event;

namespace engine {

class Keyboard;
class TouchInput;

/// Turns SDL mouse, touch and keyboard events into finger events and key changes. The mouse's left button
/// is a finger (finger 0 when no other finger is down); each touch finger gets the lowest free finger id.
/// Mouse events SDL makes up from touches, and touches it makes up from the mouse, are dropped so that no
/// press counts twice. A finger that goes down outside the reference screen (in the letterbox bars) is
/// ignored; moves and releases of a finger that is down always pass. When the window loses focus every
/// finger is cancelled and every key released. Key repeats are ignored.
class SdlInputBackend {
public:
    /// Maps a point in window pixels to reference pixels (the app knows the letterboxing).
    using WindowToReference = std::function<Vector2(Vector2 windowPoint)>;

    explicit SdlInputBackend(WindowToReference toReference);
    SdlInputBackend(WindowToReference toReference, TouchInput& touch, Keyboard& keyboard);

    /// Handles one event; true when it was an input event this backend used.
    bool Handle(const SDL_Event& event);
    /// The window size in pixels, for touch positions (SDL gives them as fractions of the window) when SDL
    /// cannot tell; window resize events keep it up to date.
    void SetWindowSize(int width, int height);

    /// The key an SDL key code stands for, or Key::None.
    static Key KeyFromSdl(int32_t sdlKeycode);

private:
    using Source = std::pair<int64_t, int64_t>; ///< (touch device, finger), or the mouse
    int Acquire(Source s);
    void CancelAll();
    Vector2 WindowSize(uint32_t windowId) const;

    WindowToReference toReference_;
    TouchInput* touch_;
    Keyboard* keyboard_;
    std::map<Source, int> active_; ///< platform finger -> our finger id
    int width_ = 0, height_ = 0;
};

} // namespace engine
