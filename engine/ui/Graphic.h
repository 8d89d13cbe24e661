#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

/// Something a canvas draws: the base of `Image` and `Text`. Its box is its object's `RectTransform`
/// (or its parent's box when it has none).
class Graphic : public UIBehaviour {
public:
    Color color = Color::white();
    /// Whether fingers hit it. A hit graphic makes the point "over the UI" and sends the press to the
    /// nearest button, slider or scroll view at or above it.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    /// The layout box on screen.
    Rect GetWorldRect() const;
    /// The box as drawn this frame: the layout box moved and scaled by the show/hide animations of the
    /// `UIView`s at or above it.
    Rect GetDrawRect() const;
    /// The product of the alphas of the canvas groups and views above it (not including `color`).
    float inheritedAlpha() const;
    /// `color` with its alpha multiplied by `inheritedAlpha()`: what the renderer paints with.
    Color drawColor() const;
    /// Whether a screen point hits this graphic's drawn box inside every clipping mask above it. Does not
    /// test `raycastTarget`, activity or input switches; `EventSystem::RaycastAll` does.
    virtual bool Raycast(Vector2 screenPoint) const;
};

} // namespace engine
