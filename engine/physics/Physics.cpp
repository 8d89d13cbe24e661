/*
 * Tests the scene's colliders one by one and hands each the best distance so far as its limit, so
 * a later shape can only shorten the result.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace engine {

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           int layerMask, const Scene* scene) {
    if (!scene) scene = Scene::active();
    if (!scene) return std::nullopt;
    auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    if (!finite(origin) || !finite(direction) || std::isnan(maxDistance) || maxDistance <= 0)
        return std::nullopt;
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0) return std::nullopt;

    std::optional<RaycastHit> best;
    for (Collider* c : scene->FindObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        int layer = c->gameObject()->layer;
        // Layers outside 0..31 are skipped before the shift, which is undefined for them. With
        // mask 5, layers 0 and 2 pass and layer 1 does not.
        if (layer < 0 || layer > 31 || !((static_cast<unsigned>(layerMask) >> layer) & 1u)) continue;
        float limit = best ? best->distance : maxDistance;
        auto t = c->Intersect(origin, dir, limit);
        // Intersect may accept a distance equal to the limit, so this test keeps the earlier
        // collider on a tie.
        if (!t || (best && *t >= best->distance)) continue;
        best = RaycastHit{c, c->gameObject(), origin + dir * *t, *t};
    }
    return best;
}

} // namespace engine
