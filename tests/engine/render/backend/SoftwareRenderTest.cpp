/*
 * Draws through the software painter without a window and checks single pixels of the result. The
 * fixture hands out a canvas with a frame begun and cleared to black, so a test can draw at once
 * and find black where nothing was painted. Drawing uses reference coordinates of 1080 x 1920
 * while PixelAt uses canvas pixels, so on a 540 x 960 canvas the positions halve. Other tests
 * follow pixels through render targets and PNG files and count how often text is rasterised.
 */
#include "engine/render/backend/OffscreenCanvas.h"

#include "engine/platform/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/backend/PngFile.h"
#include "engine/render/backend/SdlRenderTargetPainters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares alpha as well as colour. The default of 0.02 is about five steps of an 8-bit channel,
// enough for rounding in blending.
bool Near(Color a, Color b, float tol = 0.02f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

::testing::AssertionResult PixelIs(OffscreenCanvas& c, int x, int y, Color want, float tol = 0.02f) {
    Color got = c.PixelAt(x, y);
    if (Near(got, want, tol)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << got.r << ", " << got.g
                                         << ", " << got.b << ", " << got.a << ")";
}

struct SoftwareRender : ::testing::Test {
    std::unique_ptr<OffscreenCanvas> Canvas(int w = 1080, int h = 1920) {
        auto c = OffscreenCanvas::Create(w, h);
        EXPECT_NE(c, nullptr);
        c->painter().BeginFrame();
        c->painter().Clear(Color::black());
        return c;
    }
    // Creates the shared directory but not the file. Files in it may be left from an earlier run.
    std::filesystem::path Temp(const std::string& name) {
        auto dir = std::filesystem::path(::testing::TempDir()) / "vr-render-test";
        std::filesystem::create_directories(dir);
        return dir / name;
    }
};

} // namespace

TEST_F(SoftwareRender, AFilledRectCoversExactlyItsPixels) {
    auto c = Canvas();
    // The numbers are x, y, width and height, so the columns are 100 to 399 and the rows 200 to
    // 599. The checks sit on both sides of these limits.
    c->painter().FillRect({100, 200, 300, 400}, kRed);
    EXPECT_TRUE(PixelIs(*c, 250, 400, kRed));
    EXPECT_TRUE(PixelIs(*c, 100, 200, kRed)) << "an edge on a pixel boundary stays sharp";
    EXPECT_TRUE(PixelIs(*c, 399, 599, kRed));
    EXPECT_TRUE(PixelIs(*c, 99, 400, Color::black()));
    EXPECT_TRUE(PixelIs(*c, 400, 400, Color::black()));
    EXPECT_TRUE(PixelIs(*c, 250, 600, Color::black()));
}

TEST_F(SoftwareRender, AHalfSizeCanvasShowsTheReferenceScreenAtHalfScale) {
    auto c = Canvas(540, 960);
    c->painter().FillRect({100, 200, 300, 400}, kRed);
    // At half scale the rectangle takes columns 50 to 199 and starts at row 100. Columns 45 and
    // 205 lie just outside.
    EXPECT_TRUE(PixelIs(*c, 125, 200, kRed));
    EXPECT_TRUE(PixelIs(*c, 45, 200, Color::black()));
    EXPECT_TRUE(PixelIs(*c, 205, 200, Color::black()));
}

TEST_F(SoftwareRender, ClipsAlphaGradientsAndConcaveShapesShowUpWhereTheyShould) {
    auto c = Canvas();
    Painter& p = c->painter();
    p.PushClip({0, 0, 150, 1920});
    p.FillRect({100, 0, 300, 100}, kRed);
    // Without this the clip would also cut off the shapes drawn further right below.
    p.PopClip();
    EXPECT_TRUE(PixelIs(*c, 120, 50, kRed));
    EXPECT_TRUE(PixelIs(*c, 200, 50, Color::black()));

    p.PushAlpha(0.5f);
    p.FillRect({500, 0, 100, 100}, Color::white());
    p.PopAlpha();
    // Half of white over black gives 0.5 per colour channel, while the canvas itself stays opaque.
    EXPECT_TRUE(PixelIs(*c, 550, 50, Color(0.5f, 0.5f, 0.5f, 1), 0.03f));

    p.FillVerticalGradient({0, 1000, 100, 800}, Color::white(), Color::black());
    // Ten rows into a gradient of 800 the value is 1 - 10 / 800, about 0.99. Row 1790 mirrors it
    // near black, and row 1400 is the middle.
    EXPECT_GT(c->PixelAt(50, 1010).r, 0.95f);
    EXPECT_LT(c->PixelAt(50, 1790).r, 0.05f);
    EXPECT_NEAR(c->PixelAt(50, 1400).r, 0.5f, 0.03f);

    // An L: the notch stays empty.
    Vector2 ell[] = {{600, 1000}, {1000, 1000}, {1000, 1100}, {700, 1100}, {700, 1500}, {600, 1500}};
    p.FillPolygon(ell, kBlue);
    EXPECT_TRUE(PixelIs(*c, 650, 1400, kBlue));
    EXPECT_TRUE(PixelIs(*c, 900, 1050, kBlue));
    // This point is inside the bounding box of the L but outside its outline, so filling the box
    // or a convex hull through the notch would be caught.
    EXPECT_TRUE(PixelIs(*c, 900, 1300, Color::black()));
}

TEST_F(SoftwareRender, ACameraPictureGoesThroughARenderTargetIntoTheFrame) {
    RenderTarget photo(64, 64);
    SdlRenderTargetPainters targets;
    Painter* tp = targets.Begin(photo, kBlue);
    ASSERT_NE(tp, nullptr);
    EXPECT_EQ(tp->size(), Vector2(64, 64)) << "a target draws in its own pixels";
    tp->FillRect({0, 0, 32, 64}, kRed);
    // The pixels and the version are read after End, which closes the drawing begun above.
    targets.End(photo);
    EXPECT_EQ(photo.version, 1u);
    auto at = [&](int x, int y) { return &photo.pixels[(static_cast<size_t>(y) * 64 + x) * 4]; };
    EXPECT_EQ(at(10, 10)[0], 255);
    EXPECT_EQ(at(50, 10)[2], 255);

    auto c = Canvas();
    // Drawn at twice its size, the picture changes colour at x 64. The checks at 20 and 100 stay
    // clear of that edge, where scaling may mix the two.
    c->painter().DrawImage(photo, {0, 0, 128, 128});
    EXPECT_TRUE(PixelIs(*c, 20, 60, kRed));
    EXPECT_TRUE(PixelIs(*c, 100, 60, kBlue));
}

TEST_F(SoftwareRender, APngIsWrittenWholeAndReadsBackAsTheSamePicture) {
    auto c = Canvas(540, 960);
    c->painter().FillRect({0, 0, 540, 960}, kRed);
    auto path = Temp("shot.png");
    // Removes a picture from an earlier run, so the bytes read below can only come from this save.
    std::filesystem::remove(path);
    ASSERT_TRUE(c->SavePng(path.string()));

    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 24u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    // PNG stores numbers with the high byte first. The signature takes 8 bytes and the header
    // chunk's length and type another 8, which puts the width at 16 and the height at 20.
    auto be32 = [&](size_t at) {
        return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    };
    EXPECT_EQ(be32(16), 540);
    EXPECT_EQ(be32(20), 960);

    auto img = PngFile::Read(path.string());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 540);
    EXPECT_EQ(img->height, 960);
    // PNG is lossless, so the whole picture has to match byte for byte, without a tolerance.
    EXPECT_EQ(img->rgba, c->ReadPixels());
}

TEST_F(SoftwareRender, AnUnwritablePngPathFailsWithALogLineAndLeavesNoFile) {
    std::vector<std::string> errors;
    // The sink keeps a reference to errors, so the old one must be put back before this test
    // returns. Lines below error level aren't counted.
    auto old = Log::SetSink([&](Log::Level l, std::string_view s) {
        if (l == Log::Level::Error) errors.emplace_back(s);
    });
    auto c = Canvas(8, 8);
    // Temp creates only its own directory. The two levels added here don't exist, and the save
    // must not create them.
    auto path = Temp("missing-dir") / "nested" / "shot.png";
    EXPECT_FALSE(c->SavePng(path.string()));
    EXPECT_FALSE(PngFile::Write(Temp("empty.png").string(), 0, 0, {}));
    EXPECT_FALSE(PngFile::Read(Temp("not-there.png").string()));
    Log::SetSink(old);
    // One line for each of the three failures: the save into a missing directory, the picture of
    // size 0 x 0 and the read of a missing file.
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
    EXPECT_FALSE(std::filesystem::exists(Temp("empty.png")));
}

TEST_F(SoftwareRender, TextIsMeasuredByTheFontDrawnAndRasterisedOnce) {
    auto c = Canvas(540, 960);
    SoftwarePainter& p = c->painter();
    if (!p.hasFont()) GTEST_SKIP() << "no font found through fontconfig";
    // Glyph widths depend on the font installed, so only relations are checked. The nine
    // characters must exceed twice the four because the space has a width too.
    float w1 = p.MeasureText("A", 48).x, w4 = p.MeasureText("AAAA", 48).x,
          w9 = p.MeasureText("AAAA AAAA", 48).x;
    EXPECT_GT(w1, 10);
    EXPECT_GT(w4, w1 * 3);
    EXPECT_GT(w9, w4 * 2);
    EXPECT_GT(p.MeasureText("AAAA", 48, true).x, w4) << "bold is wider";

    TextStyle s;
    s.size = 96;
    // Two white frames and a red one: the second tests reuse for the same text, the third shows
    // that the colour isn't part of what is cached.
    for (int frame = 0; frame < 3; ++frame) {
        p.BeginFrame();
        p.Clear(Color::black());
        s.color = frame == 2 ? kRed : Color::white();
        p.DrawText("VIP", Vector2{100, 100}, s);
        p.EndFrame();
    }
    EXPECT_EQ(p.cacheStats().rasterised, 1u) << "steady frames and colour changes reuse the texture";
    // Something red was drawn inside the text's box (at half scale).
    Vector2 size = p.MeasureText("VIP", 96);
    int lit = 0;
    for (int y = 50; y < static_cast<int>(50 + size.y / 2); y += 2)
        for (int x = 50; x < static_cast<int>(50 + size.x / 2); x += 2) lit += c->PixelAt(x, y).r > 0.5f;
    // Every second pixel in both directions is sampled, and a low count is enough because the
    // shape of the letters depends on the font.
    EXPECT_GT(lit, 20);
    EXPECT_TRUE(PixelIs(*c, 30, 30, Color::black()));
}
