#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

/// Keeps a client's round ground shadow on the floor under the client's hips. Bodies sway and step in
/// their animations, so the shadow is placed after the animation has moved the followed point.
class BlobShadowFollower : public engine::Component {
public:
    /// The point to stand under (the active body's hips), set by the client; nothing moves while null.
    engine::Transform* m_follow = nullptr;

protected:
    void LateUpdate() override;
};
