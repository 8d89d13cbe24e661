#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

/// Turns its object to face the main camera every frame (billboards: speech marks, icons over heads).
class LookAtCam : public engine::Component {
public:
    engine::Vector3 v = engine::Vector3::up(); ///< the up direction kept while turning

protected:
    void Update() override;
};
