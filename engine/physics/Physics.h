#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <optional>

namespace engine {

class Scene;

/// Picking: rays against the colliders of a scene.
class Physics {
public:
    static constexpr int kAllLayers = ~0;

    /// The nearest collider the ray enters within `maxDistance`, among enabled colliders on active objects
    /// whose layer is in `layerMask` (bit i: layer i). A zero or invalid direction hits nothing.
    /// `scene` null: the active scene. Equal distances go to the collider met first in hierarchy order.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = kAllLayers, const Scene* scene = nullptr);
};

} // namespace engine
