#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

/// The pointer-input switch of a canvas: put it on a `Canvas` object so that fingers reach that canvas
/// (and the canvases under it that have no raycaster of their own). Disabling it turns the canvas's input
/// off while it stays on screen, as the fight overlay does between fights. The hit test itself is
/// `EventSystem::RaycastAll`.
class UIRaycaster : public UIBehaviour {};

} // namespace engine
