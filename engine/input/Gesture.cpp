/*
 * Projects a finger's reference-pixel position into the world through the main camera, with the
 * distance as depth; lacking a camera, it falls back to the origin.
 */
#include "engine/input/Gesture.h"

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace engine {

Vector3 Gesture::GetTouchToWorldPoint(float distance) const {
    Camera* cam = Camera::main();
    if (!cam) {
        static bool logged = false;
        if (!logged) Log::Warning("touch projected with no main camera; using the world origin");
        logged = true;
        return Vector3::zero();
    }
    return cam->ScreenToWorldPoint({position.x, position.y, distance});
}

} // namespace engine
