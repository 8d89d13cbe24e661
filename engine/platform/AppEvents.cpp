#include "engine/platform/AppEvents.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Entry {
    std::uint64_t id;
    bool pause; ///< which list: pause or focus
    AppEvents::Listener listener;
};

struct State {
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    bool paused = false;
    bool focused = true;
};

State& Get() {
    // Never destroyed: subscriptions held by static objects may go after this would have.
    static State* state = new State;
    return *state;
}

std::uint64_t Add(bool pause, AppEvents::Listener listener) {
    State& s = Get();
    const std::uint64_t id = s.nextId++;
    s.entries.push_back(Entry{id, pause, std::move(listener)});
    return id;
}

void Raise(bool pause, bool value) {
    // Walk a snapshot of ids and look each one up again before calling it, so listeners that change the
    // lists during the raise neither invalidate this loop nor get called after their removal.
    std::vector<std::uint64_t> ids;
    for (const Entry& e : Get().entries)
        if (e.pause == pause) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
        auto& entries = Get().entries;
        auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries.end() || !it->listener) continue;
        AppEvents::Listener listener = it->listener; // a copy: the listener may unsubscribe itself
        listener(value);
    }
}

} // namespace

AppEvents::Subscription& AppEvents::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void AppEvents::Subscription::Reset() {
    if (id_ == 0) return;
    auto& entries = Get().entries;
    std::erase_if(entries, [id = id_](const Entry& e) { return e.id == id; });
    id_ = 0;
}

AppEvents::Subscription AppEvents::OnApplicationPause(Listener listener) {
    return Subscription(Add(true, std::move(listener)));
}

AppEvents::Subscription AppEvents::OnApplicationFocus(Listener listener) {
    return Subscription(Add(false, std::move(listener)));
}

void AppEvents::RaisePause(bool paused) {
    Get().paused = paused;
    Raise(true, paused);
}

void AppEvents::RaiseFocus(bool focused) {
    Get().focused = focused;
    Raise(false, focused);
}

bool AppEvents::isPaused() {
    return Get().paused;
}
bool AppEvents::hasFocus() {
    return Get().focused;
}

} // namespace engine
