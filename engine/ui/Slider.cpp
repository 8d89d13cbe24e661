/*
 * Keeps a number inside a range and mirrors it into the anchors of the fill and the handle. The
 * setters all end in Set, which clamps, stores, redraws and only then notifies; a change of range
 * sends the current value down the same path. A finger position becomes a fraction of the track
 * first, then a value.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
    if (whole_) v = std::round(v);
    // The ends may be given in either order, but std::clamp needs the lower one first.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (whole_) {
        // Rounded ends, so that a fractional range still yields a whole value inside it.
        lo = std::ceil(lo);
        hi = std::floor(hi);
        // A range holding no whole number collapses to its rounded lower end: 0.2 to 0.8 gives
        // ceil 1 and floor 0, so both ends become 0.
        if (lo > hi) lo = hi = std::round(std::min(min_, max_));
    }
    return std::clamp(v, lo, hi);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    float next = Clamp(v);
    if (next == value_) {
        // An unchanged value can still move on screen: with 5 in 0 to 10, raising the maximum to
        // 20 shifts its place from 0.5 to 0.25. Listeners are not told.
        UpdateVisuals();
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    if (std::isnan(v)) return;
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (std::isnan(v)) return;
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    // Works for a reversed range too: 2 between 10 and 0 gives -8 / -10 = 0.8.
    return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.f, 1.f));
}

void Slider::SetValueFromScreenPoint(Vector2 p) {
    // The fill's anchors are fractions of its parent, so the parent is measured; the fill's own
    // box changes with the value.
    GameObject* trackObject = gameObject();
    if (fillRect && fillRect->gameObject()->parent())
        trackObject = fillRect->gameObject()->parent();
    else if (handleRect && handleRect->gameObject()->parent())
        trackObject = handleRect->gameObject()->parent();
    auto* track = trackObject->GetComponent<RectTransform>();
    Rect r = track ? track->GetWorldRect() : Rect(0, 0, 0, 0);
    auto ratio = [](float v, float from, float length) { return length > 0 ? (v - from) / length : 0.f; };
    float t = 0;
    switch (direction) {
    case Direction::LeftToRight:
        t = ratio(p.x, r.xMin(), r.width);
        break;
    case Direction::RightToLeft:
        t = 1 - ratio(p.x, r.xMin(), r.width);
        break;
    case Direction::BottomToTop:
        // yMin is the top edge: on a track from 100 to 300, a finger at 250 gives 1 - 0.75 = 0.25.
        t = 1 - ratio(p.y, r.yMin(), r.height);
        break;
    case Direction::TopToBottom:
        t = ratio(p.y, r.yMin(), r.height);
        break;
    }
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // Screen y grows down, so "bottom to top" starts at anchor 1.
    bool fromFar = direction == Direction::RightToLeft || direction == Direction::BottomToTop;
    if (fillRect) {
        // Starting from the present anchors leaves the other axis as it was laid out.
        Vector2 mn = fillRect->anchorMin, mx = fillRect->anchorMax;
        if (horizontal) {
            mn.x = fromFar ? 1 - t : 0;
            mx.x = fromFar ? 1 : t;
        } else {
            mn.y = fromFar ? 1 - t : 0;
            mx.y = fromFar ? 1 : t;
        }
        fillRect->anchorMin = mn;
        fillRect->anchorMax = mx;
    }
    if (handleRect) {
        float at = fromFar ? 1 - t : t;
        if (horizontal)
            handleRect->anchorMin.x = handleRect->anchorMax.x = at;
        else
            handleRect->anchorMin.y = handleRect->anchorMax.y = at;
    }
}

} // namespace engine
