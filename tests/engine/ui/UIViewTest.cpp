/*
 * Runs a UIView through showing and hiding and checks its state, alpha, visibility, events and
 * whether its object is active. The fixture makes one window whose show and hide each take 0.3 s
 * and counts both events. Time moves only through scene.Step, so three steps of 0.1 s complete an
 * animation. An animated change fires its event at the end, while an instant one, asked for with
 * true, fires it inside the call.
 */
#include "engine/ui/UIView.h"

#include "UiFixture.h"

using namespace engine;
using State = UIView::State;

namespace {

struct Views : uitest::UiTest {
    UIView* view = nullptr;
    Image* image = nullptr;
    int shown = 0, hidden = 0;

    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = uitest::MakeCanvas(scene, "Canvas");
        auto* window = uitest::MakeBox(scene, canvas, "Window", {100, 100, 400, 400});
        image = window->GetComponent<Image>();
        view = window->AddComponent<UIView>();
        view->showDuration = view->hideDuration = 0.3f;
        view->onShow.AddListener([this] { ++shown; });
        view->onHide.AddListener([this] { ++hidden; });
    }
};

} // namespace

TEST_F(Views, ShowAndHideRunThroughTheirStatesOverTime) {
    EXPECT_EQ(view->state(), State::Visible); // a new view starts shown
    view->Hide(true);
    EXPECT_EQ(view->state(), State::Hidden);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(hidden, 1);

    view->Show();
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->state(), State::Showing);
    // True from the start of a show and false from the start of a hide: it tells where the view is
    // heading, not what is still on screen.
    EXPECT_TRUE(view->IsVisible());
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(view->state(), State::Showing);
    EXPECT_GT(view->alpha(), 0.5f);
    EXPECT_LT(view->alpha(), 1.f);
    EXPECT_EQ(shown, 0);
    scene.Step(0.1f);
    EXPECT_EQ(view->state(), State::Visible);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(image->drawColor().a, 1);

    view->Hide();
    EXPECT_FALSE(view->IsVisible());
    for (int i = 0; i < 3; ++i) {
        // Checked before each step, because the object has to stay active until the hide is
        // complete or its animation could not be seen.
        EXPECT_TRUE(view->gameObject()->activeSelf()) << i;
        scene.Step(0.1f);
    }
    EXPECT_EQ(view->state(), State::Hidden);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(shown, 1);
}

TEST_F(Views, TurningRoundMidAnimationStartsFromWhereItIs) {
    view->Hide();
    scene.Step(0.1f);
    float partway = view->visibility();
    view->Show();
    EXPECT_FLOAT_EQ(view->visibility(), partway);
    scene.Step(0.1f);
    EXPECT_EQ(view->state(), State::Visible); // only the 0.1 s it had lost
    // A hide that is turned round never completes, so its event does not fire.
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);

    view->Show(); // already shown: nothing happens
    EXPECT_EQ(shown, 1);
}

TEST_F(Views, AnimatesInRealTimeWhileTheGameIsPaused) {
    Time::timeScale = 0;
    view->Hide();
    for (int i = 0; i < 3; ++i) scene.Step(0.1f);
    EXPECT_EQ(view->state(), State::Hidden);
    // The scale is shared static state, so it is put back for whatever runs next.
    Time::timeScale = 1;
}

TEST_F(Views, ScaleAndSlideMoveTheDrawnBox) {
    view->fade = false;
    view->scaleFrom = 0.5f;
    view->slideFrom = UIView::Slide::FromBottom;
    view->slideDistance = 1000;
    view->Hide(true);
    view->Show();
    EXPECT_FLOAT_EQ(view->alpha(), 1); // no fade once it is on its way
    // At visibility 0 the 400 box is halved about its centre (300, 300), giving 200 x 200 at (200,
    // 200), and then moved down by 1000.
    uitest::ExpectRect(image->GetDrawRect(), {200, 1200, 200, 200});
    scene.Step(0.3f);
    uitest::ExpectRect(image->GetDrawRect(), {100, 100, 400, 400});
}

TEST_F(Views, ViewWhoseObjectIsSwitchedOffMidHideIsHidden) {
    view->Hide();
    view->gameObject()->SetActive(false);
    // Switching the object off ends the hide at once, with no step needed.
    EXPECT_EQ(view->state(), State::Hidden);
    view->Show(); // reopening starts from nothing
    EXPECT_EQ(view->state(), State::Showing);
    EXPECT_FLOAT_EQ(view->visibility(), 0);
}

TEST_F(Views, ListenerMayReopenTheViewItJustClosed) {
    // Runs inside Hide(true). Hide must be done with its own state and object switch before it
    // calls listeners, or it would undo this reopening.
    view->onHide.AddListener([this] { view->Show(true); });
    view->Hide(true);
    EXPECT_EQ(view->state(), State::Visible);
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

TEST_F(Views, SwitchingTheObjectOnShowsTheViewAndAShowThenAnimatesIt) {
    view->Hide(true);
    scene.Step(0.1f);
    view->gameObject()->SetActive(true); // a screen switched on as a plain object
    EXPECT_EQ(view->state(), State::Visible);
    EXPECT_EQ(shown, 0);

    view->gameObject()->SetActive(false);
    scene.Step(0.1f);
    view->gameObject()->SetActive(true); // "activate the page, then show its view"
    // With no step since the activation, this Show starts from 0. On a view that has settled as
    // visible, Show does nothing.
    view->Show();
    EXPECT_EQ(view->state(), State::Showing);
    EXPECT_FLOAT_EQ(view->visibility(), 0);

    // A page built switched off animates the first time it is shown, too.
    auto* page = uitest::MakeBox(scene, view->gameObject()->parent(), "Page", {0, 0, 10, 10});
    page->SetActive(false);
    auto* pageView = page->AddComponent<UIView>();
    scene.Step(0.1f);
    page->SetActive(true);
    pageView->Show();
    EXPECT_EQ(pageView->state(), State::Showing);
}
