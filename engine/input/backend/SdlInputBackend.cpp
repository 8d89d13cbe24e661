/*
 * Translates SDL mouse, touch, key and window events into pointer and key events for the touch and
 * keyboard hubs. Handle converts positions to reference pixels and tracks each pressed source in
 * active_, which maps it to a small finger id from down to up. A move or release whose source is
 * not in that map is ignored. The result tells the caller whether the event was consumed.
 */
#include "engine/input/backend/SdlInputBackend.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"

#include <SDL2/SDL.h>

#include <set>

namespace engine {

namespace {
// The mouse's key in active_, which it shares with touch fingers keyed by touch device and finger
// id.
const std::pair<int64_t, int64_t> kMouse{INT64_MIN, 0};

bool OnReferenceScreen(Vector2 p) {
    return p.x >= 0 && p.x < Screen::width && p.y >= 0 && p.y < Screen::height;
}
} // namespace

SdlInputBackend::SdlInputBackend(WindowToReference toReference)
    : SdlInputBackend(std::move(toReference), TouchInput::main(), Keyboard::main()) {}

SdlInputBackend::SdlInputBackend(WindowToReference toReference, TouchInput& touch, Keyboard& keyboard)
    : toReference_(std::move(toReference)), touch_(&touch), keyboard_(&keyboard) {}

void SdlInputBackend::SetWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// Hands out the smallest free id: with 0 and 2 in use the next source gets 1. The mouse is
// therefore finger 0 whenever nothing else is down.
int SdlInputBackend::Acquire(Source s) {
    std::set<int> used;
    for (auto& [src, id] : active_) used.insert(id);
    int id = 0;
    while (used.count(id)) ++id;
    active_[s] = id;
    return id;
}

void SdlInputBackend::CancelAll() {
    // The position is left at zero because TouchInput drops a cancelled finger without reading it.
    for (auto& [src, id] : active_) touch_->Feed({id, PointerEvent::Phase::Cancel, {}});
    active_.clear();
    keyboard_->ReleaseAll();
}

// Falls back to the size from SetWindowSize when the id is 0, the window is unknown or its
// reported size is not positive.
Vector2 SdlInputBackend::WindowSize(uint32_t windowId) const {
    if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) return {static_cast<float>(ww), static_cast<float>(wh)};
    }
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

bool SdlInputBackend::Handle(const SDL_Event& e) {
    auto map = [&](float x, float y) { return toReference_ ? toReference_({x, y}) : Vector2{x, y}; };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL can synthesize mouse events from touches. They are skipped here, as the finger
        // events below already report the same contact.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        Vector2 p = map(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        auto it = active_.find(kMouse);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // A press outside the reference screen gets no id, so its later moves and release are
            // dropped too. A press that began inside keeps reporting after it leaves.
            if (it != active_.end() || !OnReferenceScreen(p)) return false;
            touch_->Feed({Acquire(kMouse), PointerEvent::Phase::Down, p});
        } else {
            if (it == active_.end()) return false;
            touch_->Feed({it->second, PointerEvent::Phase::Up, p});
            active_.erase(it);
        }
        return true;
    }
    case SDL_MOUSEMOTION: {
        auto it = active_.find(kMouse);
        if (e.motion.which == SDL_TOUCH_MOUSEID || it == active_.end()) return false;
        touch_->Feed({it->second, PointerEvent::Phase::Move,
                      map(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
        Vector2 size = WindowSize(e.tfinger.windowID);
        if (size.x <= 0 || size.y <= 0) return false;
        // SDL gives finger positions as fractions of the window, so they are scaled to window
        // units first: 0.5 in a window 800 wide becomes 400.
        Vector2 p = map(e.tfinger.x * size.x, e.tfinger.y * size.y);
        Source s{e.tfinger.touchId, e.tfinger.fingerId};
        auto it = active_.find(s);
        if (e.type == SDL_FINGERDOWN) {
            if (it != active_.end() || !OnReferenceScreen(p)) return false;
            touch_->Feed({Acquire(s), PointerEvent::Phase::Down, p});
            return true;
        }
        if (it == active_.end()) return false;
        if (e.type == SDL_FINGERMOTION) {
            touch_->Feed({it->second, PointerEvent::Phase::Move, p});
        } else {
            touch_->Feed({it->second, PointerEvent::Phase::Up, p});
            // Erasing the source frees its id for the next press.
            active_.erase(it);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is reported as consumed but not fed, since the key is already down.
        if (e.key.repeat) return true;
        Key k = KeyFromSdl(e.key.keysym.sym);
        if (k == Key::None) return false;
        keyboard_->Feed(k, e.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_WINDOWEVENT:
        // Both events carry the new width and height in data1 and data2, so handling the two in a
        // row is harmless.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
            SetWindowSize(e.window.data1, e.window.data2);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            CancelAll();
        }
        return false; // the app watches window events too
    default:
        return false;
    }
}

Key SdlInputBackend::KeyFromSdl(int32_t code) {
    // SDL's letter codes are consecutive, so SDLK_c becomes Key::A plus 2. This relies on Key
    // listing its letters, and likewise its digits below, in unbroken order.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    switch (code) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_F11:
        return Key::F11;
    default:
        return Key::None;
    }
}

} // namespace engine
