/*
 * Converts between the content's place on screen and a normalised position, and keeps the content
 * clamped while it is dragged. Axis reads the position and SetAxis writes it, both from screen
 * boxes measured at the call, so no scroll offset is stored. Drags go through BeginDrag, Drag and
 * EndDrag to MoveContent, which moves first and then corrects any overshoot. Setters and drags
 * compare the position before and after, and signal only a real change.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UIFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Lo(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float Len(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}
} // namespace

// Both positions are computed from the boxes on screen, so any anchoring of the content works.
float ScrollRect::Axis(int axis) const {
    if (!content) return axis == 0 ? 0.f : 1.f;
    Rect view = viewport ? viewport->GetWorldRect() : detail::ComputeFrame(gameObject()).worldRect();
    Rect c = content->GetWorldRect();
    float hidden = Len(c, axis) - Len(view, axis);
    // Content that fits reports its resting edge, left or top, which also avoids dividing by zero.
    if (hidden <= 0) return axis == 0 ? 0.f : 1.f;
    // Content 500 long in a view of 200 hides 300. If it starts 75 before the view, t is 0.25,
    // reported as 0.25 horizontally and 0.75 vertically.
    float t = std::clamp((Lo(view, axis) - Lo(c, axis)) / hidden, 0.f, 1.f);
    return axis == 0 ? t : 1 - t; // vertical 1 is the top
}

float ScrollRect::horizontalNormalizedPosition() const {
    return Axis(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    return Axis(1);
}

void ScrollRect::SetAxis(int axis, float v) {
    // A NaN would survive the clamp and end up in the content's position.
    if (!content || std::isnan(v)) return;
    Rect view = viewport ? viewport->GetWorldRect() : detail::ComputeFrame(gameObject()).worldRect();
    Rect c = content->GetWorldRect();
    float hidden = Len(c, axis) - Len(view, axis);
    float t = std::clamp(v, 0.f, 1.f);
    // Flips vertical input so that t always measures from the left or top edge.
    if (axis == 1) t = 1 - t;
    // Content that fits rests at the start edge (left, top).
    float wantLo = hidden > 0 ? Lo(view, axis) - t * hidden : Lo(view, axis);
    float delta = wantLo - Lo(c, axis);
    if (delta != 0) content->MoveByScreenDelta(axis == 0 ? Vector2{delta, 0} : Vector2{0, delta});
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    Vector2 before = normalizedPosition();
    SetAxis(0, v);
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    Vector2 before = normalizedPosition();
    SetAxis(1, v);
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Taken before both axes move, so a change to both sends one signal.
    Vector2 before = normalizedPosition();
    SetAxis(0, p.x);
    SetAxis(1, p.y);
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::BeginDrag() {
    // Without content or while inactive the drag never starts, and later Drag calls are ignored.
    dragging_ = content && isActiveAndEnabled();
}

void ScrollRect::Drag(Vector2 screenDelta) {
    if (!dragging_) return;
    MoveContent(screenDelta, horizontal, vertical);
}

void ScrollRect::EndDrag() {
    dragging_ = false;
}

void ScrollRect::MoveContent(Vector2 d, bool allowX, bool allowY) {
    if (!content) return;
    Vector2 before = normalizedPosition();
    if (!allowX) d.x = 0;
    if (!allowY) d.y = 0;
    content->MoveByScreenDelta(d);
    // Clamp by re-applying the (now clamped) position on each moved axis.
    Rect view = viewport ? viewport->GetWorldRect() : detail::ComputeFrame(gameObject()).worldRect();
    // One measurement serves both axes, since each correction moves only its own axis.
    Rect c = content->GetWorldRect();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !allowX) || (axis == 1 && !allowY)) continue;
        float hidden = Len(c, axis) - Len(view, axis);
        float lo = Lo(c, axis), viewLo = Lo(view, axis);
        // With the view at 100 and 300 hidden, the content may start anywhere from -200 to 100.
        // Fitting content is handled apart because its clamp bounds would be reversed.
        float wantLo = hidden > 0 ? std::clamp(lo, viewLo - hidden, viewLo) : viewLo;
        float fix = wantLo - lo;
        if (fix != 0) content->MoveByScreenDelta(axis == 0 ? Vector2{fix, 0} : Vector2{0, fix});
    }
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

} // namespace engine
