#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::optional<float> BoxCollider::Intersect(Vector3 origin, Vector3 direction, float maxDistance) const {
    Vector3 s = transform()->lossyScale();
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f || std::fabs(s.z) < 1e-6f) return std::nullopt;
    // The object's transform is affine, so a point at distance t along the world ray maps to the point at
    // the same t along the mapped ray: the slab test in local space yields world distances directly.
    Vector3 o = transform()->InverseTransformPoint(origin);
    Vector3 d = transform()->InverseTransformPoint(origin + direction) - o;
    Vector3 half = Vector3::Scale(size, {0.5f, 0.5f, 0.5f});
    float lo[3] = {center.x - std::fabs(half.x), center.y - std::fabs(half.y), center.z - std::fabs(half.z)};
    float hi[3] = {center.x + std::fabs(half.x), center.y + std::fabs(half.y), center.z + std::fabs(half.z)};
    float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
    float tEnter = -std::numeric_limits<float>::infinity(), tExit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dd[i]) < 1e-12f) {
            if (oo[i] < lo[i] || oo[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t0 = (lo[i] - oo[i]) / dd[i], t1 = (hi[i] - oo[i]) / dd[i];
        if (t0 > t1) std::swap(t0, t1);
        tEnter = std::max(tEnter, t0);
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return std::nullopt;
    }
    if (tEnter <= 0 || tEnter > maxDistance) return std::nullopt; // behind, inside, or too far
    return tEnter;
}

} // namespace engine
