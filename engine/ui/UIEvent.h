#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners a widget calls when something happens to it (a click, a new value).
/// Listeners run in the order they were added. `Invoke` works on a copy of the list, so a listener may
/// add or remove listeners (those changes count from the next invocation).
template <class... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    size_t listenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        std::vector<Listener> copy = listeners;
        for (auto& l : copy)
            if (l) l(args...);
    }

    std::vector<Listener> listeners;
};

} // namespace engine
