#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation. Euler angles are in degrees and applied z, then x, then y, as in common engines.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// The rotation whose forward (+z) points along `forward`, with `up` kept as close to up as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
};

} // namespace engine
