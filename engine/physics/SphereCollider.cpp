/*
 * Solves the ray-sphere quadratic in world space for the nearer root, relying on a unit direction
 * to make the leading coefficient 1.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<float> SphereCollider::Intersect(Vector3 origin, Vector3 direction, float maxDistance) const {
    Vector3 s = transform()->lossyScale();
    float r = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    if (r <= 0) return std::nullopt;
    Vector3 c = transform()->TransformPoint(center);
    Vector3 oc = origin - c;
    float b = Vector3::Dot(oc, direction);
    float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc <= 0) return std::nullopt; // the ray starts inside
    float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    // With the centre 5 ahead and r 1, b is -5, cc 24 and disc 1, so t is 4.
    float t = -b - std::sqrt(disc);
    if (t <= 0 || t > maxDistance) return std::nullopt;
    return t;
}

} // namespace engine
