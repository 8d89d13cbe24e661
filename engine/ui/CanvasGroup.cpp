/*
 * Folds the enabled groups from an object up towards the root into one effect, multiplying alphas
 * and ANDing the switches.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

CanvasGroup::Effect CanvasGroup::Effective(const GameObject* object) {
    Effect e;
    for (const GameObject* o = object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            e.alpha *= std::clamp(g->alpha, 0.f, 1.f);
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            // Other groups on this object still count; only the climb to the parent ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return e;
}

} // namespace engine
