/*
 * Turns queued key changes into held, down and up flags. Update alone applies the queue, so Feed
 * and ReleaseAll show nothing before it runs.
 */
#include "engine/input/Keyboard.h"

namespace engine {

Keyboard& Keyboard::main() {
    static Keyboard instance;
    return instance;
}

void Keyboard::Feed(Key k, bool pressed) {
    if (Valid(k)) queue_.push_back({k, pressed});
}

void Keyboard::ReleaseAll() {
    for (size_t i = 0; i < kCount; ++i)
        if (held_[i]) queue_.push_back({static_cast<Key>(i), false});
}

void Keyboard::Update() {
    down_.fill(false);
    up_.fill(false);
    for (const Change& c : queue_) {
        size_t i = Index(c.key);
        // Only real changes count: pressing a held key again raises no second down.
        if (c.pressed && !held_[i]) {
            down_[i] = true;
            held_[i] = true;
        } else if (!c.pressed && held_[i]) {
            up_[i] = true;
            held_[i] = false;
        }
    }
    queue_.clear();
}

void Keyboard::Reset() {
    queue_.clear();
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
}

} // namespace engine
