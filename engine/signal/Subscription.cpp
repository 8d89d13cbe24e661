/*
 * Moves and ends a listener's registration; id 0 marks an empty handle, so a moved-from one does
 * nothing when destroyed.
 */
#include "engine/signal/Subscription.h"

#include <utility>

namespace engine {

Subscription::Subscription(Subscription&& other) noexcept
    : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The listener held so far comes off first, or it would stay connected with no handle to
        // remove it.
        Reset();
        list_ = std::move(other.list_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Subscription::Reset() {
    if (id_ == 0) return;
    if (auto list = list_.lock()) list->Remove(id_);
    list_.reset();
    id_ = 0;
}

void Subscription::Release() {
    list_.reset();
    id_ = 0;
}

bool Subscription::active() const {
    if (id_ == 0) return false;
    auto list = list_.lock();
    return list && list->Contains(id_);
}

} // namespace engine
