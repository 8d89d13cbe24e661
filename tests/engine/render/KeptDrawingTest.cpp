// Drawing kept by the painter and handed over again on later frames, moved with the transform, against
// the same drawing done afresh: the door's swaying clients and its still street are drawn this way.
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

// The small figure, kept under `key`. Returns whether it was drawn (false: handed over again).
bool DrawPiece(Painter& p, float degrees, Vector2 at, uint64_t key) {
    Painter::Scope scope(p);
    p.Translate(at);
    p.Scale(1.5f);
    p.Rotate(degrees);
    Painter::Kept kept(p, key);
    if (kept.replayed()) return false;
    DrawSmallFigure(p);
    return true;
}

std::vector<uint8_t> Frame(SoftwarePainter& p, float degrees, Vector2 at, uint64_t key,
                           bool* drawn = nullptr) {
    p.BeginFrame();
    p.Clear(Color(0.2f, 0.3f, 0.25f, 1));
    bool d = DrawPiece(p, degrees, at, key);
    if (drawn) *drawn = d;
    p.EndFrame();
    return p.pixels();
}

int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}
} // namespace

TEST(KeptDrawing, ComesBackTurnedAndMovedAsIfDrawnAfresh) {
    SoftwarePainter kept(kSize, kSize, {kSize, kSize});
    bool drawn = false;
    Frame(kept, 0.f, {128, 170}, 7, &drawn); // seen once: drawn, not kept yet
    EXPECT_TRUE(drawn);
    Frame(kept, 0.5f, {128, 170}, 7, &drawn); // seen again: drawn and kept
    EXPECT_TRUE(drawn);
    EXPECT_EQ(kept.keptDrawings(), 1u);
    struct Case {
        float degrees;
        Vector2 at;
    };
    for (Case c : {Case{0.5f, {128, 170}}, Case{-1.4f, {128, 170}}, Case{1.1f, {131.25f, 168.5f}}}) {
        std::vector<uint8_t> replayed = Frame(kept, c.degrees, c.at, 7, &drawn);
        EXPECT_FALSE(drawn) << c.degrees;
        EXPECT_EQ(kept.stats().replayed, 1u);
        SoftwarePainter fresh(kSize, kSize, {kSize, kSize});
        EXPECT_LE(LargestDifference(replayed, Frame(fresh, c.degrees, c.at, 7)), 2) << c.degrees;
    }
}

TEST(KeptDrawing, IsDrawnAfreshWhereMovingItWouldNotMatch) {
    SoftwarePainter p(kSize, kSize, {kSize, kSize});
    Frame(p, 0, {128, 170}, 9);
    Frame(p, 0, {128, 170}, 9);
    auto drawnUnder = [&](auto&& state) {
        p.BeginFrame();
        Painter::Scope scope(p);
        state();
        bool drawn = DrawPiece(p, 0, {128, 170}, 9);
        p.EndFrame();
        return drawn;
    };
    EXPECT_FALSE(drawnUnder([] {}));
    EXPECT_TRUE(drawnUnder([&] { p.PushAlpha(0.5f); }));
    EXPECT_TRUE(drawnUnder([&] { p.PushClip({0, 0, 200, 200}); }));
    // Scaled: outlines and feathered edges would come out too wide.
    EXPECT_TRUE(drawnUnder([&] { p.Scale(1.1f); }));
    // A key of 0 keeps nothing.
    bool drawn = false;
    for (int i = 0; i < 3; ++i) Frame(p, 0, {128, 170}, 0, &drawn);
    EXPECT_TRUE(drawn);
}

TEST(KeptDrawing, PartlyCulledDrawingComesBackOnlyWhereItWasDrawn) {
    SoftwarePainter p(kSize, kSize, {kSize, kSize});
    // The head sticks out above the picture: culled pieces would be missing once moved down.
    Frame(p, 0, {128, 40}, 5);
    Frame(p, 0, {128, 40}, 5);
    bool drawn = false;
    Frame(p, 0, {128, 40}, 5, &drawn);
    EXPECT_FALSE(drawn);
    Frame(p, 0, {128, 100}, 5, &drawn);
    EXPECT_TRUE(drawn);
}

TEST(KeptDrawing, ImagesAreNeverKeptAndUnusedDrawingIsLetGo) {
    SoftwarePainter p(kSize, kSize, {kSize, kSize});
    std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    auto drawImage = [&] {
        p.BeginFrame();
        Painter::Kept kept(p, 11);
        bool drawn = !kept.replayed();
        if (drawn) p.DrawImage(ImageView{pixels.data(), 16, 16}, {10, 10, 32, 32});
        p.EndFrame();
        return drawn;
    };
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(drawImage()) << i;
    EXPECT_EQ(p.keptDrawings(), 0u);

    Frame(p, 0, {128, 170}, 3);
    Frame(p, 0, {128, 170}, 3);
    EXPECT_EQ(p.keptDrawings(), 1u);
    for (uint64_t i = 0; i <= Painter::kKeptIdleFrames + 30; ++i) {
        p.BeginFrame();
        p.EndFrame();
    }
    EXPECT_EQ(p.keptDrawings(), 0u);
}

TEST(KeptDrawing, PaintersThatRecordDrawCallsKeepNothing) {
    RecordingPainter rec;
    for (int i = 0; i < 3; ++i) {
        rec.BeginFrame();
        EXPECT_TRUE(DrawPiece(rec, 0, {540, 900}, 4)) << i;
        rec.EndFrame();
    }
}

TEST(HalfPlane, CutsAlongItsLineWhenTurned) {
    // The right half of a square, turned 30 degrees: the same pixels as the right half drawn as a box.
    auto draw = [](bool cut) {
        SoftwarePainter p(kSize, kSize, {kSize, kSize});
        p.BeginFrame();
        p.Clear(Color::black());
        p.Translate({128, 128});
        p.Rotate(30);
        if (cut) {
            p.PushHalfPlane({0, 0}, {0, 1}, {1, 0});
            p.FillRect({-60, -60, 120, 120}, Color::white());
            p.PopHalfPlane();
        } else {
            p.FillRect({0, -60, 60, 120}, Color::white());
        }
        p.EndFrame();
        return p.pixels();
    };
    std::vector<uint8_t> cut = draw(true), box = draw(false);
    int differing = 0, lit = 0;
    for (size_t i = 0; i < cut.size(); i += 4) {
        differing += std::abs(cut[i] - box[i]) > 8;
        lit += cut[i] > 128;
    }
    // Only along the cut itself: a hard edge there, a feathered one on the box.
    EXPECT_LT(differing, 200);
    EXPECT_NEAR(lit, 60 * 120, 200);
}

TEST(KeptDrawing, HandedOverAgainItRepaintsNothingOfARetainedPicture) {
    // Drawn, then kept, then handed over: the same pixels each time. The frame it is kept on hands its
    // fills over joined, as every later frame does, so from then on nothing is repainted.
    SoftwarePainter p(kSize, kSize, {kSize, kSize});
    p.SetRetained(true);
    for (int frame = 0; frame < 4; ++frame) {
        Frame(p, 0.5f, {128, 170}, 21);
        if (frame > 1) {
            EXPECT_TRUE(p.damage().empty()) << frame;
        }
    }
    EXPECT_EQ(p.stats().replayed, 1u);
    // A version (a star's brightness) is kept on the frame it first shows: the next repaints nothing.
    for (uint64_t version : {1u, 2u}) {
        for (int frame = 0; frame < 2; ++frame) {
            p.BeginFrame();
            p.Clear(Color(0.2f, 0.3f, 0.25f, 1));
            {
                Painter::Scope scope(p);
                p.Translate({128, 170});
                Painter::Kept kept(p, 22, version);
                if (!kept.replayed()) DrawSmallFigure(p);
            }
            p.EndFrame();
            if (frame == 1) {
                EXPECT_TRUE(p.damage().empty()) << "version " << version;
                EXPECT_EQ(p.stats().replayed, 1u);
            }
        }
    }
}

TEST(KeptDrawing, HandedOverByReferenceItOutlivesItsEntryWhileAFramePaintedAheadStillShowsIt) {
    // A pipelined picture paints a frame while the next is collected. Each second frame hands the kept
    // drawing over by reference, on a background of another shade so that the whole picture is painted
    // again, and the frame after replaces that drawing under the same key (a new version) while the
    // first is still being painted from it.
    constexpr int kLarge = 1024;
    SoftwarePainter p(kLarge, kLarge, {kLarge, kLarge});
    p.SetRetained(true);
    p.SetPipelined(true);
    auto frame = [](SoftwarePainter& painter, uint64_t version, float shade) {
        painter.BeginFrame();
        painter.Clear(Color(0.2f, shade, 0.25f, 1));
        {
            Painter::Scope scope(painter);
            painter.Translate({512, 700});
            painter.Scale(6.f);
            painter.Rotate(static_cast<float>(version) * 7.f);
            Painter::Kept kept(painter, 5, version);
            if (!kept.replayed()) DrawSmallFigure(painter);
        }
        painter.EndFrame();
    };
    size_t replayed = 0;
    for (uint64_t version = 1; version <= 8; ++version) {
        frame(p, version, 0.3f);
        frame(p, version, 0.4f);
        replayed += p.stats().replayed;
        EXPECT_EQ(p.keptDrawings(), 1u);
    }
    EXPECT_EQ(replayed, 8u);
    SoftwarePainter fresh(kLarge, kLarge, {kLarge, kLarge});
    frame(fresh, 8, 0.4f);
    EXPECT_EQ(LargestDifference(p.pixels(), fresh.pixels()), 0);
}

TEST(KeptDrawing, AVersionIsKeptAtOnceAndDrawnAgainInItsPlaceWhenTheVersionChanges) {
    // A star that holds its brightness for a few frames: kept the first time, handed over while its
    // brightness holds, drawn and kept anew when it changes, one drawing under its key all along.
    SoftwarePainter p(kSize, kSize, {kSize, kSize});
    p.SetRetained(true);
    auto frame = [&p](uint64_t version) {
        p.BeginFrame();
        p.Clear(Color::black());
        const float brightness = static_cast<float>(version) / 4.f;
        Painter::Kept kept(p, 11, version);
        if (!kept.replayed()) p.FillCircle({128, 128}, 40, Color(1, 1, 0.9f, brightness));
        const bool replayed = kept.replayed();
        p.EndFrame();
        return replayed;
    };
    struct Step {
        uint64_t version;
        bool replayed;
    };
    for (Step s :
         {Step{1, false}, Step{1, true}, Step{1, true}, Step{3, false}, Step{3, true}, Step{1, false}}) {
        EXPECT_EQ(frame(s.version), s.replayed) << s.version;
        EXPECT_EQ(p.keptDrawings(), 1u);
        SoftwarePainter fresh(kSize, kSize, {kSize, kSize});
        fresh.BeginFrame();
        fresh.Clear(Color::black());
        fresh.FillCircle({128, 128}, 40, Color(1, 1, 0.9f, static_cast<float>(s.version) / 4.f));
        fresh.EndFrame();
        EXPECT_EQ(LargestDifference(p.pixels(), fresh.pixels()), 0) << s.version;
    }
}
