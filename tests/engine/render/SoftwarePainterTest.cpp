#include "engine/render/SoftwarePainter.h"

#include "engine/render/RenderTarget.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <string_view>

#include <vector>

using namespace engine;

namespace {
// A frame with a still backdrop, a still bar at the top and a ball at `ballY`, see-through where it
// overlaps the backdrop's gradient.
void DrawFrame(SoftwarePainter& p, float ballY, bool lookHalfWay = false) {
    p.BeginFrame();
    p.Clear(Color::black());
    p.FillVerticalGradient({0, 0, 1080, 1920}, Color::Hex(0x201040), Color::Hex(0x602030));
    p.FillRoundedRect({40, 40, 1000, 160}, 30, Color(0.1f, 0.1f, 0.1f, 0.8f));
    if (lookHalfWay) (void)p.PixelAt(10, 10);
    p.Rotate(3);
    p.FillCircle({540, ballY}, 90, Color(1, 0.8f, 0.2f, 0.7f));
    p.FillSoftEllipse({540, ballY + 120}, {100, 20}, 20, Color(0, 0, 0, 0.5f));
    p.EndFrame();
}

std::vector<uint8_t> Fresh(float ballY) {
    SoftwarePainter p(1080, 1920);
    DrawFrame(p, ballY);
    return p.pixels();
}

int Pixels(const std::vector<SoftwarePainter::Area>& areas) {
    int n = 0;
    for (const auto& a : areas) n += a.pixels();
    return n;
}
} // namespace

TEST(SoftwarePainter, ThePictureShownWhileTheNextFrameIsCollectedIsTheFrameBefore) {
    // A window on two cores shows the frame before while it collects the next, which is painted on
    // another thread once handed over: showing must not paint the next frame there and then.
    SoftwarePainter p(96, 96, {96, 96});
    p.SetRetained(true);
    p.SetPipelined(true);
    auto collect = [&p](Color c) {
        p.BeginFrame();
        p.Clear(Color::black());
        p.FillRect({10, 10, 40, 40}, c);
    };
    auto at = [](const std::vector<uint8_t>& px, int channel) { return px[(20 * 96 + 20) * 4 + channel]; };
    collect(Color(1, 0, 0, 1));
    p.EndFrame();
    collect(Color(0, 0, 1, 1));
    const std::vector<uint8_t>& shown = p.finishedPixels();
    EXPECT_EQ(at(shown, 0), 255) << "the frame before, whole";
    EXPECT_EQ(at(shown, 2), 0) << "nothing of the frame being collected";
    p.EndFrame();
    EXPECT_EQ(at(p.pixels(), 2), 255);
}

TEST(SoftwarePainter, ARetainedPictureRepaintsOnlyTheTilesThatChangedAndEqualsAFreshOne) {
    // Painted in place, or painted on while the next frame is collected (a window's way).
    for (int run = 0; run < 4; ++run) {
        const int bands = run % 2;
        const bool pipelined = run >= 2;
        SoftwarePainter p(1080, 1920);
        p.SetMaxBands(bands);
        p.SetRetained(true);
        p.SetPipelined(pipelined);
        struct Frame {
            const char* what;
            float ballY;
            bool lookHalfWay;
            int minPixels, maxPixels; ///< how much the frame may repaint
        };
        const int whole = 1080 * 1920;
        const Frame frames[] = {
            {"the first frame is painted whole", 1000, false, whole, whole},
            {"the same frame again repaints nothing", 1000, false, 0, 0},
            // The ball and its shadow are about 200 x 330 pixels: at least the ball's square is repainted,
            // at most a few times the two, with the tiles they touch.
            {"a ball moved repaints where it left and reached", 1030, false, 180 * 180, 4 * 200 * 330},
            {"a frame looked at half way is right", 1060, true, 1, whole},
            {"and the one after it is painted whole", 1060, false, whole, whole},
            {"still again", 1060, false, 0, 0},
        };
        for (const Frame& f : frames) {
            DrawFrame(p, f.ballY, f.lookHalfWay);
            int pixels = Pixels(p.damage());
            EXPECT_GE(pixels, f.minPixels) << f.what << ", run " << run;
            EXPECT_LE(pixels, f.maxPixels) << f.what << ", run " << run;
            if (pipelined && f.ballY == 1030) {
                // The next frame is collected while this one is painted, and looking finishes both.
                DrawFrame(p, 1030);
                EXPECT_TRUE(p.damage().empty()) << "the same frame again, painted ahead";
            }
            ASSERT_EQ(p.pixels(), Fresh(f.ballY)) << f.what << ", run " << run;
        }
    }
}

TEST(SoftwarePainter, ABackdropIsDrawnAgainOnlyWhereItChanged) {
    // A sky with a star (the backdrop) behind a ball; either may move.
    auto draw = [](SoftwarePainter& p, float starX, float ballY, bool mark) {
        p.BeginFrame();
        p.Clear(Color::black());
        p.FillVerticalGradient({0, 0, 1080, 1920}, Color::Hex(0x201040), Color::Hex(0x602030));
        p.FillCircle({starX, 300}, 12, Color(1, 1, 0.9f, 0.8f));
        if (mark) p.EndBackdrop();
        p.Rotate(3);
        p.FillCircle({540, ballY}, 90, Color(1, 0.8f, 0.2f, 0.7f));
        p.EndFrame();
    };
    auto fresh = [&](float starX, float ballY) {
        SoftwarePainter p(1080, 1920);
        draw(p, starX, ballY, false);
        return p.pixels();
    };
    for (int bands : {0, 1}) {
        SoftwarePainter p(1080, 1920);
        p.SetMaxBands(bands);
        p.SetRetained(true);
        constexpr size_t whole = (1080 + SoftwarePainter::kTileWidth - 1) / SoftwarePainter::kTileWidth *
                                 ((1920 + SoftwarePainter::kTileHeight - 1) / SoftwarePainter::kTileHeight);
        struct Frame {
            const char* what;
            float starX, ballY;
            bool mark;
            size_t minBackdrop, maxBackdrop; ///< tiles repainted with their backdrop drawn again
        };
        const Frame frames[] = {
            {"the first frame draws every backdrop tile", 200, 1000, true, whole, whole},
            {"the ball moved: its tiles are repainted over the kept backdrop", 200, 1040, true, 0, 0},
            {"the star moved: only its tiles draw the backdrop again", 260, 1040, true, 1, 12},
            {"a frame without a mark is all in front", 260, 1080, false, 0, 0},
            {"and the backdrop kept before still serves", 260, 1120, true, 0, 0},
        };
        for (const Frame& f : frames) {
            draw(p, f.starX, f.ballY, f.mark);
            EXPECT_GE(p.repaintStats().backdropTiles, f.minBackdrop) << f.what << ", bands " << bands;
            EXPECT_LE(p.repaintStats().backdropTiles, f.maxBackdrop) << f.what << ", bands " << bands;
            EXPECT_GT(p.repaintStats().tiles, 0u) << f.what;
            ASSERT_EQ(p.pixels(), fresh(f.starX, f.ballY)) << f.what << ", bands " << bands;
        }
    }
}

TEST(SoftwarePainter, APictureCopiedUnchangedDoesNotBumpTheTargetsVersion) {
    SoftwarePainter p(64, 64, {64, 64});
    RenderTarget target(64, 64);
    auto draw = [&](Color c) {
        p.BeginFrame();
        p.Clear(c);
        p.EndFrame();
        p.CopyTo(target);
    };
    draw(Color::black());
    EXPECT_EQ(target.version, 1u) << "the first picture is news even when it is all zeros";
    draw(Color::black());
    EXPECT_EQ(target.version, 1u);
    draw(Color::white());
    EXPECT_EQ(target.version, 2u);
}

TEST(SoftwarePainter, StartsNoMoreThreadsThanTheCoresItMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int first = -1;
    for (int c = 0; c < CPU_SETSIZE && first < 0; ++c)
        if (CPU_ISSET(c, &all)) first = c;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    SoftwarePainter pinned(1080, 1920);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(pinned.threads(), 1) << "one core: everything on the calling thread";
    SoftwarePainter free(1080, 1920);
    EXPECT_LE(free.threads(), CPU_COUNT(&all));
}

TEST(SoftwarePainter, ChangesInNeighbouringTilesRepaintedTogetherComeOutAsAFreshPicture) {
    // Lit windows on the backdrop and small cards in front, in a checkerboard of tiles (64 x 16): changed
    // tiles sit side by side, one under the other and corner to corner, some with their backdrop changed
    // and some not. Whatever pieces they are repainted in, the picture is the one painted afresh.
    auto draw = [](SoftwarePainter& p, int frame) {
        p.BeginFrame();
        p.Clear(Color::black());
        p.FillVerticalGradient({0, 0, 512, 256}, Color::Hex(0x101830), Color::Hex(0x403050));
        for (int ty = 0; ty < 16; ++ty)
            for (int tx = (ty % 2); tx < 8; tx += 2) {
                const bool lit = (tx + ty + frame) % 3 != 0;
                p.FillRect({tx * 64.f + 4, ty * 16.f + 2, 56, 12}, Color(1, 0.9f, 0.5f, lit ? 0.9f : 0.3f));
            }
        for (int i = 0; i < 24; ++i) {
            const float x = 60.f + static_cast<float>((i * 149) % 400),
                        y = 5.f + static_cast<float>((i * 71) % 230);
            p.FillRect({x, y, 1, 1}, Color(1, 1, 1, 0.5f)); // a speck or two that never change
        }
        p.EndBackdrop();
        for (int ty = 0; ty < 16; ++ty)
            for (int tx = 1 - (ty % 2); tx < 8; tx += 2) {
                const float shift = (tx + 2 * ty + frame) % 4 == 0 ? 2.f : 0.f;
                p.FillRect({tx * 64.f + 6 + shift, ty * 16.f + 3, 50, 10}, Color(0.9f, 0.3f, 0.2f, 0.7f));
            }
        p.EndFrame();
    };
    for (const bool pipelined : {false, true}) {
        SoftwarePainter retained(512, 256, {512, 256});
        retained.SetRetained(true);
        retained.SetPipelined(pipelined);
        retained.SetMaxBands(4);
        for (int frame = 0; frame < 8; ++frame) {
            draw(retained, frame);
            retained.FinishPicture();
            SoftwarePainter whole(512, 256, {512, 256});
            draw(whole, frame);
            ASSERT_EQ(retained.pixels(), whole.pixels())
                << "frame " << frame << (pipelined ? ", pipelined" : "");
        }
    }
}

TEST(SoftwarePainter, ASmallChangeRepaintsOnlyAroundItAndReorderedDrawingItsTilesWhole) {
    // A twinkling star on the backdrop, and two overlapping cards in front, either of them on top.
    auto draw = [](SoftwarePainter& p, float starAlpha, bool swapped) {
        p.BeginFrame();
        p.Clear(Color::black());
        p.FillVerticalGradient({0, 0, 1080, 1920}, Color::Hex(0x101830), Color::Hex(0x403050));
        p.FillCircle({300, 200}, 3, Color(1, 1, 0.9f, starAlpha));
        p.FillCircle({700, 260}, 2, Color(1, 1, 0.9f, 0.8f));
        p.EndBackdrop();
        const Box a{480, 900, 200, 120}, b{560, 950, 200, 120};
        const Color red(0.9f, 0.2f, 0.2f, 0.8f), blue(0.2f, 0.3f, 0.9f, 0.8f);
        // The same two drawings either way: only their order tells which is in front.
        if (swapped) {
            p.FillRoundedRect(b, 12, blue);
            p.FillRoundedRect(a, 12, red);
        } else {
            p.FillRoundedRect(a, 12, red);
            p.FillRoundedRect(b, 12, blue);
        }
        // A light on the cards that twinkles with the star, in the tiles where they overlap.
        p.FillCircle({568, 985}, 3, Color(1, 1, 1, starAlpha));
        p.EndFrame();
    };
    for (const bool pipelined : {false, true}) {
        SoftwarePainter retained(1080, 1920);
        retained.SetRetained(true);
        retained.SetPipelined(pipelined);
        struct Step {
            const char* what;
            float star;
            bool swapped;
            int maxPixels;
        } steps[] = {{"the first frame", 0.5f, false, 1080 * 1920},
                     {"the star brighter: a few pixels around it and the light", 0.9f, false, 2 * 12 * 12},
                     {"the cards swapped: the tiles where they overlap, whole", 0.9f, true, 1080 * 1920},
                     {"both at once", 0.4f, false, 1080 * 1920},
                     {"still", 0.4f, false, 0}};
        for (const Step& s : steps) {
            draw(retained, s.star, s.swapped);
            retained.FinishPicture();
            const int pixels = Pixels(retained.damage());
            EXPECT_LE(pixels, s.maxPixels) << s.what;
            if (s.swapped) {
                EXPECT_GE(pixels, 120 * 70) << "the overlap, " << s.what;
            }
            SoftwarePainter whole(1080, 1920);
            draw(whole, s.star, s.swapped);
            ASSERT_EQ(retained.pixels(), whole.pixels()) << s.what << (pipelined ? ", pipelined" : "");
        }
    }
}

namespace {
// A font of blocks that counts what it is asked: each glyph is a solid cell, a space an empty one.
class CountingFont : public TextRasterizer {
public:
    explicit CountingFont(float advance = 0.6f) : advance_(advance) {}
    bool available() const override { return true; }
    float TextWidth(std::string_view utf8, float size, bool) const override {
        ++measured;
        return static_cast<float>(utf8.size()) * size * advance_;
    }
    LineMetrics FontMetrics(float size, bool) const override { return {0.8f * size, 0.2f * size, size}; }
    GlyphRun Rasterize(std::string_view text, int pixels, bool) const override {
        ++rasterised;
        const int cell = std::max(1, static_cast<int>(static_cast<float>(pixels) * advance_));
        GlyphRun run{cell * static_cast<int>(text.size()), pixels, pixels * 4 / 5, {}};
        run.alpha.assign(static_cast<size_t>(run.width) * run.height, 0);
        for (int y = 0; y < run.height; ++y)
            for (int x = 0; x < run.width; ++x)
                if (text[static_cast<size_t>(x / cell)] != ' ' && x % cell < cell - 1)
                    run.alpha[static_cast<size_t>(y) * run.width + x] = 255;
        return run;
    }
    mutable int measured = 0, rasterised = 0;

private:
    float advance_;
};

std::vector<uint8_t> TextFrame(SoftwarePainter& p, std::string_view upright, std::string_view turned) {
    p.BeginFrame();
    p.Clear(Color::black());
    TextStyle style;
    style.size = 40;
    p.DrawText(upright, Box{20, 20, 600, 60}, style);
    Painter::Scope scope(p);
    p.Translate({200, 400});
    p.Rotate(12);
    p.DrawText(turned, Box{0, 0, 600, 60}, style);
    p.EndFrame();
    return p.pixels();
}
} // namespace

TEST(SoftwarePainter, TextThatStaysIsLaidOutAndRasterisedOnceAndLooksTheSameEachFrame) {
    CountingFont font;
    SoftwarePainter p(800, 800, {800, 800}, &font);
    const std::vector<uint8_t> first = TextFrame(p, "DAY 20", "IDENTITY CARD");
    EXPECT_EQ(font.rasterised, 2);
    const int measured = font.measured;
    EXPECT_GT(measured, 0);
    // The turned run is drawn from the picture made of its coverage the first time.
    EXPECT_EQ(TextFrame(p, "DAY 20", "IDENTITY CARD"), first);
    EXPECT_EQ(font.measured, measured);
    EXPECT_EQ(font.rasterised, 2);
    // A new text is laid out and rasterised; the text that stayed is not.
    TextFrame(p, "DAY 21", "IDENTITY CARD");
    EXPECT_GT(font.measured, measured);
    EXPECT_EQ(font.rasterised, 3);
    SoftwarePainter fresh(800, 800, {800, 800}, &font);
    EXPECT_EQ(TextFrame(p, "DAY 21", "IDENTITY CARD"), TextFrame(fresh, "DAY 21", "IDENTITY CARD"));
    // Another font measures anew.
    CountingFont wider(0.9f);
    p.SetTextRasterizer(&wider);
    TextFrame(p, "DAY 21", "IDENTITY CARD");
    EXPECT_GT(wider.measured, 0);
}
