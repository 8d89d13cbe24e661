#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename Signature> class Event;

/// A multicast event: handlers run in the order they subscribed. A handler may subscribe or unsubscribe
/// handlers while the event is being raised; one added then first runs on the next raise, one removed
/// is not called again, not even later in the raise that removed it.
template <typename... Args> class Event<void(Args...)> {
public:
    using Handler = std::function<void(Args...)>;
    /// Names one subscription; 0 is never handed out.
    using Token = std::uint64_t;

    Token Add(Handler handler) {
        if (!handler) return 0;
        auto entry = std::make_shared<Entry>(Entry{++lastToken_, std::move(handler), true});
        entries_.push_back(entry);
        return entry->token;
    }

    /// False when the token is not (or no longer) subscribed.
    bool Remove(Token token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token != token) continue;
            (*it)->alive = false;
            entries_.erase(it);
            return true;
        }
        return false;
    }

    void Invoke(Args... args) const {
        // A copy of the list keeps the raise stable while handlers change the subscriptions.
        auto snapshot = entries_;
        for (const auto& entry : snapshot)
            if (entry->alive) entry->handler(args...);
    }

    bool HasSubscribers() const { return !entries_.empty(); }

private:
    struct Entry {
        Token token;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Token lastToken_ = 0;
};
