#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTarget;

/// A perspective camera. Screen points are in reference pixels of `Screen` (or of the target, when the
/// camera renders into one): x right, y down, origin top left; z is the distance along the view axis.
class Camera : public Component {
public:
    float fieldOfView = 60.f; ///< vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    int depth = 0;                         ///< cameras draw in increasing depth
    int cullingMask = ~0;                  ///< bit i set: objects of layer i are drawn
    RenderTarget* targetTexture = nullptr; ///< null: the screen
    /// What a camera with a target clears it to before drawing (screen cameras draw over the frame).
    Color backgroundColor = Color::black();

    /// The first active camera tagged "MainCamera", or null.
    static Camera* main();

    /// Width and height in pixels of what this camera draws to.
    Vector2 pixelSize() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The world point `screen.z` units in front of the camera under the screen point.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Direction in world space from the camera through the screen point (normalised).
    Vector3 ScreenPointDirection(Vector2 screen) const;
};

} // namespace engine
