#pragma once

#include "engine/render/backend/OffscreenCanvas.h"
#include "engine/render/backend/SdlRenderTargetPainters.h"
#include "engine/scene/Scene.h"
#include "scenes/FrameDrawing.h"

#include <benchmark/benchmark.h>

/// The timed loop of a screen's frame benchmark: each iteration steps `scene` by one 60 Hz frame and paints
/// it whole into a canvas of the benchmark's two arguments (width, height), as a window run would.
inline void PaintSteppedFrames(benchmark::State& state, engine::Scene& scene) {
    auto canvas =
        engine::OffscreenCanvas::Create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::SdlRenderTargetPainters targets;
    for (auto _ : state) {
        scene.Step(1.f / 60.f);
        canvas->painter().BeginFrame();
        DrawFrame(scene, canvas->painter(), &targets);
        canvas->painter().EndFrame();
    }
}
