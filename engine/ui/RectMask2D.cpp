/*
 * Intersects the boxes of the enabled masks on the way up from an object.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/detail/UIFrame.h"

#include <limits>

namespace engine {

Rect RectMask2D::ClipRectFor(const GameObject* object, bool* clipped) {
    // A quarter of the float maximum keeps the doubled width and height finite.
    constexpr float big = std::numeric_limits<float>::max() / 4;
    Rect clip(-big, -big, 2 * big, 2 * big);
    bool any = false;
    for (const GameObject* o = object; o; o = o->parent()) {
        auto* m = o->GetComponent<RectMask2D>();
        if (!m || !m->enabled()) continue;
        Rect r = detail::ComputeFrame(o).worldRect();
        // The first mask replaces the huge starting box.
        clip = any ? Rect::Intersect(clip, r) : r;
        any = true;
    }
    if (clipped) *clipped = any;
    return clip;
}

} // namespace engine
