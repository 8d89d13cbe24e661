/*
 * Builds small canvas trees and checks which objects a point hits, and in what order. Each test
 * compares the whole list of names from NamesAt, so a missing, extra or misplaced hit fails alike.
 * Components are changed in the middle of a test and queried again without stepping the scene, so
 * hits have to follow the current state at once. Two tests also read Canvas::GraphicsInDrawOrder,
 * because drawing and hit testing share an order but not the same filters.
 */
#include "engine/ui/EventSystem.h"

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIView.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

struct UIRaycast : uitest::UiTest {
    // Keeps the order of the hits, front to back, so the first name is the object a finger would
    // touch first.
    std::vector<std::string> NamesAt(Vector2 p) {
        std::vector<std::string> names;
        for (auto& r : EventSystem::RaycastAll(p, &scene)) names.push_back(r.gameObject->name);
        return names;
    }
    using Names = std::vector<std::string>;
};

} // namespace

TEST_F(UIRaycast, TopmostFirstByCanvasOrderThenLaterSiblings) {
    auto* high = uitest::MakeCanvas(scene, "High", 5);
    auto* low = uitest::MakeCanvas(scene, "Low", 0); // later root, but lower order
    uitest::MakeBox(scene, low, "LowBox", {0, 0, 500, 500});
    auto* a = uitest::MakeBox(scene, high, "A", {0, 0, 500, 500});
    uitest::MakeBox(scene, a, "AChild", {0, 0, 100, 100});
    uitest::MakeBox(scene, high, "B", {50, 50, 100, 100}); // later sibling of A: drawn over A's child

    // All four boxes overlap here: B covers 50 to 150 and AChild 0 to 100 on both axes. B beats
    // AChild because A's whole subtree is ordered before the later sibling, and LowBox is last
    // because canvas order 0 lies under 5.
    EXPECT_EQ(NamesAt({60, 60}), (Names{"B", "AChild", "A", "LowBox"}));
    EXPECT_EQ(NamesAt({10, 10}), (Names{"AChild", "A", "LowBox"}));
    EXPECT_EQ(NamesAt({400, 400}), (Names{"A", "LowBox"}));
    EXPECT_TRUE(NamesAt({700, 700}).empty());
    // MakeCanvas adds no Image, so a bare canvas area gives no hit of its own.
    EXPECT_FALSE(EventSystem::IsPointerOverUI({700, 700}, &scene));

    // The draw order the renderer uses is the same list back to front.
    std::vector<std::string> drawn;
    for (Graphic* g : Canvas::GraphicsInDrawOrder(scene)) drawn.push_back(g->gameObject()->name);
    EXPECT_EQ(drawn, (Names{"LowBox", "A", "AChild", "B"}));
}

TEST_F(UIRaycast, NestedCanvasCanOverrideItsOrder) {
    auto* root = uitest::MakeCanvas(scene, "Root", 0);
    // The nested canvas gets no raycaster, yet Popup is hit below, so the one on Root serves it.
    auto* nested = scene.CreateObject("Nested", root);
    auto* c = nested->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = 10;
    uitest::MakeBox(scene, nested, "Popup", {0, 0, 100, 100});
    uitest::MakeBox(scene, root, "Later", {0, 0, 100, 100});
    EXPECT_EQ(NamesAt({5, 5}), (Names{"Popup", "Later"}));
    c->overrideSorting = false;
    // sortingOrder is still 10 but no longer counts without the override. Sibling order decides
    // again, and Later was created after Nested.
    EXPECT_EQ(NamesAt({5, 5}), (Names{"Later", "Popup"}));
}

TEST_F(UIRaycast, SkipsWhatCannotCatchAFinger) {
    auto* canvas = uitest::MakeCanvas(scene, "Canvas");
    auto* base = uitest::MakeBox(scene, canvas, "Base", {0, 0, 1080, 1920});
    auto* decor = uitest::MakeBox(scene, canvas, "Decor", {0, 0, 100, 100});
    auto* off = uitest::MakeBox(scene, canvas, "Off", {0, 0, 100, 100});
    auto* disabled = uitest::MakeBox(scene, canvas, "Disabled", {0, 0, 100, 100});
    // Decor only stops catching fingers, while Off and Disabled drop out of drawing as well. That
    // is why two of the four boxes remain in the draw list below.
    decor->GetComponent<Image>()->raycastTarget = false;
    off->SetActive(false);
    disabled->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(NamesAt({5, 5}), (Names{"Base"}));
    (void)base;

    // The fight overlay's switch: the canvas stays drawn but takes no fingers.
    canvas->GetComponent<UIRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(NamesAt({5, 5}).empty());
    EXPECT_EQ(Canvas::GraphicsInDrawOrder(scene).size(), 2u); // Base and Decor are still drawn
}

TEST_F(UIRaycast, CanvasWithoutARaycasterOrInTheWorldTakesNoFingers) {
    auto* canvas = scene.CreateObject("Plain");
    canvas->AddComponent<Canvas>();
    uitest::MakeBox(scene, canvas, "Box", {0, 0, 100, 100});
    EXPECT_TRUE(NamesAt({5, 5}).empty());

    auto* card = uitest::MakeCanvas(scene, "Card");
    // This canvas has a raycaster and its box covers the point, so worldSpace alone keeps it out
    // of the hits.
    card->GetComponent<Canvas>()->worldSpace = true;
    uitest::MakeBox(scene, card, "CardBox", {0, 0, 2000, 2000});
    EXPECT_TRUE(NamesAt({5, 5}).empty());
}

TEST_F(UIRaycast, CanvasGroupsLetFingersThroughAndMultiplyAlpha) {
    auto* canvas = uitest::MakeCanvas(scene, "Canvas");
    uitest::MakeBox(scene, canvas, "Below", {0, 0, 100, 100});
    auto* panel = uitest::MakeBox(scene, canvas, "Panel", {0, 0, 100, 100});
    auto* button = uitest::MakeBox(scene, panel, "Button", {0, 0, 50, 50});
    auto* outer = panel->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    auto* inner = button->AddComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    // Alpha multiplies up the parent chain: 0.5 from the button's group times 0.5 from the panel's
    // gives 0.25.
    EXPECT_FLOAT_EQ(button->GetComponent<Image>()->drawColor().a, 0.25f);
    EXPECT_EQ(NamesAt({5, 5}), (Names{"Button", "Panel", "Below"}));

    // Reaches the button too, although the button's own group still has its flag unchanged. Below
    // is a sibling of the panel, so it stays hittable.
    outer->blocksRaycasts = false;
    EXPECT_EQ(NamesAt({5, 5}), (Names{"Below"}));
    EXPECT_FALSE(CanvasGroup::Effective(button).blocksRaycasts);

    // A group that ignores its parents stands on its own.
    inner->ignoreParentGroups = true;
    EXPECT_EQ(NamesAt({5, 5}), (Names{"Button", "Below"}));
    // Leaving the parents out cuts off their alpha as well, so only the group's own 0.5 is left.
    EXPECT_FLOAT_EQ(button->GetComponent<Image>()->drawColor().a, 0.5f);

    // A disabled group counts for nothing.
    inner->ignoreParentGroups = false;
    outer->SetEnabled(false);
    EXPECT_EQ(NamesAt({5, 5}), (Names{"Button", "Panel", "Below"}));
}

TEST_F(UIRaycast, MaskClipsRowsScrolledOutOfView) {
    auto* canvas = uitest::MakeCanvas(scene, "Canvas");
    auto* viewport = uitest::MakeBox(scene, canvas, "Viewport", {0, 0, 200, 200});
    viewport->GetComponent<Image>()->raycastTarget = false;
    viewport->AddComponent<RectMask2D>();
    uitest::MakeBox(scene, viewport, "Row", {0, 150, 200, 100}); // half of it below the viewport
    // The row spans y 150 to 250 and the viewport ends at 200, so 160 is inside both, while 210 is
    // inside the row but cut off by the mask.
    EXPECT_EQ(NamesAt({10, 160}), (Names{"Row"}));
    EXPECT_TRUE(NamesAt({10, 210}).empty());
}

TEST_F(UIRaycast, HiddenOrHidingViewsLetFingersThrough) {
    auto* canvas = uitest::MakeCanvas(scene, "Canvas");
    uitest::MakeBox(scene, canvas, "Below", {0, 0, 100, 100});
    auto* window = uitest::MakeBox(scene, canvas, "Window", {0, 0, 100, 100});
    auto* view = window->AddComponent<UIView>();
    view->deactivateOnHide = false;
    EXPECT_EQ(NamesAt({5, 5}), (Names{"Window", "Below"}));
    view->Hide();
    // No step has run, so the hide has only begun. The window stops catching fingers from this
    // moment, not when the animation ends.
    EXPECT_EQ(view->state(), UIView::State::Hiding);
    EXPECT_EQ(NamesAt({5, 5}), (Names{"Below"}));
}
