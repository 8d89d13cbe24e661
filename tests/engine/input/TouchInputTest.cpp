#include "engine/input/TouchInput.h"

#include "../ui/UiFixture.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A door-like setup: the main camera at the origin looking down +z, a box 10 units ahead in the middle of
// the view, and a button in the top-left corner of a canvas.
struct Touches : uitest::UiTest {
    TouchInput input;
    Keyboard keys;
    ScriptedInput finger{input, keys};
    std::vector<std::string> log;
    std::vector<Gesture> gestures;
    GameObject* crate = nullptr;
    Button* button = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        auto* cam = scene.CreateObject("Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        crate = scene.CreateObject("Crate");
        crate->transform()->SetPosition({0, 0, 10});
        crate->AddComponent<BoxCollider>()->size = {2, 2, 2};
        auto* canvas = uitest::MakeCanvas(scene, "Canvas");
        button = uitest::MakeBox(scene, canvas, "Button", {0, 0, 200, 200})->AddComponent<Button>();
        button->onClick.AddListener([this] { log.push_back("click"); });
        Subscribe();
    }
    void Subscribe() {
        auto record = [this](const char* what) {
            return [this, what](const Gesture& g) {
                log.push_back(what);
                gestures.push_back(g);
            };
        };
        subscriptions.push_back(input.OnTouchStart(record("start")));
        subscriptions.push_back(input.OnTouchHeld(record("held")));
        subscriptions.push_back(input.OnTouchEnd(record("end")));
    }
    std::vector<engine::Subscription> subscriptions;
    void Frame() {
        input.Update(&scene);
        scene.Step(0.1f);
    }
    using Log = std::vector<std::string>;
};

} // namespace

TEST_F(Touches, DownHeldEachFrameThenUp) {
    finger.Down({900, 300});
    Frame();
    finger.Move({880, 300});
    Frame();
    finger.Move({850, 310});
    Frame();
    finger.Up({800, 320});
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"start", "held", "held", "end"}));
    ASSERT_EQ(gestures.size(), 4u);
    EXPECT_EQ(gestures[0].position, Vector2(900, 300));
    EXPECT_EQ(gestures[1].position, Vector2(880, 300));
    EXPECT_EQ(gestures[1].deltaPosition, Vector2(-20, 0));
    EXPECT_EQ(gestures[2].deltaPosition, Vector2(-30, 10));
    EXPECT_EQ(gestures[3].position, Vector2(800, 320));
    EXPECT_EQ(gestures[3].startPosition, Vector2(900, 300));
    EXPECT_EQ(gestures[3].swipeVector(), Vector2(-100, 20));
    EXPECT_NEAR(gestures[3].actionTime, 0.3f, 1e-5f);
    for (const auto& g : gestures) {
        EXPECT_FALSE(g.isOverGui);
        EXPECT_EQ(g.pickedObject, nullptr);
    }

    // A held finger raises held every frame even when it does not move.
    log.clear();
    finger.Down({900, 300});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(log, (Log{"start", "held", "held"}));

    // A tap inside one frame: start and end only.
    finger.Up({900, 300});
    Frame();
    log.clear();
    finger.Down({900, 300});
    finger.Up({900, 300});
    Frame();
    EXPECT_EQ(log, (Log{"start", "end"}));
}

TEST_F(Touches, ReportsTheObjectAndTheUiUnderTheFinger) {
    finger.Down({540, 960}); // the crate, in the middle of the view
    Frame();
    finger.Move({900, 1500}); // off the crate: the gesture still belongs to it
    Frame();
    finger.Up({900, 1500});
    Frame();
    ASSERT_EQ(gestures.size(), 3u);
    for (const auto& g : gestures) {
        EXPECT_EQ(g.pickedObject, crate);
        EXPECT_FALSE(g.isOverGui);
    }

    gestures.clear();
    finger.Down({900, 1500}); // free
    Frame();
    finger.Move({540, 960}); // slides onto the crate
    Frame();
    ASSERT_EQ(gestures.size(), 2u);
    EXPECT_EQ(gestures[0].pickedObject, nullptr);
    EXPECT_EQ(gestures[1].pickedObject, crate);
    finger.Up({540, 960});
    Frame();

    // A drag that begins on a button stays "over the UI" once it leaves it.
    gestures.clear();
    finger.Down({100, 100});
    Frame();
    finger.Move({700, 1500});
    Frame();
    finger.Up({700, 1500});
    Frame();
    ASSERT_EQ(gestures.size(), 3u);
    EXPECT_EQ(gestures[0].pickedUIElement, button->gameObject());
    for (const auto& g : gestures) EXPECT_TRUE(g.isOverGui);
    EXPECT_EQ(gestures[2].pickedUIElement, nullptr);
}

TEST_F(Touches, UiIsRoutedBeforeTheGestureEvent) {
    // The button closes itself when clicked; the touch end still knows it was on the UI.
    button->onClick.AddListener([this] { button->gameObject()->SetActive(false); });
    finger.Down({100, 100});
    finger.Up({100, 100});
    Frame();
    EXPECT_EQ(log, (Log{"start", "click", "end"}));
    EXPECT_TRUE(gestures.back().isOverGui);
}

TEST_F(Touches, DisabledLibraryRaisesNothingButButtonsStillWork) {
    input.SetEnabled(false);
    finger.Down({100, 100});
    finger.Up({100, 100});
    finger.Down({900, 300});
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"click"}));

    // Switched back on mid-touch: the finger that went down while off stays silent to its end.
    input.SetEnabled(true);
    Frame();
    finger.Up({900, 300});
    Frame();
    EXPECT_EQ(log, (Log{"click"}));

    // Switched off mid-touch: the gesture is dropped, so no end arrives for a start that was seen.
    finger.Down({900, 300});
    Frame();
    input.SetEnabled(false);
    Frame();
    input.SetEnabled(true);
    finger.Up({900, 300});
    Frame();
    EXPECT_EQ(log, (Log{"click", "start"}));
}

TEST_F(Touches, HandlersMayUnsubscribeWhileAnEventIsRaised) {
    engine::Subscription second;
    int firstCalls = 0, secondCalls = 0;
    engine::Subscription first = input.OnTouchStart([&](const Gesture&) {
        ++firstCalls;
        second.Reset(); // removed before its turn in this very event
    });
    second = input.OnTouchStart([&](const Gesture&) { ++secondCalls; });
    finger.Down({900, 300});
    Frame();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_FALSE(second);
    first.Reset();
    first.Reset(); // twice is harmless
    EXPECT_EQ(input.handlerCount(), 3u);
    {
        engine::Subscription scoped = input.OnTouchEnd([](const Gesture&) {});
        EXPECT_EQ(input.handlerCount(), 4u);
    }
    EXPECT_EQ(input.handlerCount(), 3u) << "a subscription that goes takes its handler with it";
}

TEST_F(Touches, ProjectsTheTouchInFrontOfTheMainCamera) {
    Gesture g;
    g.position = {540, 960};
    Vector3 p = g.GetTouchToWorldPoint(10);
    EXPECT_NEAR(p.x, 0, 1e-4f);
    EXPECT_NEAR(p.y, 0, 1e-4f);
    EXPECT_NEAR(p.z, 10, 1e-4f);

    // A point on the right edge, 10 ahead: half the view's width at that depth.
    g.position = {1080, 960};
    float halfHeight = 10 * std::tan(30.f * 3.14159265f / 180.f);
    EXPECT_NEAR(g.GetTouchToWorldPoint(10).x, halfHeight * 1080.f / 1920.f, 1e-3f);

    // The door camera looks back down the queue: a drag to the right of the screen goes towards -x.
    scene.FindWithTag("MainCamera")->transform()->SetEulerAngles({0, 180, 0});
    EXPECT_LT(g.GetTouchToWorldPoint(10).x, 0);

    Scene::SetActive(nullptr); // no camera: no crash
    EXPECT_EQ(g.GetTouchToWorldPoint(10), Vector3::zero());
}

TEST_F(Touches, ScriptedSwipePlaysOutOneStepPerFrame) {
    finger.Swipe({900, 1000}, {300, 1000}, 3);
    int frames = 0;
    while (finger.pending() && frames < 20) {
        finger.Pump();
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 5); // down, three moves, up
    EXPECT_EQ(log, (Log{"start", "held", "held", "held", "end"}));
    EXPECT_EQ(gestures[1].position, Vector2(700, 1000));
    EXPECT_EQ(gestures.back().position, Vector2(300, 1000));
}
