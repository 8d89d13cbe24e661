#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Graphic;
class Scene;

/// The root of a UI tree. A canvas with no canvas above it covers the whole reference screen
/// (1080 x 1920) and draws over the 3D world; canvases draw in increasing `sortingOrder`, and inside a
/// canvas later siblings draw over earlier ones (depth first, in child order). A canvas placed under
/// another one is laid out like any box and shares its parent's order unless `overrideSorting` is set.
/// Disabling a canvas hides its whole tree. Pointer input reaches a canvas only through a `UIRaycaster`
/// on it (or on a canvas above it).
class Canvas : public UIBehaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false; ///< nested canvases only: use this canvas's own `sortingOrder`
    /// Drawn in the 3D world by the renderer (the ID card); its boxes are in canvas pixels around its pivot,
    /// and screen-space pointer hits never reach it.
    bool worldSpace = false;

    /// The full reference screen.
    static Rect screenRect();
    /// The topmost canvas at or above this one.
    Canvas* rootCanvas() const;

    /// Every active, enabled graphic under an enabled canvas, back to front: the order the renderer draws
    /// and, reversed, the order pointer hits are tested.
    static std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene);
};

} // namespace engine
