#include "scenes/FrameDrawing.h"

#include "engine/math/Color.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneRenderer.h"

void DrawFrame(const engine::Scene& scene, engine::Painter& screen, engine::RenderTargetPainters* targets) {
    // The night sky shows wherever no backdrop is drawn.
    screen.Clear(engine::Color::Hex(0x0b0a1a));
    engine::SceneRenderer::DrawScene(scene, screen, targets);
}
