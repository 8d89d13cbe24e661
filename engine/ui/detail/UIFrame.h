#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
namespace detail {

/// Where a UI object's box is: `local` is the box relative to its pivot before scale, `origin` the pivot
/// on screen and `scale` the product of the scales above and including it.
struct UIFrame {
    Vector2 origin{};
    Vector2 scale{1, 1};
    Rect local{};

    Vector2 ToScreen(Vector2 localPoint) const {
        return {origin.x + localPoint.x * scale.x, origin.y + localPoint.y * scale.y};
    }
    Rect worldRect() const;
};

/// The layout frame of any object, by the rules documented on `RectTransform`.
UIFrame ComputeFrame(const GameObject* object);

} // namespace detail
} // namespace engine
