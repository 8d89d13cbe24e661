/*
 * Reads boxes, pivots and scales from a frame computed at each call, so results follow the current
 * fields with nothing cached here. The setters only write layout fields, which the next read picks
 * up.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/detail/UIFrame.h"

namespace engine {

Rect RectTransform::rect() const {
    return detail::ComputeFrame(gameObject()).local;
}

Rect RectTransform::GetWorldRect() const {
    return detail::ComputeFrame(gameObject()).worldRect();
}

Vector2 RectTransform::GetWorldPivot() const {
    return detail::ComputeFrame(gameObject()).origin;
}

Vector2 RectTransform::GetWorldScale() const {
    return detail::ComputeFrame(gameObject()).scale;
}

void RectTransform::MoveByScreenDelta(Vector2 screenDelta) {
    // The anchored position is measured in the parent's units: undo the scales above this object.
    Vector2 parentScale =
        gameObject()->parent() ? detail::ComputeFrame(gameObject()->parent()).scale : Vector2{1, 1};
    // With a parent scale of 0.5, a 30 pixel screen move needs 60 parent units. A zero scale gives
    // no move instead of a division by zero.
    auto safe = [](float v, float s) { return s != 0 ? v / s : 0.f; };
    anchoredPosition += Vector2{safe(screenDelta.x, parentScale.x), safe(screenDelta.y, parentScale.y)};
}

// The pivot is left as it was.
void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::Place(Vector2 anchorAndPivot, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = pivot = anchorAndPivot;
    sizeDelta = size;
    anchoredPosition = position;
}

// Null passes through, while an object lacking the component is changed by this call.
RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

} // namespace engine
