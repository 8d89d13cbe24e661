#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {
class Camera;
}

/// Puts world geometry on the screen through a camera, for the renderers that draw the street and the club
/// in perspective: points, and polygons cut at the camera's near plane first, so a wall that reaches past
/// the camera (an x-ray night's camera moves along the queue) is drawn up to the edge of the view instead of
/// folding over it.
class WorldProjector {
public:
    explicit WorldProjector(const engine::Camera& camera);

    /// The screen point of a world point, or nothing when it lies behind the near plane.
    std::optional<engine::Vector2> Point(engine::Vector3 world) const;
    /// Distance along the view axis (negative behind the camera).
    float Depth(engine::Vector3 world) const;
    /// Screen pixels that one world unit covers at the depth of `world` (0 behind the camera).
    float PixelsPerUnit(engine::Vector3 world) const;
    /// The screen outline of a world polygon cut at the near plane; empty when nothing of it is in front.
    std::vector<engine::Vector2> Polygon(std::span<const engine::Vector3> world) const;
    /// A world quad from its four corners in order.
    std::vector<engine::Vector2> Quad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                      engine::Vector3 d) const;

    const engine::Camera& camera() const { return camera_; }
    engine::Vector3 position() const { return position_; }

private:
    const engine::Camera& camera_;
    engine::Vector3 position_, forward_;
    float near_;
    float focal_; ///< screen pixels per unit of height at depth 1
};
