#include "game/clients/BlobShadowFollower.h"

#include "engine/scene/Transform.h"

void BlobShadowFollower::LateUpdate() {
    if (!m_follow) return;
    engine::Vector3 p = m_follow->position();
    // The floor of the door is the plane y = 0.
    transform()->SetPosition({p.x, 0.f, p.z});
}
