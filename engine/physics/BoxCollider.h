#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` around `center`, in the object's local space.
class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};

    std::optional<float> Intersect(Vector3 origin, Vector3 direction, float maxDistance) const override;
};

} // namespace engine
