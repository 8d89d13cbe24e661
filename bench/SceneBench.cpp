// The real door with the longest queue (level 59; level 60 is an x-ray night inside the club, where the
// dance floor, its lights and the dancers move all the time): one frame's update, and one frame drawn by
// the software renderer at the phone's full resolution.
#include "engine/locale/Localization.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/NullPainter.h"
#include "engine/render/backend/OffscreenCanvas.h"
#include "engine/render/backend/SdlRenderTargetPainters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/time/Time.h"
#include "scenes/FrameDrawing.h"
#include "scenes/MainSceneBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int kLongestQueueLevel = 59, kXRayNight = 60;

struct Door {
    engine::Scene scene;
    explicit Door(int level = kLongestQueueLevel) {
        engine::Time::Reset();
        engine::Random::InitState(1);
        engine::PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefsBackend>());
        engine::Localization::Start(std::string(VR_DATA_DIR) + "/locale", "en");
        MainSceneOptions options;
        options.dataDir = VR_DATA_DIR;
        BuildMainScene(scene, options);
        StartLevelShift(scene, level);
        // Let the queue settle into its walk-up before measuring.
        for (int i = 0; i < 120; ++i) scene.Step(1.f / 60.f);
    }
};
} // namespace

// The rules read and closed, the queue walked up and waiting: what a player deciding on the first client
// sees. Returns the retained picture the window would draw it into, of the benchmark's first two arguments.
static std::unique_ptr<engine::OffscreenCanvas> WaitingAtTheDoor(Door& door, const benchmark::State& state) {
    if (engine::GameObject* close = door.scene.Find("MainCanvas/RulesWindow/BtnClose"))
        close->GetComponent<engine::Button>()->Click();
    for (int i = 0; i < 480; ++i) door.scene.Step(1.f / 60.f);
    auto canvas =
        engine::OffscreenCanvas::Create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    canvas->painter().SetRetained(true);
    return canvas;
}

static void BM_ShiftFrameUpdate16Clients(benchmark::State& state) {
    Door door;
    for (auto _ : state) {
        engine::Time::BeginFrame(1.f / 60.f);
        door.scene.Update();
        door.scene.EndFrame();
    }
}
BENCHMARK(BM_ShiftFrameUpdate16Clients)->Unit(benchmark::kMicrosecond);

// Every frame painted whole: the cost of a frame that changed everywhere (a fresh picture, a screenshot).
static void BM_ShiftFrameRenderSoftware(benchmark::State& state) {
    Door door;
    auto canvas =
        engine::OffscreenCanvas::Create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::SdlRenderTargetPainters targets;
    for (auto _ : state) {
        canvas->painter().BeginFrame();
        DrawFrame(door.scene, canvas->painter(), &targets);
        canvas->painter().EndFrame();
    }
}
BENCHMARK(BM_ShiftFrameRenderSoftware)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// The window's way: the door moves on a frame between two paintings, and the retained picture repaints
// only the tiles whose drawing changed (the queue's idle sway, the twinkling stars). A third argument of
// 60 measures the x-ray night instead.
static void BM_ShiftFrameRenderRetained(benchmark::State& state) {
    Door door(state.range(2) > 0 ? static_cast<int>(state.range(2)) : kLongestQueueLevel);
    auto canvas = WaitingAtTheDoor(door, state);
    engine::SdlRenderTargetPainters targets;
    double repainted = 0, replayed = 0, tiles = 0, backdropTiles = 0, triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Time::BeginFrame(1.f / 60.f);
        door.scene.Update();
        door.scene.EndFrame();
        state.ResumeTiming();
        canvas->painter().BeginFrame();
        canvas->painter().Clear(engine::Color::black());
        DrawFrame(door.scene, canvas->painter(), &targets);
        canvas->painter().EndFrame();
        for (const auto& a : canvas->painter().damage()) repainted += a.pixels();
        replayed += static_cast<double>(canvas->painter().stats().replayed);
        triangles += static_cast<double>(canvas->painter().stats().triangles);
        tiles += static_cast<double>(canvas->painter().repaintStats().tiles);
        backdropTiles += static_cast<double>(canvas->painter().repaintStats().backdropTiles);
    }
    state.counters["replayed"] = replayed / static_cast<double>(state.iterations());
    state.counters["triangles"] = triangles / static_cast<double>(state.iterations());
    state.counters["kept"] = static_cast<double>(canvas->painter().keptDrawings());
    state.counters["keptMiB"] = static_cast<double>(canvas->painter().keptBytes()) / (1 << 20);
    state.counters["repainted%"] =
        100.0 * repainted / static_cast<double>(state.iterations()) /
        (static_cast<double>(state.range(0)) * static_cast<double>(state.range(1)));
    state.counters["backdrop%"] = tiles > 0 ? 100.0 * backdropTiles / tiles : 0;
    state.counters["threads"] = canvas->painter().threads();
}
BENCHMARK(BM_ShiftFrameRenderRetained)
    ->Args({1080, 1920, kLongestQueueLevel})
    ->Args({540, 960, kLongestQueueLevel})
    ->Args({1080, 1920, kXRayNight})
    ->Unit(benchmark::kMillisecond);

// A window's frame: the door steps on and is drawn into the retained picture, the update timed with the
// drawing. A third argument of 1 paints each frame while the next is stepped and collected, as the
// window does (the picture shown one frame late); 0 paints it before going on.
static void BM_ShiftFrameWindowLoop(benchmark::State& state) {
    Door door;
    auto canvas = WaitingAtTheDoor(door, state);
    canvas->painter().SetPipelined(state.range(2) != 0);
    engine::SdlRenderTargetPainters targets;
    for (auto _ : state) {
        engine::Time::BeginFrame(1.f / 60.f);
        door.scene.Update();
        door.scene.EndFrame();
        canvas->painter().BeginFrame();
        canvas->painter().Clear(engine::Color::black());
        DrawFrame(door.scene, canvas->painter(), &targets);
        canvas->painter().EndFrame();
    }
    canvas->painter().FinishPicture();
}
BENCHMARK(BM_ShiftFrameWindowLoop)
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond);

// A frame of the door waiting without its painting: stepped, then drawn into a painter that paints
// nothing. What is left is the main thread finding what to update and draw, and the drawing code's own
// work, without the rasterizer's noise.
static void BM_ShiftFrameCollect(benchmark::State& state) {
    Door door;
    if (engine::GameObject* close = door.scene.Find("MainCanvas/RulesWindow/BtnClose"))
        close->GetComponent<engine::Button>()->Click();
    for (int i = 0; i < 480; ++i) door.scene.Step(1.f / 60.f);
    engine::NullPainter painter;
    for (auto _ : state) {
        engine::Time::BeginFrame(1.f / 60.f);
        door.scene.Update();
        door.scene.EndFrame();
        painter.BeginFrame();
        DrawFrame(door.scene, painter, nullptr);
        painter.EndFrame();
    }
}
BENCHMARK(BM_ShiftFrameCollect)->Unit(benchmark::kMicrosecond);
