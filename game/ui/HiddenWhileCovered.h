#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

/// Keeps `target` hidden while any of `covers` is active, and shown otherwise: the home screen's own
/// controls step aside while a shift or its results are on screen. Checked after every frame's updates,
/// so whatever opened a cover during the frame is respected before the frame is drawn.
class HiddenWhileCovered : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    std::vector<engine::GameObject*> covers;

protected:
    void LateUpdate() override;
};
