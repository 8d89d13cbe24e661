#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

/// Clips its subtree to its own box: the renderer draws nothing outside it and fingers outside it do not
/// reach the graphics below (a scroll list's viewport, so rows scrolled out of view cannot be pressed).
class RectMask2D : public UIBehaviour {
public:
    /// The intersection of the boxes of every enabled mask at or above `object`; the whole plane when none.
    static Rect ClipRectFor(const GameObject* object, bool* clipped = nullptr);
};

} // namespace engine
