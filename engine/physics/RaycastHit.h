#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;

/// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 point{};
    float distance = 0;
};

} // namespace engine
