#pragma once

#include "engine/input/Gesture.h"
#include "engine/input/PointerEvent.h"
#include "engine/signal/Signal.h"
#include "engine/signal/Subscription.h"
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
/// raises nothing more, so no handler ever sees an end without its start. Subscribing gives a
/// `Subscription` that takes the handler off when it goes; handlers may subscribe or unsubscribe during
/// an event (one removed is not called again; one added first runs on the next event).
class TouchInput {
public:
    using Handler = std::function<void(const Gesture&)>;

    /// The process-wide hub the game and the app's backends use.
    static TouchInput& main();

    [[nodiscard]] Subscription OnTouchStart(Handler h) { return Add(touchStart_, std::move(h)); }
    [[nodiscard]] Subscription OnTouchHeld(Handler h) { return Add(touchHeld_, std::move(h)); }
    [[nodiscard]] Subscription OnTouchEnd(Handler h) { return Add(touchEnd_, std::move(h)); }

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
    size_t handlerCount() const {
        return touchStart_.listenerCount() + touchHeld_.listenerCount() + touchEnd_.listenerCount();
    }

    /// Drops queued events, fingers and handlers, and switches the library on (tests).
    void Reset();

private:
    using TouchSignal = Signal<const Gesture&>;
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

    Subscription Add(TouchSignal& signal, Handler h);
    Hit HitTest(Vector2 p, const Scene* scene) const;
    Gesture MakeGesture(int id, const Finger& f, const Hit& hit) const;
    void HandleEvent(const PointerEvent& e, Scene* scene);

    bool enabled_ = true;
    std::vector<PointerEvent> queue_;
    std::map<int, Finger> fingers_;
    TouchSignal touchStart_, touchHeld_, touchEnd_;
    EventSystem eventSystem_;
};

} // namespace engine
