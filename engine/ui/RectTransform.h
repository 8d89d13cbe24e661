#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

/// The layout box of a UI object, added next to its `Transform`. Everything is in reference pixels of the
/// 1080 x 1920 portrait screen with y growing down, so an anchor or pivot of (0, 0) is the top-left corner
/// of the parent's box and (1, 1) its bottom-right.
///
/// Layout, per axis: the anchors mark two points in the parent's box; the box is the span between them
/// grown by `sizeDelta`; its pivot sits at `anchoredPosition` from the point between the anchors chosen by
/// the pivot. The object's `Transform` then adds on top: its local position (x, y) moves the box in pixels
/// (so timed moves of a UI object's local position move it on screen; keep `anchoredPosition` at zero on
/// such objects if you think of the local position as "relative to the parent's pivot"), and its local
/// scale (x, y) scales the box and everything under it about the pivot. Rotation is left to the renderer
/// and does not change boxes or hit tests.
///
/// A `Canvas` with no canvas above it fills the screen whatever its fields say. An object under a canvas
/// that has no `RectTransform` fills its parent's box. A rect with no canvas above lays out against the
/// screen.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.f, 100.f};

    /// The box in its own space: relative to the pivot, before any scale (as `rect` in common engines).
    Rect rect() const;
    /// The box on screen, in reference pixels, after every parent's layout, offset and scale.
    Rect GetWorldRect() const;
    /// Where the pivot is on screen.
    Vector2 GetWorldPivot() const;
    /// The product of the local scales from the canvas down to this object.
    Vector2 GetWorldScale() const;
    /// Moves the box by a distance measured on screen, whatever the scales above it.
    void MoveByScreenDelta(Vector2 screenDelta);

    /// Anchors at the parent's corners and no size change: the box fills its parent.
    void StretchToParent();
    /// Anchors and pivot at one point (e.g. {0.5f, 0} for top centre), with the given size and offset.
    void Place(Vector2 anchorAndPivot, Vector2 size, Vector2 position = {});

    /// The object's `RectTransform`, added if it has none.
    static RectTransform* Of(GameObject* object);
};

} // namespace engine
