/*
 * Sends finger events to buttons, sliders and scroll lists and checks clicks, values and content
 * positions. Finger passes one event to the fixture's EventSystem, which remembers the press
 * between calls, so Down, Move and Up have to come in that order with the same id. The canvas lies
 * at the screen origin, so box numbers double as finger positions. The Scroll fixture adds a list
 * with a button row, where the same gesture can end as a tap or as a drag.
 */
#include "engine/ui/Button.h"

#include "UiFixture.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include <vector>

using namespace engine;
using Phase = PointerEvent::Phase;

namespace {

struct Widgets : uitest::UiTest {
    EventSystem events;
    GameObject* canvas = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        canvas = uitest::MakeCanvas(scene, "Canvas");
    }
    void Finger(Phase phase, Vector2 p, int id = 0) { events.Process({id, phase, p}, &scene); }
    // Sends no Move in between, so the position of the Up alone decides where the finger was
    // released.
    void Tap(Vector2 down, Vector2 up) {
        Finger(Phase::Down, down);
        Finger(Phase::Up, up);
    }
    // The listener keeps the counter's address, so the counter must live as long as the button can
    // be clicked.
    Button* MakeButton(const char* name, Rect r, int* clicks) {
        auto* b = uitest::MakeBox(scene, canvas, name, r)->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

} // namespace

TEST_F(Widgets, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    int clicks = 0, otherClicks = 0;
    auto* button = MakeButton("Play", {100, 100, 200, 100}, &clicks);
    MakeButton("Other", {400, 100, 200, 100}, &otherClicks);
    // Placed from the button's corner, so it covers 110 to 160 on both axes and lies in front of
    // the button.
    auto* label =
        uitest::MakeBox(scene, button->gameObject(), "Label", {10, 10, 50, 50}); // hits go up to the button
    (void)label;

    Tap({150, 150}, {160, 150});
    EXPECT_EQ(clicks, 1);
    Tap({115, 115}, {115, 115}); // on the label
    EXPECT_EQ(clicks, 2);

    Tap({150, 150}, {700, 700}); // slid off
    Tap({700, 700}, {150, 150}); // slid on
    Tap({150, 150}, {450, 150}); // released on another button
    EXPECT_EQ(clicks, 2);
    // The other button got the release at x 450 but never the press, so it must not click either.
    EXPECT_EQ(otherClicks, 0);

    // Sliding off and back before letting go still clicks, as in common UI kits.
    Finger(Phase::Down, {150, 150});
    EXPECT_TRUE(button->isPressed());
    Finger(Phase::Move, {700, 700});
    Finger(Phase::Up, {150, 150});
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(Widgets, ButtonThatIsNotInteractableSwallowsThePress) {
    int clicks = 0, parentClicks = 0;
    auto* parent = MakeButton("Parent", {0, 0, 500, 500}, &parentClicks);
    auto* button =
        uitest::MakeBox(scene, parent->gameObject(), "Child", {0, 0, 100, 100})->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });

    button->interactable = false;
    Tap({10, 10}, {10, 10});
    // The child lies in front at this point. The sum shows both that it did not click and that the
    // press did not fall through to its parent button.
    EXPECT_EQ(clicks + parentClicks, 0);
    EXPECT_FALSE(button->Click());

    button->interactable = true;
    auto* group = parent->gameObject()->AddComponent<CanvasGroup>();
    // The child's own flag is true again here; the group on its parent is enough to switch it off.
    group->interactable = false;
    Tap({10, 10}, {10, 10});
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks + parentClicks, 0);

    group->interactable = true;
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 1);

    // Switched off between press and release: no click.
    Finger(Phase::Down, {10, 10});
    // The flag is looked at again on release, not just on the press.
    button->interactable = false;
    Finger(Phase::Up, {10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ButtonDestroyedMidPressIsForgotten) {
    int clicks = 0;
    auto* button = MakeButton("Gone", {0, 0, 100, 100}, &clicks);
    Finger(Phase::Down, {10, 10});
    scene.Destroy(button->gameObject());
    // The event system still remembers the press when the object goes, so the Move and Up below
    // must cope with a target that no longer exists.
    scene.Step(0.1f); // really deleted at the end of the frame
    Finger(Phase::Move, {20, 20});
    Finger(Phase::Up, {10, 10});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, SliderKeepsItsValueInRange) {
    auto* slider = scene.CreateObject("Slider", canvas)->AddComponent<Slider>();
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    struct Step {
        float min, max;
        bool whole;
        float set, expected, normalized;
    };
    // Whole numbers are rounded before normalizing: 3.6 becomes 4, so 0.4 and not 0.36. In the
    // reversed range, 2.5 gives (2.5 - 10) / (0 - 10) = 0.75. In the empty range that division
    // would be 0 / 0, so 0 is expected instead.
    const Step steps[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f},
        {0, 1, false, 5, 1, 1},
        {0, 1, false, -3, 0, 0},
        {0, 10, true, 3.6f, 4, 0.4f},
        {0, 10, true, 12.2f, 10, 1},
        {10, 0, false, 2.5f, 2.5f, 0.75f}, // a reversed range still clamps between its ends
        {2, 2, false, 7, 2, 0},            // an empty range
    };
    for (const auto& s : steps) {
        slider->SetMinValue(s.min);
        slider->SetMaxValue(s.max);
        slider->SetWholeNumbers(s.whole);
        slider->SetValue(s.set);
        EXPECT_FLOAT_EQ(slider->value(), s.expected) << s.set;
        EXPECT_FLOAT_EQ(slider->normalizedValue(), s.normalized) << s.set;
    }

    slider->SetMinValue(0);
    slider->SetMaxValue(12); // the fight's tap count
    slider->SetWholeNumbers(true);
    slider->SetValue(0);
    // Drops what the table and the new range reported, so the list holds only the changes made
    // from here on.
    changes.clear();
    slider->SetValue(slider->value() + 1);
    slider->SetValue(slider->value()); // no change, no call
    slider->SetValue(NAN);             // ignored
    EXPECT_EQ(changes, (std::vector<float>{1}));
    slider->SetValue(12);
    slider->SetMaxValue(8); // shrinking the range pulls the value in
    EXPECT_EQ(slider->value(), 8);
    slider->SetValueWithoutNotify(3);
    // The value pulled in by the smaller maximum is reported as 8, while the silent 3 is missing.
    EXPECT_EQ(changes, (std::vector<float>{1, 12, 8}));
}

TEST_F(Widgets, SliderFollowsTheFingerAndMovesItsFill) {
    auto* o = uitest::MakeBox(scene, canvas, "Slider", {100, 100, 400, 40});
    auto* slider = o->AddComponent<Slider>();
    // The fill's width is a share of this area, so the area has to span the whole slider.
    auto* fillArea = scene.CreateObject("FillArea", o);
    RectTransform::Of(fillArea)->StretchToParent();
    auto* fill = scene.CreateObject("Fill", fillArea);
    slider->fillRect = RectTransform::Of(fill);
    slider->fillRect->StretchToParent();
    slider->SetMaxValue(10);

    Finger(Phase::Down, {200, 120}); // a quarter along
    // The slider spans x 100 to 500, so (200 - 100) / 400 = 0.25 of the range up to 10.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    Finger(Phase::Move, {400, 300}); // off the slider vertically still follows x
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    Finger(Phase::Move, {900, 120});
    // x 900 lies beyond the right end at 500, so the value stops at the maximum.
    EXPECT_FLOAT_EQ(slider->value(), 10);
    Finger(Phase::Up, {900, 120});
    uitest::ExpectRect(slider->fillRect->GetWorldRect(), {100, 100, 400, 40});

    slider->SetValue(5);
    // Setting the value from code moves the fill as well: 5 of 10 is half of 400.
    uitest::ExpectRect(slider->fillRect->GetWorldRect(), {100, 100, 200, 40});

    slider->interactable = false;
    // This is the slider's left end, so the value would drop to 0 if the press were taken.
    Finger(Phase::Down, {100, 120});
    Finger(Phase::Up, {100, 120});
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

namespace {

// A vertical list: a 200 x 400 viewport over content 1000 tall, with a button row at its top.
struct Scroll : Widgets {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;

    void SetUp() override {
        Widgets::SetUp();
        auto* view = uitest::MakeBox(scene, canvas, "List", {0, 0, 200, 400});
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto* c = scene.CreateObject("Content", view);
        content = c->AddComponent<RectTransform>();
        // 1000 of content in a 400 viewport leaves 600 to scroll, so its y runs from 0 down to
        // -600.
        content->Place({0, 0}, {200, 1000});
        scroll->content = content;
        auto* row = uitest::MakeBox(scene, c, "Row", {0, 0, 200, 100})->AddComponent<Button>();
        row->onClick.AddListener([this] { ++clicks; });
    }
};

} // namespace

TEST_F(Scroll, DragMovesTheContentWithinItsLimits) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1); // at the top
    Finger(Phase::Down, {100, 300});
    Finger(Phase::Move, {100, 200});
    Finger(Phase::Move, {130, 100}); // sideways movement is ignored on a vertical list
    Finger(Phase::Up, {130, 100});
    // The finger rose from 300 to 100 and the content followed by the full 200; the drag threshold
    // is not taken off the distance.
    EXPECT_FLOAT_EQ(content->GetWorldRect().y, -200);
    EXPECT_FLOAT_EQ(content->GetWorldRect().x, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.f / 600.f, 1e-5f);

    Finger(Phase::Down, {100, 390});
    Finger(Phase::Move, {100, -2000}); // far past the end
    Finger(Phase::Up, {100, -2000});
    // Stops at 400 - 1000, where the content's lower edge meets the viewport's.
    EXPECT_FLOAT_EQ(content->GetWorldRect().y, -600);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);

    scroll->SetVerticalNormalizedPosition(1); // "scroll to the top"
    EXPECT_FLOAT_EQ(content->GetWorldRect().y, 0);
    // Out of range values are clamped, so 7 acts like 1, the top.
    scroll->SetVerticalNormalizedPosition(7);
    EXPECT_FLOAT_EQ(content->GetWorldRect().y, 0);
}

TEST_F(Scroll, ScrollingCancelsTheClickOfTheRowUnderTheFinger) {
    Finger(Phase::Down, {50, 50});
    Finger(Phase::Move, {50, 55}); // within the drag threshold
    Finger(Phase::Up, {50, 55});
    EXPECT_EQ(clicks, 1);

    scroll->SetVerticalNormalizedPosition(0.5f);
    // Ends at the top, so the row is under the finger again for the second gesture.
    scroll->SetVerticalNormalizedPosition(1);
    Finger(Phase::Down, {50, 50});
    // Moving 20 passes the threshold and starts a scroll, which gives up the click for good. The
    // release below is on the row, where it would otherwise count.
    Finger(Phase::Move, {50, 30});
    Finger(Phase::Move, {50, 50}); // back where it started, but it scrolled
    Finger(Phase::Up, {50, 50});
    EXPECT_EQ(clicks, 1);
}
