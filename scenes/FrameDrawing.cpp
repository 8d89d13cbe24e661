/*
 * Paints a scene in a fixed order, background, world, UI and then fades, so that each stage covers
 * the ones before it.
 */
#include "scenes/FrameDrawing.h"

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRenderer.h"
#include "game/door/CameraController.h"

void DrawFrame(const engine::Scene& scene, engine::Painter& screen, engine::RenderTargetPainters* targets,
               float overlayStep) {
    // The night sky shows wherever no backdrop is drawn.
    screen.Clear(engine::Color::Hex(0x0b0a1a));
    engine::SceneRenderer::DrawScene(scene, screen, targets);
    engine::UIRenderer::DrawCanvases(scene, screen);
    // Every controller found draws its own fade, and each is given the same step.
    for (CameraController* c : scene.FindObjectsOfType<CameraController>()) c->DrawFade(screen, overlayStep);
}
