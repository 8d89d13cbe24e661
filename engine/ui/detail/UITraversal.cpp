#include "engine/ui/detail/UITraversal.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRaycaster.h"

#include <algorithm>

namespace engine::detail {

namespace {

struct Context {
    Canvas* canvas = nullptr;
    UIRaycaster* raycaster = nullptr;
    int sortingOrder = 0;
    bool worldSpace = false;
};

void Visit(GameObject* o, Context ctx, std::vector<DrawEntry>& out) {
    if (!o->activeSelf()) return;
    if (auto* c = o->GetComponent<Canvas>()) {
        if (!c->enabled()) return; // a disabled canvas draws nothing below it
        if (!ctx.canvas) {
            ctx.sortingOrder = c->sortingOrder;
            ctx.worldSpace = c->worldSpace;
        } else if (c->overrideSorting) {
            ctx.sortingOrder = c->sortingOrder;
        }
        ctx.canvas = c;
        // The raycaster switch is read later; a disabled one still governs its canvas (input off).
        if (auto* r = o->GetComponent<UIRaycaster>()) ctx.raycaster = r;
    }
    if (ctx.canvas)
        for (Graphic* g : o->GetComponents<Graphic>())
            if (g->enabled()) out.push_back({g, ctx.canvas, ctx.raycaster, ctx.sortingOrder, ctx.worldSpace});
    for (Transform* child : o->transform()->children()) Visit(child->gameObject(), ctx, out);
}

} // namespace

std::vector<DrawEntry> CollectDrawEntries(const Scene& scene) {
    std::vector<DrawEntry> out;
    for (GameObject* root : scene.roots()) Visit(root, {}, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawEntry& a, const DrawEntry& b) { return a.sortingOrder < b.sortingOrder; });
    return out;
}

} // namespace engine::detail
