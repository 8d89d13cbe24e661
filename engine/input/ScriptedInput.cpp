/*
 * Plays scripted finger and key events into the touch and keyboard hubs. Immediate calls go
 * straight into the hubs' queues, while timed ones enter a timeline sorted by absolute frame,
 * which Pump drains up to the current frame before advancing its counter. The hubs are kept as
 * plain pointers, so they must outlive this object.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchInput.h"

#include <algorithm>

namespace engine {

ScriptedInput::ScriptedInput() : ScriptedInput(TouchInput::main(), Keyboard::main()) {}

ScriptedInput::ScriptedInput(TouchInput& touch, Keyboard& keyboard) : touch_(&touch), keyboard_(&keyboard) {}

void ScriptedInput::Down(Vector2 p, int finger) {
    touch_->Feed({finger, PointerEvent::Phase::Down, p});
}
void ScriptedInput::Move(Vector2 p, int finger) {
    touch_->Feed({finger, PointerEvent::Phase::Move, p});
}
void ScriptedInput::Up(Vector2 p, int finger) {
    touch_->Feed({finger, PointerEvent::Phase::Up, p});
}
void ScriptedInput::Press(Key k) {
    keyboard_->Feed(k, true);
}
void ScriptedInput::Release(Key k) {
    keyboard_->Feed(k, false);
}

void ScriptedInput::FeedNow(const Event& e) {
    if (auto* p = std::get_if<PointerEvent>(&e))
        touch_->Feed(*p);
    else if (auto* k = std::get_if<KeyEvent>(&e))
        keyboard_->Feed(k->key, k->pressed);
}

void ScriptedInput::Schedule(int framesFromNow, Event event) {
    // A negative delay counts as 0. With frame_ at 10, a delay of 3 is stored as frame 13 and
    // plays three pumps after the next one.
    Timed t{frame_ + std::max(0, framesFromNow), std::move(event)};
    // Stable: events for the same frame keep the order they were scheduled in.
    auto pos = std::upper_bound(timeline_.begin(), timeline_.end(), t.frame,
                                [](int f, const Timed& x) { return f < x.frame; });
    timeline_.insert(pos, std::move(t));
}

void ScriptedInput::Swipe(Vector2 from, Vector2 to, int moveFrames, int finger) {
    moveFrames = std::max(1, moveFrames);
    Schedule(0, PointerEvent{finger, PointerEvent::Phase::Down, from});
    // With moveFrames 4, t runs 0.25, 0.5, 0.75, 1, so the last move already reaches the end point
    // and the release adds no jump.
    for (int i = 1; i <= moveFrames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        Schedule(i, PointerEvent{finger, PointerEvent::Phase::Move, Vector2::Lerp(from, to, t)});
    }
    Schedule(moveFrames + 1, PointerEvent{finger, PointerEvent::Phase::Up, to});
}

void ScriptedInput::Pump() {
    while (!timeline_.empty() && timeline_.front().frame <= frame_) {
        Event e = std::move(timeline_.front().event);
        timeline_.pop_front();
        FeedNow(e);
    }
    ++frame_;
}

} // namespace engine
