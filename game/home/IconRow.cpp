/*
 * Centres the active children in a row with equal spacing; it has to be called again whenever a
 * child is switched on or off.
 */
#include "game/home/IconRow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

void IconRow::Arrange() {
    int shown = 0;
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->activeSelf()) ++shown;
    const float width = engine::RectTransform::Of(gameObject())->sizeDelta.x;
    // Width 300, spacing 80 and 3 icons give 150 - 80 = 70, so they sit at 70, 150 and 230.
    float x = width * 0.5f - spacing * static_cast<float>(shown - 1) * 0.5f;
    for (engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        auto* rect = engine::RectTransform::Of(child->gameObject());
        // Anchored to the row's left edge, from which x is measured.
        rect->anchorMin = rect->anchorMax = {0.f, 0.5f};
        rect->pivot = {0.5f, 0.5f};
        rect->anchoredPosition = {x, 0.f};
        x += spacing;
    }
}
