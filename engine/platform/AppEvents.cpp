#include "engine/platform/AppEvents.h"

#include <utility>

namespace engine {
namespace {

struct State {
    Signal<bool> pause;
    Signal<bool> focus;
    bool paused = false;
    bool focused = true;
};

State& Get() {
    // Never destroyed, so a subscription held by a static object may go whenever it likes.
    static State* state = new State;
    return *state;
}

} // namespace

Subscription AppEvents::OnApplicationPause(Listener listener) {
    return Get().pause.Connect(std::move(listener));
}

Subscription AppEvents::OnApplicationFocus(Listener listener) {
    return Get().focus.Connect(std::move(listener));
}

void AppEvents::RaisePause(bool paused) {
    Get().paused = paused;
    Get().pause.Invoke(paused);
}

void AppEvents::RaiseFocus(bool focused) {
    Get().focused = focused;
    Get().focus.Invoke(focused);
}

bool AppEvents::isPaused() {
    return Get().paused;
}
bool AppEvents::hasFocus() {
    return Get().focused;
}

} // namespace engine
