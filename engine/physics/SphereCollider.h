#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere of `radius` around `center`. Under a non-uniform scale it stays a sphere, of the radius
/// scaled by the largest scale component.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    std::optional<float> Intersect(Vector3 origin, Vector3 direction, float maxDistance) const override;
};

} // namespace engine
