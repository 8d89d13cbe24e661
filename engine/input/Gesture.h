#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

/// What the touch events tell their handlers about one finger. Positions are reference pixels.
/// The object pointers are valid during the handler call only; do not keep them.
struct Gesture {
    int fingerIndex = 0;
    Vector2 position{};      ///< where the finger is now
    Vector2 startPosition{}; ///< where it went down
    Vector2 deltaPosition{}; ///< movement since the previous event of this finger
    float actionTime = 0;    ///< real seconds since the finger went down
    /// The 3D object under the finger (a collider hit from the main camera). A gesture that began on an
    /// object keeps reporting it while that object exists, even once the finger has slid off it, so the
    /// whole gesture belongs to that object.
    GameObject* pickedObject = nullptr;
    GameObject* pickedUIElement = nullptr; ///< the topmost UI object under the finger, if any
    /// The finger is over a UI control, or the gesture began over one (the UI captured it): a drag that
    /// starts on a button never turns into a free drag on the world.
    bool isOverGui = false;

    /// The world point `distance` units in front of the main camera under the finger. Without a main
    /// camera: the zero vector (logged once).
    Vector3 GetTouchToWorldPoint(float distance) const;
    /// position - startPosition.
    Vector2 swipeVector() const { return position - startPosition; }
};

} // namespace engine
