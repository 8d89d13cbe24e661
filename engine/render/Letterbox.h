#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Affine2.h"
#include "engine/math/Box.h"
#include "engine/render/Screen.h"

namespace engine {

/// How the reference area sits in an output of another size: scaled uniformly to fit, centred, with bars
/// on the two sides that are left over. Device = reference * scale + offset.
struct Letterbox {
    Vector2 reference{Screen::width, Screen::height};
    Vector2 output{Screen::width, Screen::height};
    float scale = 1;
    Vector2 offset{};

    /// The fit of `reference` in `output` (both in pixels). An empty output or reference gives scale 1 and
    /// no offset, so nothing divides by zero.
    static Letterbox Fit(Vector2 output, Vector2 reference = {Screen::width, Screen::height});

    Vector2 ToDevice(Vector2 referencePoint) const { return referencePoint * scale + offset; }
    /// The reference point under a device pixel (may lie outside the reference area, in a bar).
    Vector2 ToReference(Vector2 devicePoint) const { return (devicePoint - offset) / scale; }
    /// The reference area in device pixels.
    Box viewport() const { return {offset.x, offset.y, reference.x * scale, reference.y * scale}; }
    Affine2 transform() const { return {scale, 0, 0, scale, offset.x, offset.y}; }
};

} // namespace engine
