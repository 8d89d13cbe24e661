#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Affine2.h"
#include "engine/math/Box.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace door_draw_detail {

/// Art on the door is painted in "art pixels" of an object's local plane: one pixel is a millimetre
/// (0.001 world units), x to the object's right, y down, the origin on the object. The card's and the
/// clipboard's canvases use the same unit, so their texts land where their art is.
inline constexpr float kArtPixelsPerUnit = 1000.f;

/// The map from an object's art pixels to the camera's screen (reference pixels). Exact for art in a
/// plane facing the camera, as the hands, card and clipboard are; a close approximation otherwise.
/// False when the object is behind the camera's near plane (nothing should be drawn then).
bool ArtToScreen(const engine::Camera& camera, const engine::Transform& object, engine::Affine2& out);

/// A point of `from`'s art in `to`'s art pixels (both objects' planes taken as parallel).
engine::Vector2 ArtPointIn(const engine::Transform& from, engine::Vector2 art, const engine::Transform& to);

/// Whether `art` mapped by `m` can touch the drawing area of `size` reference pixels.
bool OnScreen(const engine::Affine2& m, const engine::Box& art, engine::Vector2 size);

} // namespace door_draw_detail
