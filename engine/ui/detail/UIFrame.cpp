/*
 * Finds a UI object's box on screen by climbing to its outermost canvas, or to the root object if
 * there is none, then placing each box inside the one above on the way back down. Nothing is
 * cached, so each call reads the current fields of the whole chain.
 */
#include "engine/ui/detail/UIFrame.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::detail {

Rect UIFrame::worldRect() const {
    // A negative scale swaps the corners, so they are sorted again to keep width and height
    // positive.
    Vector2 a = ToScreen(local.min()), b = ToScreen(local.max());
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

namespace {

struct Layout {
    Vector2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, anchoredPosition{}, sizeDelta{};
    Vector2 offset{}, scale{1, 1};
};

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

/// The frame of a box laid out with `l` inside a parent frame.
UIFrame Place(const UIFrame& parent, const Layout& l) {
    const Rect& pr = parent.local;
    Vector2 aMin = pr.min() + Mul(l.anchorMin, pr.size());
    Vector2 aMax = pr.min() + Mul(l.anchorMax, pr.size());
    Vector2 span = aMax - aMin;
    // In a parent 400 wide, anchors 0 to 1 with a sizeDelta of -20 give 380; with both anchors
    // equal the span is 0 and sizeDelta is the size itself.
    Vector2 size = span + l.sizeDelta;
    Vector2 pivotInParent = aMin + Mul(span, l.pivot) + l.anchoredPosition + l.offset;
    UIFrame f;
    f.local = Rect(-l.pivot.x * size.x, -l.pivot.y * size.y, size.x, size.y);
    // The parent's scale moves the pivot, while the box's own scale acts only around it.
    f.origin = parent.ToScreen(pivotInParent);
    f.scale = Mul(parent.scale, l.scale);
    return f;
}

bool HasCanvasAbove(const GameObject* o) {
    for (const GameObject* p = o->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return true;
    return false;
}

} // namespace

UIFrame ComputeFrame(const GameObject* object) {
    UIFrame screen;
    screen.local = Rect(0, 0, Screen::width, Screen::height);
    if (!object) return screen;

    const RectTransform* rt = object->GetComponent<RectTransform>();
    const Canvas* canvas = object->GetComponent<Canvas>();
    Layout l;
    if (rt) l.pivot = rt->pivot;

    if (canvas && !HasCanvasAbove(object)) {
        if (canvas->worldSpace) {
            // A canvas in the world keeps its own size; its boxes are in canvas pixels around its pivot.
            Vector2 size = rt ? rt->sizeDelta : Vector2{Screen::width, Screen::height};
            UIFrame f;
            f.local = Rect(-l.pivot.x * size.x, -l.pivot.y * size.y, size.x, size.y);
            // Origin 0 and scale 1 stay, and the climb ends here: objects above the canvas and its
            // own transform have no effect.
            return f;
        }
        return Place(screen, l); // the whole screen, whatever its fields say
    }

    // Without a RectTransform the default anchors stretch the box over its parent.
    if (rt) {
        l.anchorMin = rt->anchorMin;
        l.anchorMax = rt->anchorMax;
        l.anchoredPosition = rt->anchoredPosition;
        l.sizeDelta = rt->sizeDelta;
    }
    Vector3 lp = object->transform()->localPosition();
    Vector3 ls = object->transform()->localScale();
    l.offset = {lp.x, lp.y};
    l.scale = {ls.x, ls.y};
    return Place(object->parent() ? ComputeFrame(object->parent()) : screen, l);
}

} // namespace engine::detail
