#pragma once

#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

#include <deque>
#include <variant>

namespace engine {

class Keyboard;
class TouchInput;

/// The scripted backend: fingers and keys driven by code (tests, automation scripts, recorded input).
/// Immediate calls (`Down`, `Move`, `Up`, `Press`, `Release`) feed the hubs at once; they take effect at
/// the hubs' next `Update`. Timed input (`Swipe`, `Schedule`) waits in a timeline that `Pump`, called
/// once per frame before the hubs' `Update`, plays out one step per frame.
class ScriptedInput {
public:
    /// A key change for the timeline.
    struct KeyEvent {
        Key key = Key::None;
        bool pressed = true;
    };
    using Event = std::variant<PointerEvent, KeyEvent>;

    ScriptedInput();
    ScriptedInput(TouchInput& touch, Keyboard& keyboard);

    void Down(Vector2 p, int finger = 0);
    void Move(Vector2 p, int finger = 0);
    void Up(Vector2 p, int finger = 0);
    void Press(Key k);
    void Release(Key k);

    /// Queues `event` to be fed `framesFromNow` pumps from now (0: at the next pump).
    void Schedule(int framesFromNow, Event event);
    /// A drag from `from` to `to`: down at the next pump, `moveFrames` evenly spaced moves on the following
    /// pumps (at least one), and the release at the end point on the pump after the last move.
    void Swipe(Vector2 from, Vector2 to, int moveFrames = 5, int finger = 0);
    /// Feeds the timeline's events that are due and advances it by one frame.
    void Pump();
    /// Whether timed input is still waiting.
    bool pending() const { return !timeline_.empty(); }
    /// Drops the timed input that has not been fed.
    void Clear() { timeline_.clear(); }

private:
    struct Timed {
        int frame;
        Event event;
    };
    void FeedNow(const Event& e);

    TouchInput* touch_;
    Keyboard* keyboard_;
    int frame_ = 0; ///< pumps so far
    std::deque<Timed> timeline_;
};

} // namespace engine
