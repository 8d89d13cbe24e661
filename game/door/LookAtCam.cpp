/*
 * Aims from the camera's current position; without a main camera the last rotation stays.
 */
#include "game/door/LookAtCam.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

void LookAtCam::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    transform()->LookAt(cam->transform()->position(), v);
}
