// The cost of the frame loop itself: an empty headless frame (clock, scene update, end of frame, save
// store hand-over with nothing to save).
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

static void BM_EmptyHeadlessFrame(benchmark::State& state) {
    engine::Time::Reset();
    engine::Scene scene;
    for (auto _ : state) {
        engine::Time::BeginFrame(1.f / 60.f);
        scene.Update();
        scene.EndFrame();
        engine::PlayerPrefs::EndFrame();
    }
}
BENCHMARK(BM_EmptyHeadlessFrame);
