#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace signal_detail {
/// What a subscription needs of its signal: a way to take one listener out. Shared with the signal, so a
/// subscription that outlives its signal only finds the signal gone.
class ListenerList {
public:
    virtual ~ListenerList() = default;
    virtual void Remove(std::uint64_t id) = 0;
    virtual bool Contains(std::uint64_t id) const = 0;
};
} // namespace signal_detail

/// One listener's place on a `Signal`. The listener is taken off when the subscription is destroyed,
/// reset or overwritten, so a component that keeps its subscriptions in fields is never called after it
/// has gone. Move-only; a default-made one holds nothing.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<signal_detail::ListenerList> list, std::uint64_t id)
        : list_(std::move(list)), id_(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Takes the listener off now; later resets do nothing.
    void Reset();
    /// Leaves the listener on for as long as the signal lives, and empties this subscription.
    void Release();
    /// Whether a listener is still held (false once the signal has gone, too).
    bool active() const;
    explicit operator bool() const { return active(); }

private:
    std::weak_ptr<signal_detail::ListenerList> list_;
    std::uint64_t id_ = 0;
};

} // namespace engine
