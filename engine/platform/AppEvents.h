#pragma once

#include "engine/signal/Signal.h"
#include "engine/signal/Subscription.h"

#include <functional>

namespace engine {

/// The app's pause and focus changes, as a phone reports them: the app raises them, any component
/// listens. Main thread only.
///
/// Listening gives a `Subscription`; keep it in a field and the listener is removed when the field goes,
/// so a destroyed component is never called. Listeners may subscribe or unsubscribe others (or
/// themselves) while being called: one removed during a raise is not called; one added is called from
/// the next raise on.
class AppEvents {
public:
    using Listener = std::function<void(bool)>;

    /// Called with true when the app goes to the background, false when it comes back.
    [[nodiscard]] static Subscription OnApplicationPause(Listener listener);
    /// Called with false when the app loses input focus, true when it regains it.
    [[nodiscard]] static Subscription OnApplicationFocus(Listener listener);

    /// The app reports a pause change; every pause listener is called, in subscription order.
    static void RaisePause(bool paused);
    /// The app reports a focus change; every focus listener is called, in subscription order.
    static void RaiseFocus(bool focused);

    static bool isPaused();
    static bool hasFocus();
};

} // namespace engine
