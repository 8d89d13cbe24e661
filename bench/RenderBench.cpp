// A representative door frame drawn by the software renderer: a gradient night sky and wall, a lit door,
// a queue of twelve clients built from a few dozen shapes each (soft ground shadows, gradient bodies,
// faces, hair curves), a rope, a glow, and 30 text strings of the UI. Goal: 8 ms at 1080 x 1920.
#include "engine/render/Tessellator.h"
#include "engine/render/backend/OffscreenCanvas.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

void DrawClient(Painter& p, float x, float y, float scale, int i) {
    Painter::Scope s(p);
    p.Translate({x, y});
    p.Scale(scale);
    p.FillSoftEllipse({0, 0}, {110, 26}, 30, Color(0, 0, 0, 0.5f));
    Color cloth = Color::Hex(0x2050a0 + static_cast<uint32_t>(i) * 0x101010);
    GradientStop body[] = {{0, cloth}, {1, Color::Lerp(cloth, Color::black(), 0.6f)}};
    std::vector<Vector2> torso = Tessellator::CubicBezier({-90, -10}, {-110, -200}, {-70, -330}, {0, -340});
    auto right = Tessellator::CubicBezier({0, -340}, {70, -330}, {110, -200}, {90, -10});
    torso.insert(torso.end(), right.begin() + 1, right.end());
    p.FillPolygonLinearGradient(torso, {0, -340}, {0, 0}, body);
    p.FillRoundedRect({-60, -120, 50, 110}, 14, Color::Hex(0x202020));
    p.FillRoundedRect({10, -120, 50, 110}, 14, Color::Hex(0x202020));
    p.FillRoundedRect({-70, -20, 60, 22}, 10, Color::white());
    p.FillRoundedRect({10, -20, 60, 22}, 10, Color::white());
    Color skin = Color::Hex(0xe0b090);
    p.FillRect({-18, -380, 36, 50}, skin);
    p.FillCircle({0, -430}, 70, skin);
    p.FillEllipse({-25, -440}, {9, 12}, Color::white());
    p.FillEllipse({25, -440}, {9, 12}, Color::white());
    p.FillCircle({-25, -438}, 5, Color::Hex(0x3070c0));
    p.FillCircle({25, -438}, 5, Color::Hex(0x3070c0));
    p.DrawArc({0, -420}, 28, 30, 150, 5, Color::Hex(0x803030));
    std::vector<Vector2> hair = Tessellator::QuadraticBezier({-75, -440}, {0, -560}, {75, -440});
    hair.push_back({60, -470});
    hair.push_back({-60, -470});
    p.FillPolygon(hair, Color::Hex(0x302010));
    Vector2 brows[2][2] = {{{-38, -462}, {-14, -466}}, {{14, -466}, {38, -462}}};
    for (auto& b : brows) p.DrawLine(b[0], b[1], 5, Color::Hex(0x302010));
    p.FillEllipse({0, -415}, {8, 10}, Color::Hex(0xd09070));
}

void DrawFrame(Painter& p) {
    p.BeginFrame();
    p.Clear(Color::black());
    p.FillVerticalGradient({0, 0, 1080, 900}, Color::Hex(0x0a0820), Color::Hex(0x302050));
    GradientStop wall[] = {
        {0, Color::Hex(0x402028)}, {0.5f, Color::Hex(0x603038)}, {1, Color::Hex(0x301018)}};
    p.FillLinearGradient({0, 900, 1080, 1020}, {0, 900}, {1080, 900}, wall);
    for (int i = 0; i < 40; ++i)
        p.FillCircle({static_cast<float>(i * 27 % 1080), static_cast<float>(i * 53 % 800)}, 2,
                     Color::white());
    GradientStop glow[] = {{0, Color(1, 0.3f, 0.8f, 0.6f)}, {1, Color(1, 0.3f, 0.8f, 0)}};
    p.FillRadialGradient({540, 700}, {500, 350}, glow);
    p.FillSoftShadow({330, 520, 420, 820}, 30, 60, Color(0, 0, 0, 0.7f));
    p.FillRoundedRect({340, 500, 400, 800}, 30, Color::Hex(0x6b3b1f));
    for (int k = 0; k < 4; ++k)
        p.StrokeRoundedRect({370, 540.f + k * 190, 340, 160}, 12, 4, Color::Hex(0x4a2810));
    p.StrokeRoundedRect({340, 500, 400, 800}, 30, 8, Color::Hex(0xd4a017));
    p.FillCircle({700, 900}, 20, Color::Hex(0xd4a017));
    for (int i = 0; i < 12; ++i) {
        float depth = static_cast<float>(i) / 12.f;
        DrawClient(p, 540 + std::sin(static_cast<float>(i)) * 200 * depth, 1750 - depth * 500,
                   1.1f - depth * 0.7f, i);
    }
    Vector2 rope[] = {{60, 1600}, {250, 1680}, {420, 1600}, {600, 1690}, {800, 1600}, {1020, 1680}};
    p.DrawPolyline(rope, 16, Color(0.8f, 0.1f, 0.2f, 0.95f));
    p.FillRoundedRect({20, 20, 1040, 140}, 24, Color(0, 0, 0, 0.5f));
    TextStyle t;
    t.size = 40;
    for (int i = 0; i < 30; ++i) {
        t.color = i % 3 ? Color::white() : Color::Hex(0xffd700);
        t.bold = i % 4 == 0;
        t.size = 28.f + static_cast<float>(i % 5) * 6;
        p.DrawText("Rule " + std::to_string(i) + ": no sneakers",
                   Vector2{40.f + (i % 2) * 520, 180.f + i * 24}, t);
    }
    p.EndFrame();
}

void BM_SoftwareFrame(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto canvas = OffscreenCanvas::Create(w, h);
    DrawFrame(canvas->painter()); // fonts, caches
    for (auto _ : state) {
        DrawFrame(canvas->painter());
        benchmark::DoNotOptimize(canvas->ReadPixels().data());
    }
    state.counters["drawCalls"] = static_cast<double>(canvas->painter().stats().drawCalls);
    state.counters["triangles"] = static_cast<double>(canvas->painter().stats().triangles);
}
BENCHMARK(BM_SoftwareFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// What a figure cache would cost to show: fourteen figure-sized pictures (the door's queue and dancers
// cover about 0.8 screens at 1080 x 1920), half opaque and half see-through, drawn as images, upright
// (first argument 0) or turned by 1.4 degrees as a swaying client is (14, in tenths of a degree). The
// second argument 1 tints them a shade, which sends them through the textured triangles instead of the
// picture composite, for comparison.
void BM_FigureImagesComposite(benchmark::State& state) {
    auto canvas = OffscreenCanvas::Create(1080, 1920);
    constexpr int kW = 300, kH = 400;
    std::vector<uint8_t> pixels(static_cast<size_t>(kW) * kH * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const bool inside = (i / 4) % kW < kW * 2 / 3;
        pixels[i] = 200;
        pixels[i + 1] = 100;
        pixels[i + 2] = 50;
        pixels[i + 3] = inside ? 255 : 0;
    }
    const ImageView figure{pixels.data(), kW, kH, 1, 1};
    const float degrees = static_cast<float>(state.range(0)) / 10.f;
    const Color tint = state.range(1) ? Color{0.99f, 0.99f, 0.99f, 1} : Color::white();
    for (auto _ : state) {
        Painter& p = canvas->painter();
        p.BeginFrame();
        p.Clear(Color::black());
        for (int k = 0; k < 14; ++k) {
            Painter::Scope s(p);
            p.Translate(
                {100.f + static_cast<float>(k % 7) * 130.f, 400.f + static_cast<float>(k / 7) * 700.f});
            p.Rotate(degrees);
            p.DrawImage(figure, {-kW / 2.f, -kH / 2.f, kW, kH}, tint);
        }
        p.EndFrame();
        benchmark::DoNotOptimize(canvas->ReadPixels().data());
    }
}
BENCHMARK(BM_FigureImagesComposite)
    ->Args({0, 0})
    ->Args({14, 0})
    ->Args({0, 1})
    ->Args({14, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
