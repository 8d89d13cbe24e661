/*
 * Checks where UI boxes land on a 1080 x 1920 screen, as rectangles given by left, top, width and
 * height with y growing downward. A table covers single boxes placed directly under a canvas, and
 * the other tests cover the root canvas, nested boxes with scale, and objects that have no box.
 * Each scene is built afresh, and the results are compared in screen coordinates.
 */
#include "engine/ui/RectTransform.h"

#include "UiFixture.h"

using namespace engine;
using uitest::ExpectRect;

namespace {

struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected; // on the 1080 x 1920 screen
};

} // namespace

TEST(RectLayout, PlacesBoxesByAnchorsPivotAndOffset) {
    // The size is the anchors' span of the parent plus sizeDelta, and the pivot point lands at the
    // anchor plus the position. For the centred row, x is 540 + 10 - 100 = 450 and y is 960 + 20 -
    // 50 = 930. For the inset row, the width is 1080 - 40 = 1040, which leaves 20 on either side.
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100}, {450, 930, 200, 100}},
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {100, 50}, {30, 40, 100, 50}},
        {"bottom-right, pivot at its own corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -30},
         {100, 50},
         {960, 1840, 100, 50}},
        {"top centre, pivot at its top",
         {0.5f, 0},
         {0.5f, 0},
         {0.5f, 0},
         {0, 100},
         {300, 80},
         {390, 100, 300, 80}},
        {"stretched with a 20 px inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {20, 20, 1040, 1880}},
        {"full-width bar at the bottom", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
        {"stretched, pivot at the left, moved",
         {0, 0},
         {1, 1},
         {0, 0.5f},
         {15, 0},
         {0, 0},
         {15, 0, 1080, 1920}},
    };
    for (const auto& c : cases) {
        Scene s;
        auto* canvas = uitest::MakeCanvas(s, "Canvas");
        auto* o = s.CreateObject("Box", canvas);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.sizeDelta;
        SCOPED_TRACE(c.what);
        ExpectRect(rt->GetWorldRect(), c.expected);
    }
}

TEST(RectLayout, RootCanvasFillsTheScreenWhateverItsFieldsSay) {
    Scene s;
    auto* canvas = uitest::MakeCanvas(s, "Canvas");
    auto* rt = canvas->GetComponent<RectTransform>();
    // Any of these settings would move or resize an ordinary box.
    rt->sizeDelta = {10, 10};
    rt->anchoredPosition = {500, 500};
    canvas->transform()->SetLocalScale({3, 3, 3});
    ExpectRect(rt->GetWorldRect(), Canvas::screenRect());
}

TEST(RectLayout, ChildrenFollowParentOffsetsAndScale) {
    Scene s;
    auto* canvas = uitest::MakeCanvas(s, "Canvas");
    auto* panel = uitest::MakeBox(s, canvas, "Panel", {100, 200, 400, 600});
    auto* panelRt = panel->GetComponent<RectTransform>();
    auto* child = s.CreateObject("Child", panel);
    auto* rt = child->AddComponent<RectTransform>();
    // The pivot goes to the same corner as the anchor: 100 + 400 - 10 = 490 across and 200 + 600 -
    // 10 = 790 down. Taking off the size of 100 gives 390, 690.
    rt->Place({1, 1}, {100, 100}, {-10, -10}); // bottom-right corner of the panel, inset 10

    ExpectRect(rt->GetWorldRect(), {390, 690, 100, 100});
    // rect() is relative to the pivot, before scale.
    ExpectRect(rt->rect(), {-100, -100, 100, 100});

    // The panel's transform moves it in pixels (y down), and its scale shrinks it about its pivot (top left).
    panel->transform()->SetLocalPosition({50, -20, 0});
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panelRt->GetWorldRect(), {150, 180, 200, 300});
    // The child's corner lies 390 across and 590 down inside the panel. Halved and added to the
    // panel's 150, 180, that is 345, 475, and the halved size of 50 brings it to 295, 425.
    ExpectRect(rt->GetWorldRect(), {295, 425, 50, 50});
    EXPECT_EQ(rt->GetWorldScale(), Vector2(0.5f, 0.5f));

    // A screen move of 20 px is 40 units under the half-size panel.
    rt->MoveByScreenDelta({20, 0});
    EXPECT_EQ(rt->anchoredPosition, Vector2(30, -10));
    ExpectRect(rt->GetWorldRect(), {315, 425, 50, 50});
}

TEST(RectLayout, ObjectsWithoutABoxFillTheirParent) {
    Scene s;
    auto* canvas = uitest::MakeCanvas(s, "Canvas");
    auto* panel = uitest::MakeBox(s, canvas, "Panel", {100, 200, 400, 600});
    auto* group = s.CreateObject("Group", panel); // no RectTransform
    auto* leaf = uitest::MakeBox(s, group, "Leaf", {10, 10, 20, 20});
    ExpectRect(leaf->GetComponent<Image>()->GetWorldRect(), {110, 210, 20, 20});
    // Comes after the leaf's check, because the box added here would become the area the leaf is
    // placed in. The panel's centre is 300, 500, so a 100 x 100 box starts at 250, 450.
    ExpectRect(RectTransform::Of(group)->GetWorldRect(),
               {250, 450, 100, 100}); // Of adds a default box, centred
}
