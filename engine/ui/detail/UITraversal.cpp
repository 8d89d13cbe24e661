#include "engine/ui/detail/UITraversal.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRaycaster.h"

#include <algorithm>
#include <cstdint>

namespace engine::detail {

namespace {

struct Context {
    Canvas* canvas = nullptr;
    UIRaycaster* raycaster = nullptr;
    int sortingOrder = 0;
    bool worldSpace = false;
};

/// A canvas's fields as they were when the draw order was worked out. They are plain fields, so no
/// structure change tells of them: they are compared instead.
struct CanvasFields {
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool worldSpace = false;

    static CanvasFields Of(const Canvas& c) { return {&c, c.sortingOrder, c.overrideSorting, c.worldSpace}; }
    bool operator==(const CanvasFields&) const = default;
};

/// The draw order of a scene, kept with it for as long as its structure and its canvases' fields stay.
struct DrawOrderCache {
    std::uint64_t version = 0;
    std::vector<DrawEntry> entries;
    std::vector<CanvasFields> canvases;
};

void Visit(GameObject* o, Context ctx, std::vector<DrawEntry>& out, std::vector<CanvasFields>& canvases) {
    if (!o->activeSelf()) return;
    if (auto* c = o->GetComponent<Canvas>()) {
        if (!c->enabled()) return; // a disabled canvas draws nothing below it
        canvases.push_back(CanvasFields::Of(*c));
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
    for (Transform* child : o->transform()->children()) Visit(child->gameObject(), ctx, out, canvases);
}

bool FieldsUnchanged(const std::vector<CanvasFields>& canvases) {
    for (const CanvasFields& f : canvases)
        if (!(CanvasFields::Of(*f.canvas) == f)) return false;
    return true;
}

} // namespace

const std::vector<DrawEntry>& DrawEntries(const Scene& scene) {
    auto& cache = scene.WalkCache<DrawOrderCache>();
    if (cache.version == scene.structureVersion() && FieldsUnchanged(cache.canvases)) return cache.entries;
    cache.entries.clear();
    cache.canvases.clear();
    for (GameObject* root : scene.roots()) Visit(root, {}, cache.entries, cache.canvases);
    std::stable_sort(cache.entries.begin(), cache.entries.end(),
                     [](const DrawEntry& a, const DrawEntry& b) { return a.sortingOrder < b.sortingOrder; });
    cache.version = scene.structureVersion();
    return cache.entries;
}

std::vector<DrawEntry> CollectDrawEntries(const Scene& scene) {
    return DrawEntries(scene);
}

} // namespace engine::detail
