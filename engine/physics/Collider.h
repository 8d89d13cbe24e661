#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace engine {

/// A shape that rays can hit, in the local space of its object (so it follows the object's position,
/// rotation and scale). Only enabled colliders on active objects are hit. As in common engines, a ray
/// that starts inside a collider does not hit it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vector3 center{}; ///< the shape's centre in local space

    /// The distance along a ray (unit `direction`) to where it enters the shape, when that is within
    /// `maxDistance` and in front of the origin.
    virtual std::optional<float> Intersect(Vector3 origin, Vector3 direction, float maxDistance) const = 0;

    /// A number never reused, so a caller can remember a collider across frames and ask later whether it
    /// still exists (`FromSerial`) instead of holding a pointer that may dangle.
    uint64_t serial() const { return serial_; }
    static Collider* FromSerial(uint64_t serial);

private:
    uint64_t serial_;
};

} // namespace engine
