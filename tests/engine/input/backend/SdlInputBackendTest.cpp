/*
 * Hands made-up SDL events to the backend and checks what reaches TouchInput and Keyboard. Handle
 * tells whether it used an event, and the effects show only after the hubs' own Update. Mouse
 * positions arrive in window pixels and finger positions as fractions of the window; both end up
 * in reference coordinates.
 */
#include "engine/input/backend/SdlInputBackend.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A 540 x 960 window showing the reference screen at half size, and a probe hub that records fingers.
struct SdlInput : ::testing::Test {
    TouchInput touch;
    Keyboard keys;
    // The mapping doubles window coordinates, so a click at (100, 200) is expected at (200, 400).
    SdlInputBackend backend{[](Vector2 w) { return w * 2.f; }, touch, keys};
    std::vector<std::pair<char, Gesture>> seen;
    // A subscription removes its handler when it goes, so both are kept as members. Declared last,
    // they are destroyed before the list and the hub their handlers use.
    engine::Subscription started, ended;

    void SetUp() override {
        backend.SetWindowSize(540, 960);
        started = touch.OnTouchStart([this](const Gesture& g) { seen.push_back({'s', g}); });
        ended = touch.OnTouchEnd([this](const Gesture& g) { seen.push_back({'e', g}); });
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so motion and button events must be filled through their own
        // members.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Positions run from 0 to 1: (0.5, 0.5) is window pixel (270, 480) and reference point (540,
    // 960).
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

} // namespace

TEST_F(SdlInput, LeftMouseButtonIsFingerZero) {
    EXPECT_TRUE(backend.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)));
    EXPECT_TRUE(backend.Handle(Mouse(SDL_MOUSEMOTION, 110, 200)));
    EXPECT_TRUE(backend.Handle(Mouse(SDL_MOUSEBUTTONUP, 120, 200)));
    EXPECT_FALSE(backend.Handle(Mouse(SDL_MOUSEMOTION, 130, 200))); // hovering is no touch
    // All the events fall into one frame, so only a start and an end are raised: the start keeps
    // the place of the press and the end has that of the release. Without a scene there is nothing
    // to pick.
    touch.Update(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second.fingerIndex, 0);
    EXPECT_EQ(seen[0].second.position, Vector2(200, 400));
    EXPECT_EQ(seen[1].second.position, Vector2(240, 400));

    auto right = Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(backend.Handle(right));
}

TEST_F(SdlInput, TouchFingersTakeTheLowestFreeIds) {
    backend.Handle(Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f));
    backend.Handle(Finger(SDL_FINGERDOWN, 1002, 0.25f, 0.25f));
    backend.Handle(Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f));
    backend.Handle(Finger(SDL_FINGERDOWN, 1003, 0.1f, 0.1f)); // reuses id 0
    touch.Update(nullptr);
    // Three starts and one end. The last start is the third finger at (0.1, 0.1), which is (54,
    // 96) in the window and (108, 192) on the reference screen.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].second.fingerIndex, 0);
    EXPECT_EQ(seen[0].second.position, Vector2(540, 960));
    EXPECT_EQ(seen[1].second.fingerIndex, 1);
    EXPECT_EQ(seen[3].second.fingerIndex, 0);
    EXPECT_EQ(seen[3].second.position, Vector2(108, 192));
}

TEST_F(SdlInput, DropsMadeUpEventsAndTouchesInTheLetterbox) {
    // SDL can mirror touches as mouse events and mouse clicks as touches, marked by these ids.
    // Taking both would count one press twice.
    EXPECT_FALSE(backend.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(backend.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
    EXPECT_FALSE(backend.Handle(Mouse(SDL_MOUSEBUTTONDOWN, -5, 200)));
    // The press outside was refused, so its release has no finger to end.
    EXPECT_FALSE(backend.Handle(Mouse(SDL_MOUSEBUTTONUP, -5, 200)));
    touch.Update(nullptr);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SdlInput, LosingFocusCancelsFingersAndReleasesKeys) {
    backend.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_TRUE(backend.Handle(key));
    touch.Update(nullptr);
    keys.Update();
    EXPECT_TRUE(keys.GetKeyDown(Key::Escape));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    backend.Handle(focus);
    backend.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 200)); // the release no longer belongs to a finger
    touch.Update(nullptr);
    keys.Update();
    // The cancelled finger is gone without an end event, while the key does report its up edge.
    EXPECT_EQ(touch.touchCount(), 0);
    ASSERT_EQ(seen.size(), 1u); // the start only: a cancelled finger takes no decision
    EXPECT_TRUE(keys.GetKeyUp(Key::Escape));
}

TEST_F(SdlInput, MapsTheShortcutKeys) {
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_LEFT), Key::Left);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_KP_ENTER), Key::Enter);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_F11), Key::F11);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_7), Key::Alpha7);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_q), Key::Q);
    // A key without a counterpart maps to None.
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_F1), Key::None);

    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_SPACE;
    // SDL sends repeated key-downs while a key is held; they must not count as new presses.
    repeat.key.repeat = 1;
    backend.Handle(repeat);
    keys.Update();
    EXPECT_FALSE(keys.GetKeyDown(Key::Space));
}
