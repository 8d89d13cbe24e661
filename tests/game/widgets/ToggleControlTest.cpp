/*
 * Follows a switch through taps, direct setting and a closed page. A tap changes the state and
 * tells the owner at once, while the knob, colour and icons catch up over the following frames.
 * The fixture builds the switch, records the state seen by each callback, and has one check for a
 * switch at rest. Tests step the scene between taps, because a tap during a running change is
 * treated differently from one after it.
 */
#include "game/widgets/ToggleControl.h"

#include "tests/engine/ui/UiFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <vector>

namespace {

/// A switch as the pages build one: a 170 px track, a 72 px knob kept 7 px from the ends, two icons.
struct ToggleControlTest : uitest::UiTest {
    ToggleControl* toggle = nullptr;
    engine::GameObject* object = nullptr;
    std::vector<bool> seen; ///< `isOn` as each callback found it

    // With `active` false the object is switched off once everything is wired up, before any frame
    // has run, as on a page that has not been opened.
    void Build(bool active = true) {
        auto build = scene.Build();
        engine::GameObject* canvas = uitest::MakeCanvas(scene, "Canvas");
        object = scene.CreateObject("Toggle", canvas);
        engine::RectTransform::Of(object)->Place({0.5f, 0.5f}, {170, 86});
        toggle = object->AddComponent<ToggleControl>();
        toggle->toggleTransform = engine::RectTransform::Of(object);
        toggle->handleOffset = 7;
        toggle->backgound =
            uitest::MakeBox(scene, object, "Background", {0, 0, 170, 86})->GetComponent<engine::Image>();
        toggle->onIcon = uitest::MakeBox(scene, object, "OnIcon", {20, 23, 40, 40});
        toggle->offIcon = uitest::MakeBox(scene, object, "OffIcon", {110, 23, 40, 40});
        // The groups carry the alpha through which the icons fade during a change.
        for (engine::GameObject* icon : {toggle->onIcon, toggle->offIcon})
            icon->AddComponent<engine::CanvasGroup>();
        toggle->handle = scene.CreateObject("Handle", object);
        toggle->handleTransform = engine::RectTransform::Of(toggle->handle);
        toggle->handleTransform->Place({0.5f, 0.5f}, {72, 72});
        // The callback reads the state at the moment it is called, so `seen` shows that the flip
        // comes before the owner is told.
        toggle->Assign([this] { seen.push_back(toggle->isOn); });
        object->SetActive(active);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(1.f / 60.f);
    }
    float KnobX() const { return toggle->handleTransform->anchoredPosition.x; }
    // Checks a switch at rest: no change running, the knob at one end, the matching colour, and
    // just one icon active. The knob's place is 170 / 2 - 72 / 2 - 7 = 42 from the middle.
    void ExpectShows(bool on) {
        EXPECT_FALSE(toggle->switching);
        EXPECT_FLOAT_EQ(KnobX(), on ? 42.f : -42.f);
        EXPECT_EQ(toggle->backgound->color, on ? toggle->onColor : toggle->offColor);
        EXPECT_EQ(toggle->onIcon->activeSelf(), on);
        EXPECT_EQ(toggle->offIcon->activeSelf(), !on);
    }
};

TEST_F(ToggleControlTest, ASwitchFlipsTellsTheOwnerAndPlaysTheChangeToItsEnd) {
    Build();
    Step();
    EXPECT_FLOAT_EQ(toggle->onPosX, 42.f) << "half the track, less half the knob and the margin";
    EXPECT_FLOAT_EQ(toggle->offPosX, -42.f);
    ExpectShows(true);

    toggle->Switch();
    EXPECT_FALSE(toggle->isOn);
    // No frame has been stepped since the tap, so neither the flip nor the callback waits for the
    // animation.
    EXPECT_EQ(seen, std::vector<bool>{false});
    Step();
    // Mid-way both icons cross-fade and the knob is on its way.
    EXPECT_TRUE(toggle->switching);
    EXPECT_TRUE(toggle->onIcon->activeSelf());
    EXPECT_TRUE(toggle->offIcon->activeSelf());
    EXPECT_LT(KnobX(), 42.f);
    EXPECT_GT(KnobX(), -42.f);
    EXPECT_LT(toggle->onIcon->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    // The change gets at most 60 more frames; one that never ended would then fail the check below
    // instead of looping forever.
    for (int i = 0; i < 60 && toggle->switching; ++i) Step();
    ExpectShows(false);
    // The progress is back at zero, and the icon that faded in is fully opaque.
    EXPECT_FLOAT_EQ(toggle->t, 0.f);
    EXPECT_FLOAT_EQ(toggle->offIcon->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
}

TEST_F(ToggleControlTest, ADoubleTapFlipsOnceAndTellsTheOwnerTwiceWithTheSameState) {
    Build();
    Step();
    toggle->Switch();
    Step();
    // The first change is still playing, one frame in. This tap calls the owner again but leaves
    // the state as the first tap set it.
    toggle->Switch();
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    Step(60);
    ExpectShows(false);
    toggle->Switch();
    EXPECT_TRUE(toggle->isOn) << "once the change has played, a tap flips again";
}

TEST_F(ToggleControlTest, SettingTheStateShowsItAtOnceWithoutTellingTheOwner) {
    Build();
    Step();
    toggle->SetIsOn(false);
    // No frame is stepped between setting and checking, so nothing may be left to animate.
    ExpectShows(false);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ToggleControlTest, ASwitchOnAClosedPageFlipsOnceAndPlaysWhenThePageOpens) {
    // Loaders switch the toggles of pages nobody has opened yet, sometimes more than once at start-up.
    Build(false);
    toggle->Switch();
    // No frame can play the first change while the page is closed, so it is still pending and this
    // second call does not flip the state back. The owner is called both times.
    toggle->Switch();
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(seen.size(), 2u);
    // Opening the page lets the pending change play, and 60 frames are enough for it to finish.
    object->SetActive(true);
    Step(60);
    ExpectShows(false);
}

} // namespace
