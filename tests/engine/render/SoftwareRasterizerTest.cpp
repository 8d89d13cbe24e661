#include "engine/render/SoftwareRasterizer.h"

#include "engine/render/SoftwarePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <thread>
#include <vector>

using namespace engine;

namespace {
struct Picture {
    int w, h;
    std::vector<uint8_t> px;
    SoftwareRasterizer r;
    Picture(int w_, int h_, uint8_t fill = 0) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, fill) {
        r.SetSurface({px.data(), w, h, w * 4});
    }
    const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};
PaintVertex V(float x, float y, uint8_t a = 255) {
    return {x, y, 255, 255, 255, a, 0, 0};
}
} // namespace

TEST(SoftwareRasterizer, APixelIsCoveredWhenItsCentreIsAndSharedEdgesDrawOnce) {
    Picture p(32, 16);
    p.r.Clear(0, 0, 0, 255);
    // A translucent quad from two triangles, on fractional coordinates: every pixel inside blends once.
    PaintVertex q[4] = {V(4.4f, 2.6f, 128), V(20.5f, 2.6f, 128), V(20.5f, 12.5f, 128), V(4.4f, 12.5f, 128)};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    p.r.Draw(q, idx);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            bool inside = x + 0.5f >= 4.4f && x + 0.5f < 20.5f && y + 0.5f >= 2.6f && y + 0.5f < 12.5f;
            ASSERT_EQ(p.at(x, y)[0], inside ? 128 : 0) << x << "," << y;
        }
}

TEST(SoftwareRasterizer, ClipAndTransparencyAreRespected) {
    Picture p(8, 8); // fully transparent
    p.r.SetClip(0, 0, 4, 8);
    PaintVertex q[4] = {{0, 0, 255, 0, 0, 128, 0, 0},
                        {8, 0, 255, 0, 0, 128, 0, 0},
                        {8, 8, 255, 0, 0, 128, 0, 0},
                        {0, 8, 255, 0, 0, 128, 0, 0}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    p.r.Draw(q, idx);
    EXPECT_EQ(p.at(2, 2)[0], 255) << "half-covered red over nothing stays pure red";
    EXPECT_EQ(p.at(2, 2)[3], 128);
    EXPECT_EQ(p.at(6, 2)[3], 0) << "outside the clip";
}

TEST(SoftwareRasterizer, AFeatheredEdgeFadesOverOnePixel) {
    SoftwarePainter p(200, 100, {200, 100});
    p.Clear(Color::black());
    p.FillCircle({100, 50}, 40, Color::white());
    EXPECT_EQ(p.PixelAt(100, 50), Color::white());
    EXPECT_EQ(p.PixelAt(100, 5), Color::black());
    // Along the rim some pixels are partly covered: neither black nor white.
    int partial = 0;
    for (int x = 0; x < 200; ++x) {
        float v = p.PixelAt(x, 50).r;
        partial += v > 0.05f && v < 0.95f;
    }
    EXPECT_GE(partial, 2);
    EXPECT_LE(partial, 4);
}

TEST(SoftwarePainter, BandsOnSeveralThreadsDrawExactlyWhatOneThreadDraws) {
    auto draw = [](SoftwarePainter& p) {
        p.BeginFrame();
        p.Clear(Color::black());
        GradientStop glow[] = {{0, Color(1, 0.3f, 0.8f, 0.7f)}, {1, Color(1, 0.3f, 0.8f, 0)}};
        p.FillRadialGradient({540, 960}, {500, 700}, glow);
        p.FillSoftShadow({200, 300, 600, 1300}, 40, 80, Color(0, 0, 0, 0.6f));
        Painter::Scope s(p);
        p.Translate({540, 960});
        p.Rotate(17);
        p.FillRoundedRect({-300, -600, 600, 1200}, 60, Color(0.4f, 0.2f, 0.1f, 0.9f));
        Vector2 zig[] = {{-400, -500}, {300, -100}, {-300, 300}, {400, 700}};
        p.DrawPolyline(zig, 25, Color(0.9f, 0.1f, 0.2f, 0.8f));
        p.EndFrame();
    };
    SoftwarePainter banded(1080, 1920), single(1080, 1920);
    single.SetMaxBands(1);
    EXPECT_EQ(single.bands(), 1);
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(banded.bands(), 1);
    }
    draw(banded);
    draw(single);
    EXPECT_EQ(banded.pixels(), single.pixels()) << banded.bands() << " bands";
}

TEST(SoftwarePainter, LongFramesFilledWhileStillDrawnComeOutAsInOneGo) {
    // Thousands of overlapping see-through shapes, some invisible, with a look at a pixel half way: the
    // threads start on the early drawing while the rest is still coming, and the order must hold.
    auto draw = [](SoftwarePainter& p, Color& halfway) {
        p.BeginFrame();
        p.Clear(Color(0.05f, 0.04f, 0.1f, 1));
        for (int i = 0; i < 3000; ++i) {
            if (i == 1500) halfway = p.PixelAt(540, 960);
            float x = static_cast<float>((i * 37) % 1080), y = static_cast<float>((i * 91) % 1920);
            float alpha = i % 7 == 0 ? 0.f : 0.15f + static_cast<float>(i % 5) * 0.15f;
            p.FillCircle(
                {x, y}, 30.f + static_cast<float>(i % 11) * 12.f,
                Color(static_cast<float>(i % 3) / 2.f, 0.5f, static_cast<float>(i % 4) / 3.f, alpha));
            if (i % 50 == 0) p.FillRect({0, y, 1080, 40}, Color(1, 1, 1, 0.2f));
        }
        p.EndFrame();
    };
    SoftwarePainter banded(1080, 1920), single(1080, 1920);
    single.SetMaxBands(1);
    Color bandedHalf, singleHalf;
    draw(banded, bandedHalf);
    draw(single, singleHalf);
    EXPECT_EQ(bandedHalf, singleHalf);
    EXPECT_EQ(banded.pixels(), single.pixels()) << banded.bands() << " bands";
    // And again on the same painters: nothing of the last frame is left over.
    draw(banded, bandedHalf);
    EXPECT_EQ(banded.pixels(), single.pixels());
}

TEST(SoftwareRasterizer, APictureDrawnTileByTileIsTheSameToTheBitAsOneDrawnWhole) {
    // Shaded, see-through and textured triangles at odd angles, with spans that tiles of odd sizes cut
    // anywhere: each pixel must come out as it does when its row is drawn whole.
    const int w = 301, h = 203;
    std::vector<uint8_t> texture(16 * 16 * 4);
    for (size_t i = 0; i < texture.size(); ++i) texture[i] = static_cast<uint8_t>(i * 37 % 251);
    SoftwareRasterizer::Texture tex{texture.data(), 16, 16, 4};
    PaintVertex shaded[3] = {{3.3f, 5.1f, 255, 0, 0, 255, 0, 0},
                             {290.7f, 40.2f, 0, 255, 0, 90, 1, 0},
                             {120.4f, 199.9f, 0, 0, 255, 200, 0, 1}};
    PaintVertex quad[4] = {{40.5f, 60.2f, 255, 255, 255, 255, 0, 0},
                           {250.1f, 20.7f, 255, 255, 255, 230, 1, 0},
                           {280.9f, 180.3f, 255, 255, 255, 255, 1, 1},
                           {60.2f, 190.8f, 255, 255, 255, 180, 0, 1}};
    const int tri[3] = {0, 1, 2}, two[6] = {0, 1, 2, 0, 2, 3};
    auto draw = [&](SoftwareRasterizer& r) {
        r.Clear(20, 30, 40, 255);
        r.Draw(shaded, tri);
        r.Draw(quad, two, &tex);
        r.SetClip(50, 0, 260, 150); // a command's own clip, inside the tile's
        r.Draw(shaded, tri);
    };
    Picture whole(w, h);
    draw(whole.r);
    Picture tiled(w, h);
    for (int y = 0; y < h; y += 13)
        for (int x = 0; x < w; x += 37) {
            tiled.r.SetBand(y, y + 13);
            tiled.r.SetColumns(x, x + 37);
            draw(tiled.r);
        }
    EXPECT_EQ(whole.px, tiled.px);
}

TEST(SoftwareRasterizer, TrianglesPassedByRunOutsideTheClipLeaveThePictureAsWithoutRuns) {
    // Many small triangles in rows, neighbours in drawing order as a street's lines are, with one whose
    // corner is not a number and one with an index out of range in the runs; a tile at a time, runs that miss
    // the tile are passed by and the others drawn, which must come out as drawing them all does.
    const int w = 96, h = 64;
    std::vector<PaintVertex> v;
    std::vector<int> idx;
    for (int i = 0; i < 150; ++i) {
        const float x = static_cast<float>(i % 16) * 6 + 0.3f, y = static_cast<float>(i / 16) * 6.5f + 0.6f;
        const uint8_t c = static_cast<uint8_t>(i * 41);
        const int at = static_cast<int>(v.size());
        v.push_back({x, y, c, 255, 0, 200, 0, 0});
        v.push_back({x + 5.5f, y + 1.2f, 0, c, 255, 255, 0, 0});
        v.push_back({x + 1.7f, y + 4.9f, 255, 0, c, 120, 0, 0});
        idx.insert(idx.end(), {at, at + 1, at + 2});
    }
    v[40 * 3 + 1].x = std::numeric_limits<float>::quiet_NaN();
    idx[100 * 3 + 2] = static_cast<int>(v.size()) + 5;
    std::vector<TriangleRun> runs;
    BoundTriangleRuns(v, idx, runs);
    ASSERT_EQ(runs.size(), TriangleRunCount(idx.size()));
    EXPECT_LT(runs[40 / kTrianglesPerRun].x0, -1e30f) << "the run with a corner that is not a number";
    Picture plain(w, h), bounded(w, h);
    for (int y = 0; y < h; y += 16)
        for (int x = 0; x < w; x += 16)
            for (Picture* p : {&plain, &bounded}) {
                p->r.SetBand(y, y + 16);
                p->r.SetColumns(x, x + 16);
                p->r.Clear(20, 30, 40, 255);
                p->r.Draw(v, idx, nullptr,
                          p == &bounded ? std::span<const TriangleRun>(runs)
                                        : std::span<const TriangleRun>());
            }
    EXPECT_EQ(plain.px, bounded.px);
}

namespace {
// A small picture with opaque, half-covered and clear texels, straight alpha and its premultiplied form.
struct TestImage {
    static constexpr int w = 24, h = 20;
    std::vector<uint8_t> straight, premultiplied;
    TestImage() : straight(w * h * 4), premultiplied(w * h * 4) {
        for (int i = 0; i < w * h; ++i) {
            int x = i % w, y = i / w;
            uint8_t a = x < 4 ? 0 : (y % 5 == 0 ? 128 : 255);
            uint8_t c[4] = {static_cast<uint8_t>(10 * x), static_cast<uint8_t>(12 * y), 200, a};
            for (int k = 0; k < 4; ++k) {
                straight[i * 4 + k] = c[k];
                premultiplied[i * 4 + k] = k == 3 ? a : static_cast<uint8_t>((c[k] * a + 127) / 255);
            }
        }
    }
    SoftwareRasterizer::Picture picture() const { return {premultiplied.data(), w, h}; }
};
} // namespace

TEST(SoftwareRasterizer, APictureAtItsOwnScaleIsCopiedOntoWholePixels) {
    const TestImage img;
    struct Case {
        float tx, ty;
        int ox, oy;
        uint8_t alpha, background; // background 0: a see-through surface
    } cases[] = {{5, 3, 5, 3, 255, 40},
                 {5.4f, 2.6f, 5, 3, 255, 40},
                 {-3, -2, -3, -2, 255, 40},
                 {6, 4, 6, 4, 128, 40},
                 {6, 4, 6, 4, 255, 0}};
    for (const Case& c : cases) {
        Picture p(40, 30);
        p.r.Clear(c.background, c.background, c.background, c.background ? 255 : 0);
        p.r.Composite(img.picture(), Affine2::Translation({c.tx, c.ty}), c.alpha);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                int ix = x - c.ox, iy = y - c.oy;
                bool inside = ix >= 0 && iy >= 0 && ix < TestImage::w && iy < TestImage::h;
                const uint8_t* s = inside ? &img.straight[(iy * TestImage::w + ix) * 4] : nullptr;
                int a = s ? (s[3] * c.alpha + 127) / 255 : 0;
                for (int k = 0; k < 4; ++k) {
                    int want;
                    if (!c.background) // over clear: the source itself, straight
                        want = a == 0 ? 0 : (k == 3 ? a : s[k]);
                    else
                        want = k == 3 ? 255
                                      : (s ? s[k] * a + c.background * (255 - a) : c.background * 255) / 255;
                    ASSERT_NEAR(p.at(x, y)[k], want, 2)
                        << "case " << c.tx << "," << c.ty << " alpha " << +c.alpha << " at " << x << "," << y
                        << " channel " << k;
                }
            }
    }
}

TEST(SoftwareRasterizer, ATurnedPictureLooksAsTheTexturedQuadDoesAndIsTheSameInAnyBand) {
    const TestImage img;
    const Affine2 m = Affine2::Translation({30, 25}) * Affine2::Rotation(7) * Affine2::Scaling(1.3f, 1.1f) *
                      Affine2::Translation({-TestImage::w / 2.f, -TestImage::h / 2.f});
    Picture whole(64, 50, 0), quad(64, 50, 0), banded(64, 50, 0);
    for (Picture* p : {&whole, &quad, &banded}) p->r.Clear(30, 60, 90, 255);
    whole.r.Composite(img.picture(), m);
    // The same picture through the bilinear triangle path, for the look.
    Vector2 c[4] = {m.Apply({0, 0}), m.Apply({TestImage::w, 0}), m.Apply({TestImage::w, TestImage::h}),
                    m.Apply({0, TestImage::h})};
    PaintVertex q[4] = {{c[0].x, c[0].y, 255, 255, 255, 255, 0, 0},
                        {c[1].x, c[1].y, 255, 255, 255, 255, 1, 0},
                        {c[2].x, c[2].y, 255, 255, 255, 255, 1, 1},
                        {c[3].x, c[3].y, 255, 255, 255, 255, 0, 1}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SoftwareRasterizer::Texture t{img.straight.data(), TestImage::w, TestImage::h, 4};
    quad.r.Draw(q, idx, &t);
    // In bands and column strips, as the painter's threads and repaints draw it.
    for (int band = 0; band < 50; band += 7)
        for (int col = 0; col < 64; col += 20) {
            banded.r.SetBand(band, band + 7);
            banded.r.SetColumns(col, col + 20);
            banded.r.Composite(img.picture(), m);
        }
    ASSERT_EQ(banded.px, whole.px) << "a pixel comes out the same whatever band and columns draw it";
    int far = 0, changed = 0;
    for (size_t i = 0; i < whole.px.size(); ++i) {
        int diff = std::abs(whole.px[i] - quad.px[i]);
        changed += diff > 0;
        // The two differ by rounding, and much only where half-covered texels meet clear ones: the quad
        // mixes their straight colours, the composite weighs colours by their alpha.
        far += diff > 40;
    }
    EXPECT_GT(changed, 0);
    EXPECT_LT(far, static_cast<int>(whole.px.size()) / 50) << "only rim pixels may differ much";
    EXPECT_EQ(whole.at(30, 25)[3], 255);
    EXPECT_EQ(whole.at(1, 1)[0], 30) << "outside the picture nothing is touched";
}

TEST(SoftwareRasterizer, APictureNarrowedToItsRowsSpansCompositesTheSameToTheBit) {
    // A figure's picture: clear all round, a clear gap between two legs, a clear row across the middle,
    // and texels on the very border on one side, so both the narrowing and the edge samples are tried.
    constexpr int w = 40, h = 56;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool head = y >= 4 && y < 16 && x >= 14 && x < 26;
            const bool body = y >= 18 && y < 34 && x >= 8 && x < 40 && y != 25;
            const bool legs = y >= 34 && y < 56 && ((x >= 10 && x < 17) || (x >= 23 && x < 30));
            if (!head && !body && !legs) continue;
            const uint8_t a = (x + y) % 7 == 0 ? 128 : 255;
            uint8_t* t = &px[(static_cast<size_t>(y) * w + x) * 4];
            t[0] = static_cast<uint8_t>(5 * x * a / 255);
            t[1] = static_cast<uint8_t>(4 * y * a / 255);
            t[2] = static_cast<uint8_t>(90 * a / 255);
            t[3] = a;
        }
    std::vector<uint16_t> spans(2 * h);
    SoftwareRasterizer::RowSpans(px.data(), w, h, spans.data());
    EXPECT_EQ(spans[0], 0);
    EXPECT_EQ(spans[1], 0) << "a clear row spans nothing";
    EXPECT_EQ(spans[2 * 20], 8);
    EXPECT_EQ(spans[2 * 20 + 1], 40);

    const SoftwareRasterizer::Picture plain{px.data(), w, h}, narrowed{px.data(), w, h, spans.data()};
    const Vector2 feet{-20, -56}; // the turns go about the feet
    const struct {
        const char* name;
        Affine2 m;
        uint8_t alpha;
    } cases[] = {
        {"as is", Affine2::Translation({12, 9}), 255},
        {"as is, cut by the edge", Affine2::Translation({-15, 30}), 200},
        {"swayed", Affine2::Translation({40, 70}) * Affine2::Rotation(3.5f) * Affine2::Translation(feet),
         255},
        {"swayed back", Affine2::Translation({40, 70}) * Affine2::Rotation(-4) * Affine2::Translation(feet),
         160},
        {"steep", Affine2::Translation({45, 50}) * Affine2::Rotation(50) * Affine2::Translation(feet), 255},
        {"on its side", Affine2::Translation({40, 40}) * Affine2::Rotation(90) * Affine2::Translation(feet),
         255},
        {"scaled and turned",
         Affine2::Translation({30, 75}) * Affine2::Rotation(-2) * Affine2::Scaling(1.6f, 1.3f) *
             Affine2::Translation(feet),
         255},
    };
    for (const auto& c : cases)
        for (bool seeThrough : {false, true}) {
            Picture a(90, 90), b(90, 90);
            for (Picture* p : {&a, &b}) p->r.Clear(40, 20, 60, seeThrough ? 90 : 255);
            a.r.Composite(plain, c.m, c.alpha);
            // In bands and columns, as the painter's threads and repaints draw it.
            for (int band = 0; band < 90; band += 13)
                for (int col = 0; col < 90; col += 31) {
                    b.r.SetBand(band, band + 13);
                    b.r.SetColumns(col, col + 31);
                    b.r.Composite(narrowed, c.m, c.alpha);
                }
            EXPECT_EQ(a.px, b.px) << c.name << (seeThrough ? ", over a see-through picture" : "");
            EXPECT_NE(std::count(a.px.begin(), a.px.end(), uint8_t{40}), static_cast<long>(a.px.size() / 4))
                << c.name << ": something was drawn";
        }
}

TEST(SoftwarePainter, AWholeImageAtItsOwnScaleShowsItsPixelsUnresampled) {
    const TestImage img;
    SoftwarePainter p(60, 40, {60, 40});
    p.SetMaxBands(1);
    p.Clear(Color::black());
    const ImageView view{img.straight.data(), TestImage::w, TestImage::h, 0, 0};
    p.DrawImage(view, {10.3f, 7.8f, TestImage::w, TestImage::h});
    for (int y = 0; y < TestImage::h; ++y)
        for (int x = 4; x < TestImage::w; ++x) {
            const uint8_t* s = &img.straight[(y * TestImage::w + x) * 4];
            if (s[3] != 255) continue;
            Color got = p.PixelAt(10 + x, 8 + y);
            ASSERT_EQ(got, (Color{s[0] / 255.f, s[1] / 255.f, s[2] / 255.f, 1})) << x << "," << y;
        }
}
