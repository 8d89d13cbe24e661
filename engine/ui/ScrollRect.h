#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/signal/Signal.h"

namespace engine {

class RectTransform;

/// A scroll view: `content` slides inside `viewport` (the scroll view's own box when null) when a finger
/// drags it, along the enabled axes, and always stays clamped so that it covers the viewport (content
/// smaller than the viewport rests at the left and top). Put a `RectMask2D` on the viewport so that rows
/// outside it are neither drawn nor pressed.
///
/// Normalised positions follow the common convention: horizontal 0 shows the left end and 1 the right end;
/// vertical 1 shows the top and 0 the bottom (so "scroll to the top" is vertical 1).
class ScrollRect : public UIBehaviour {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    Signal<Vector2> onValueChanged;

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    /// Clamped to [0, 1]; ignored for an axis the content does not overflow.
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    /// Finger drags, in screen pixels (the pointer routing calls these).
    void BeginDrag();
    void Drag(Vector2 screenDelta);
    void EndDrag();
    bool dragging() const { return dragging_; }

protected:
    void OnDisable() override { dragging_ = false; }

private:
    /// Moves the content by a screen distance along the allowed axes and clamps it.
    void MoveContent(Vector2 screenDelta, bool allowX, bool allowY);
    void SetAxis(int axis, float v);
    float Axis(int axis) const;

    bool dragging_ = false;
};

} // namespace engine
