/*
 * Works out where a graphic appears, how opaque it is and whether a point hits it. The layout box
 * comes from the computed frame, GetDrawRect applies the view animations to it, and Raycast tests
 * that drawn box, so hits follow what is on screen.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIView.h"
#include "engine/ui/detail/UIFrame.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

Rect Graphic::GetWorldRect() const {
    return detail::ComputeFrame(gameObject()).worldRect();
}

Rect Graphic::GetDrawRect() const {
    Rect r = GetWorldRect();
    // Innermost view first: an outer view moves and scales what the inner ones already placed.
    for (const GameObject* o = gameObject(); o; o = o->parent())
        for (UIView* v : o->GetComponents<UIView>()) {
            if (!v->enabled()) continue;
            Rect viewRect = detail::ComputeFrame(o).worldRect();
            Vector2 c = viewRect.center();
            float s = v->scale();
            Vector2 off = v->offset();
            // Scales about the view's centre, then shifts. With centre 100, scale 0.5 and offset
            // 10, a box at x 60 and 80 wide moves to x 90 and becomes 40 wide.
            r = Rect(c.x + (r.x - c.x) * s + off.x, c.y + (r.y - c.y) * s + off.y, r.width * s, r.height * s);
        }
    return r;
}

float Graphic::inheritedAlpha() const {
    float a = CanvasGroup::Effective(gameObject()).alpha;
    // View alphas multiply on top of the group result.
    for (const GameObject* o = gameObject(); o; o = o->parent())
        for (UIView* v : o->GetComponents<UIView>())
            if (v->enabled()) a *= v->alpha();
    return a;
}

Color Graphic::drawColor() const {
    Color c = color;
    c.a *= inheritedAlpha();
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!GetDrawRect().Contains(screenPoint)) return false;
    return RectMask2D::ClipRectFor(gameObject()).Contains(screenPoint);
}

} // namespace engine
