#pragma once

#include "engine/signal/Subscription.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// The one listener list of the engine and the game: widgets' clicks and values, the app's pause and
/// focus, finger events, and what the game's subsystems publish to each other.
///
/// Listeners run in the order they connected. `Connect` hands back a `Subscription` that takes the
/// listener off when it goes away; `AddListener` is for listeners that live as long as the signal (a
/// button's own click handlers, wired by the scene builder). A listener may connect or disconnect
/// listeners while the signal is being raised: one added then first runs on the next raise; one removed
/// is not called again, not even later in the raise that removed it. Main thread only.
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() : list_(std::make_shared<List>()) {}
    // A copy (a widget copied from a prefab) starts with the listeners the original has for its life, but
    // subscriptions stay with the original: a subscriber asked to hear one object, not its copies.
    Signal(const Signal& other) : Signal() { CopyLifelongFrom(other); }
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            list_->Clear();
            CopyLifelongFrom(other);
        }
        return *this;
    }
    Signal(Signal&&) = delete;
    Signal& operator=(Signal&&) = delete;

    /// Adds a listener for as long as the returned subscription is kept. An empty listener is ignored.
    [[nodiscard]] Subscription Connect(Listener listener) {
        const std::uint64_t id = list_->Add(std::move(listener), false);
        if (id == 0) return {};
        return Subscription(list_, id);
    }

    /// Adds a listener for the signal's whole life.
    void AddListener(Listener listener) { list_->Add(std::move(listener), true); }

    /// Takes every listener off; their subscriptions become inactive.
    void RemoveAllListeners() { list_->Clear(); }

    std::size_t listenerCount() const { return list_->entries.size(); }

    /// Calls every listener with the arguments, in connection order.
    void Invoke(Args... args) const {
        // A copy of the list keeps the raise stable while listeners change the subscriptions.
        const auto snapshot = list_->entries;
        for (const auto& entry : snapshot)
            if (entry->alive) entry->listener(args...);
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
        bool alive;
        bool lifelong;
    };

    void CopyLifelongFrom(const Signal& other) {
        for (const auto& e : other.list_->entries)
            if (e->lifelong) list_->Add(e->listener, true);
    }

    struct List final : signal_detail::ListenerList {
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t lastId = 0;

        std::uint64_t Add(Listener listener, bool lifelong) {
            if (!listener) return 0;
            entries.push_back(std::make_shared<Entry>(Entry{++lastId, std::move(listener), true, lifelong}));
            return lastId;
        }

        void Remove(std::uint64_t id) override {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->id != id) continue;
                (*it)->alive = false;
                entries.erase(it);
                return;
            }
        }

        bool Contains(std::uint64_t id) const override {
            for (const auto& e : entries)
                if (e->id == id) return true;
            return false;
        }

        void Clear() {
            for (auto& e : entries) e->alive = false;
            entries.clear();
        }
    };

    std::shared_ptr<List> list_;
};

} // namespace engine
