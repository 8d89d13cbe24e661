/*
 * Builds rotations from an axis and angle, Euler angles or a view direction, combines them, and
 * reads Euler angles back. The formulas assume unit quaternions and nothing here renormalises a
 * product, so long chains can drift. `Euler` and `eulerAngles` must keep the same axis order to
 * stay inverses.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.f;
constexpr float kRad2Deg = 180.f / std::numbers::pi_v<float>;

float Wrap360(float a) {
    // `fmod` keeps the sign, so -90 stays -90 and becomes 270 on the next line.
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    // Rounding noise such as -0.0001 would otherwise read as 359.9999 instead of 0.
    if (a >= 359.9995f) a = 0;
    return a;
}
} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // The right-hand factor acts first, hence z stands last.
    return AngleAxis(d.y, Vector3::up()) * AngleAxis(d.x, Vector3::right()) * AngleAxis(d.z, Vector3::forward());
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * q⁻¹ into two cross products; correct for a unit quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sinX = 2.f * (w * x - y * z);
    float ex, ey, ez;
    // Near a pitch of ±90 degrees, y and z turn about the same axis and cannot be told apart, so z
    // is set to 0 and y takes the whole turn. The limit starts at about 89.2 degrees and also
    // keeps `asin` within its domain.
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.f, sinX);
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * kRad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    // `normalized` returns zero for a tiny vector, which is caught here.
    if (f.sqrMagnitude() < 1e-8f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // `up` parallel to `forward` leaves no sideways direction, so world right stands in.
    if (r.sqrMagnitude() < 1e-8f) r = Vector3::right();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component known not to be near zero. A half turn about y
    // has trace -1 and takes the `m11` branch: s = 4, giving (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

} // namespace engine
