#pragma once

#include "engine/input/Gesture.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/EventSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Scene;

/// The touch-gesture library. Backends `Feed` finger events as they come; once per frame, before the
/// scene's update, the loop calls `Update`, which handles them in order and raises:
///   - touch start when a finger goes down,
///   - touch held once per frame for every finger that is down, from the frame after its start up to the
///     frame before its end (a tap inside one frame raises start and end only),
///   - touch end when it comes up.
/// For every event the UI is routed first (buttons, sliders, scroll views see the finger) and then the
/// gesture event goes out with `isOverGui` and `pickedObject` taken from what was under the finger before
/// the UI reacted. UI routing goes on while the library is disabled; gesture events do not. A finger whose
/// start was not raised (it went down while disabled, or the library was disabled while it was down)
/// raises nothing more, so no handler ever sees an end without its start. Handlers subscribe with a
/// token and may subscribe or unsubscribe during an event (changes count from the next handler call).
class TouchInput {
public:
    using Handler = std::function<void(const Gesture&)>;

    /// A subscription; empty when default-made or after `Unsubscribe`.
    struct Token {
        uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    /// The process-wide hub the game and the app's backends use.
    static TouchInput& main();

    Token OnTouchStart(Handler h) { return Add(Kind::Start, std::move(h)); }
    Token OnTouchHeld(Handler h) { return Add(Kind::Held, std::move(h)); }
    Token OnTouchEnd(Handler h) { return Add(Kind::End, std::move(h)); }
    /// Removes the handler and empties the token; an empty or unknown token is ignored.
    void Unsubscribe(Token& token);

    /// The global switch: when off, no gesture events are raised (UI routing continues).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);

    /// Queues a finger event for the next `Update`.
    void Feed(const PointerEvent& event) { queue_.push_back(event); }
    /// Handles the queued events and raises this frame's events. `scene` null: the active scene.
    void Update(Scene* scene = nullptr);

    /// Layers the finger can pick (combined with the main camera's culling mask).
    int pickLayerMask = ~0;

    bool IsFingerDown(int fingerId) const { return fingers_.count(fingerId) != 0; }
    int touchCount() const { return static_cast<int>(fingers_.size()); }
    EventSystem& eventSystem() { return eventSystem_; }
    size_t handlerCount() const { return handlers_.size(); }

    /// Drops queued events, fingers and handlers, and switches the library on (tests).
    void Reset();

private:
    enum class Kind { Start, Held, End };
    struct Entry {
        uint64_t id;
        Kind kind;
        std::shared_ptr<Handler> handler;
    };
    struct Finger {
        Vector2 start{}, position{}, lastReported{};
        double downTime = 0;
        bool delivered = false; ///< its start was raised, so its held and end events are too
        bool startedThisFrame = false;
        bool startedOverGui = false;
        uint64_t startCollider = 0; ///< serial of the collider picked at the start
    };
    struct Hit {
        GameObject* ui = nullptr;
        GameObject* picked = nullptr;
        uint64_t collider = 0;
    };

    Token Add(Kind kind, Handler h);
    void Raise(Kind kind, const Gesture& g);
    Hit HitTest(Vector2 p, const Scene* scene) const;
    Gesture MakeGesture(int id, const Finger& f, const Hit& hit) const;
    void HandleEvent(const PointerEvent& e, Scene* scene);

    bool enabled_ = true;
    std::vector<PointerEvent> queue_;
    std::map<int, Finger> fingers_;
    std::vector<Entry> handlers_;
    EventSystem eventSystem_;
};

} // namespace engine
