/*
 * Picks the active cameras and renderers of a scene, orders both, and has each renderer paint
 * itself. DrawScene collects the cameras once, lets those with a target finish their pictures,
 * then draws the others to the screen; DrawTargets does the first half alone. Both rely on
 * DrawCamera, which takes its order from VisibleRenderers.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTargetPainters.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

std::vector<Renderer*> SceneRenderer::VisibleRenderers(const Scene& scene, const Camera& camera) {
    struct Entry {
        Renderer* r;
        float z;
    };
    std::vector<Entry> entries;
    for (Renderer* r : scene.FindObjectsOfType<Renderer>()) {
        if (!r->isActiveAndEnabled() || !r->IsVisibleFrom(camera)) continue;
        // The depth is stored with the entry so that the sort need not project positions at each
        // comparison.
        entries.push_back({r, camera.WorldToScreenPoint(r->transform()->position()).z});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Orders 0, -1, 0 with depths 2, 5, 9 draw as -1, then the 0 at depth 9, then the 0 at
        // depth 2, so nearer ones paint over farther ones.
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        return a.z > b.z;
    });
    std::vector<Renderer*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.r);
    return out;
}

void SceneRenderer::DrawCamera(const Scene& scene, const Camera& camera, Painter& painter) {
    bool backdrop = true;
    for (Renderer* r : VisibleRenderers(scene, camera)) {
        // The list is sorted by order, so no negative renderer can follow the first one at 0 or
        // above.
        if (backdrop && r->sortingOrder >= 0) {
            painter.EndBackdrop();
            backdrop = false;
        }
        Painter::Scope scope(painter);
        painter.PushTag(r->gameObject()->name);
        r->Draw(painter, camera);
    }
    // With no renderer at 0 or above, or none at all, the loop never ended the backdrop; this
    // keeps it to one EndBackdrop per camera.
    if (backdrop) painter.EndBackdrop();
}

namespace {
std::vector<Camera*> ActiveCameras(const Scene& scene) {
    std::vector<Camera*> cams;
    for (Camera* c : scene.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) cams.push_back(c);
    // Cameras of equal depth keep the order in which the scene search returned them.
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cams;
}

void DrawTargetCameras(const Scene& scene, const std::vector<Camera*>& cams, RenderTargetPainters& targets) {
    for (Camera* c : cams) {
        if (!c->targetTexture) continue;
        // On null no picture was started, so End is skipped along with the drawing.
        if (Painter* p = targets.Begin(*c->targetTexture, c->backgroundColor)) {
            SceneRenderer::DrawCamera(scene, *c, *p);
            targets.End(*c->targetTexture);
        }
    }
}
} // namespace

void SceneRenderer::DrawTargets(const Scene& scene, RenderTargetPainters& targets) {
    DrawTargetCameras(scene, ActiveCameras(scene), targets);
}

void SceneRenderer::DrawScene(const Scene& scene, Painter& screen, RenderTargetPainters* targets) {
    std::vector<Camera*> cams = ActiveCameras(scene);
    if (targets) DrawTargetCameras(scene, cams, *targets);
    for (Camera* c : cams)
        if (!c->targetTexture) DrawCamera(scene, *c, screen);
}

} // namespace engine
