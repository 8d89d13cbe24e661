// Layers: drawing that only turns between frames, painted once into a picture of its own and shown turned
// (the door's queue, swaying on its feet), against the same drawing turned and drawn as it comes.
#include "engine/render/RecordingPainter.h"
#include "engine/render/SoftwarePainter.h"
#include "tests/engine/render/SmallFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace engine;

namespace {
constexpr int kSize = 256;
const Color kGround(0.2f, 0.3f, 0.25f, 1);

// One frame of the figure at `at`, turned by `degrees`, through a layer under `key` (0: drawn turned
// without one). Tells whether the layer was shown from its picture.
std::vector<uint8_t> Frame(SoftwarePainter& p, uint64_t key, float degrees, Vector2 at = {128, 180},
                           bool* shown = nullptr) {
    p.BeginFrame();
    p.Clear(kGround);
    {
        Painter::Scope scope(p);
        p.Translate(at);
        p.Scale(1.5f);
        if (key == 0) {
            p.Rotate(degrees);
            DrawSmallFigure(p);
        } else {
            Painter::Layer layer(p, key, degrees);
            if (shown) *shown = layer.shown();
            if (!layer.shown()) DrawSmallFigure(p);
        }
        EXPECT_EQ(p.transform().Apply({0, 0}).x, at.x) << "the layer gives the transform back";
    }
    p.EndFrame();
    return p.pixels();
}

struct Difference {
    int largest = 0;
    double mean = 0; ///< over every channel of the picture
};
Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Difference d;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int off = std::abs(a[i] - b[i]);
        d.largest = std::max(d.largest, off);
        d.mean += off;
    }
    d.mean /= static_cast<double>(std::max<size_t>(1, a.size()));
    return d;
}
} // namespace

TEST(PainterLayer, IsPaintedTheSecondFrameRunningAndThenShownTurnedAsIfDrawnTurned) {
    SoftwarePainter layered(kSize, kSize, {kSize, kSize}), direct(kSize, kSize, {kSize, kSize});
    bool shown = true;
    // The first frame its key is drawn, the drawing comes as it is; the second, it goes into the picture.
    EXPECT_EQ(Frame(layered, 7, 0, {128, 180}, &shown), Frame(direct, 0, 0));
    EXPECT_FALSE(shown);
    EXPECT_EQ(layered.layers(), 0u);
    const Difference painted = Compare(Frame(layered, 7, 0, {128, 180}, &shown), Frame(direct, 0, 0));
    EXPECT_FALSE(shown);
    EXPECT_EQ(layered.layers(), 1u);
    EXPECT_LE(painted.largest, 2) << "upright, the picture is the drawing but for rounding";
    for (float degrees : {0.f, 1.5f, -4.f, 12.f}) {
        const Difference turned =
            Compare(Frame(layered, 7, degrees, {128, 180}, &shown), Frame(direct, 0, degrees));
        EXPECT_TRUE(shown) << degrees;
        // Resampled, edges come out a shade softer; nothing moves.
        EXPECT_LT(turned.mean, 0.5) << degrees;
        EXPECT_LE(turned.largest, degrees == 0 ? 2 : 96) << degrees;
    }
    EXPECT_GT(layered.layerBytes(), 0u);
}

TEST(PainterLayer, ANewKeyOrAMoveIsDrawnAgain) {
    SoftwarePainter p(kSize, kSize, {kSize, kSize});
    bool shown = false;
    Frame(p, 7, 2);
    Frame(p, 7, 2);
    Frame(p, 7, -2, {128, 180}, &shown);
    EXPECT_TRUE(shown);
    Frame(p, 8, -2, {128, 180}, &shown); // another look: drawn as it comes
    EXPECT_FALSE(shown);
    Frame(p, 7, -2, {120, 180}, &shown); // the old look, somewhere else
    EXPECT_FALSE(shown);
    Frame(p, 7, -2, {120, 180}, &shown);
    Frame(p, 7, 3, {120, 180}, &shown);
    EXPECT_TRUE(shown);
}

TEST(PainterLayer, WhatTheTurnBringsIntoViewWasNotClippedOff) {
    // Standing at the picture's left edge, half of it outside: turned to the right, its head comes in.
    SoftwarePainter layered(kSize, kSize, {kSize, kSize}), direct(kSize, kSize, {kSize, kSize});
    const Vector2 edge{6, 200};
    for (int i = 0; i < 2; ++i) Frame(layered, 7, 0, edge);
    bool shown = false;
    const Difference d = Compare(Frame(layered, 7, 20, edge, &shown), Frame(direct, 0, 20, edge));
    EXPECT_TRUE(shown);
    EXPECT_LT(d.mean, 0.5);
}

TEST(PainterLayer, UnusedPicturesAreLetGo) {
    SoftwarePainter p(kSize, kSize, {kSize, kSize});
    for (int i = 0; i < 3; ++i) Frame(p, 7, 1);
    ASSERT_EQ(p.layers(), 1u);
    for (int i = 0; i < 80; ++i) Frame(p, 0, 1);
    EXPECT_EQ(p.layers(), 0u);
    EXPECT_EQ(p.layerBytes(), 0u);
}

TEST(PainterLayer, PaintersThatRecordDrawItTurned) {
    RecordingPainter layered, turned;
    for (int i = 0; i < 3; ++i) {
        layered.ClearCalls();
        Painter::Layer layer(layered, 7, 25);
        EXPECT_FALSE(layer.shown());
        DrawSmallFigure(layered);
    }
    turned.Rotate(25);
    DrawSmallFigure(turned);
    ASSERT_EQ(layered.calls().size(), turned.calls().size());
    for (size_t i = 0; i < turned.calls().size(); ++i) {
        EXPECT_EQ(layered.calls()[i].kind, turned.calls()[i].kind);
        EXPECT_EQ(layered.calls()[i].bounds, turned.calls()[i].bounds);
    }
}
