#include "game/ui/FadeButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void FadeButton::Select(bool sel) {
    if (!myBtn) myBtn = gameObject()->GetComponent<engine::Image>();
    if (!myBtn) return;
    myBtn->color = {1, 1, 1, sel ? 0.5f : 1.f};
    if (engine::Transform* parent = myBtn->gameObject()->transform()->parent())
        if (auto* background = parent->gameObject()->GetComponent<engine::Image>())
            background->sprite = sel ? activeBackground : inactiveBackground;
    myBtn->sprite = sel ? activeImage : inactiveImage;
}

namespace {
float& Axis(engine::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const engine::Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// The box's edges relative to its anchors: min is the left / top edge, max the right / bottom edge (y grows
// down on screen). Moving one edge keeps the other where it is.
float MinEdge(const engine::RectTransform& r, int axis) {
    return Axis(r.anchoredPosition, axis) - Axis(r.sizeDelta, axis) * Axis(r.pivot, axis);
}
float MaxEdge(const engine::RectTransform& r, int axis) {
    return Axis(r.anchoredPosition, axis) + Axis(r.sizeDelta, axis) * (1.f - Axis(r.pivot, axis));
}
void SetEdges(engine::RectTransform& r, int axis, float minEdge, float maxEdge) {
    Axis(r.sizeDelta, axis) = maxEdge - minEdge;
    Axis(r.anchoredPosition, axis) = minEdge + Axis(r.sizeDelta, axis) * Axis(r.pivot, axis);
}
} // namespace

// Margins count inwards from the anchors' edges, so a margin of 20 on each side of a stretched box leaves
// 20 pixels free all round.
void FadeButton::SetLeft(engine::RectTransform& rect, float left) {
    SetEdges(rect, 0, left, MaxEdge(rect, 0));
}

void FadeButton::SetRight(engine::RectTransform& rect, float right) {
    SetEdges(rect, 0, MinEdge(rect, 0), -right);
}

void FadeButton::SetTop(engine::RectTransform& rect, float top) {
    SetEdges(rect, 1, top, MaxEdge(rect, 1));
}

void FadeButton::SetBottom(engine::RectTransform& rect, float bottom) {
    SetEdges(rect, 1, MinEdge(rect, 1), -bottom);
}
