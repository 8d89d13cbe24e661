// The window's retained software picture, which repaints only the rows whose drawing changed, against a
// picture painted whole, frame after frame of real play: the door mid-shift, the home screen, the
// results. They may differ by anti-aliasing at most (2 per channel on 0.5 % of the pixels); in practice
// they are the same to the bit. The picture painted whole is painted every frame too, as layers (a
// swaying figure shown from a picture of its own) come from the frames before.
#include "scenes/FrameDrawing.h"

#include "tests/scenes/HomeFixture.h"

#include "engine/render/backend/OffscreenCanvas.h"
#include "engine/render/backend/SdlRenderTargetPainters.h"
#include "engine/render/backend/TtfTextRasterizer.h"

#include <cstdlib>
#include <functional>

namespace {
constexpr int kWidth = 540, kHeight = 960;

struct Difference {
    size_t pixels = 0; ///< pixels with any channel off
    int largest = 0;   ///< the largest difference of a channel
};

Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Difference d;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        int off = 0;
        for (size_t c = 0; c < 4; ++c) off = std::max(off, std::abs(a[i + c] - b[i + c]));
        if (off > 0) ++d.pixels;
        d.largest = std::max(d.largest, off);
    }
    return d;
}

/// A picture painted as the window's is, but that keeps no drawing: every frame drawn afresh.
class PainterKeepingNothing : public engine::SoftwarePainter {
public:
    PainterKeepingNothing(int width, int height, const engine::TextRasterizer* text)
        : SoftwarePainter(width, height, {engine::Screen::width, engine::Screen::height}, text) {}

protected:
    bool keepsDrawing() const override { return false; }
};

class RetainedFrame : public HomeFixture {
protected:
    /// Paints `frames` frames into the retained picture, stepping the scene and calling `act` before each,
    /// and every `every` frames checks it against a fresh picture of the same frame.
    void PlayAndCompare(const char* what, int frames, int every, const std::function<void(int)>& act) {
        for (int f = 0; f < frames; ++f) {
            act(f);
            Step();
            engine::SoftwarePainter& p = retained_->painter();
            p.BeginFrame();
            p.Clear(engine::Color::black());
            DrawFrame(scene(), p, &retainedTargets_);
            p.EndFrame();
            engine::SoftwarePainter& w = whole_->painter();
            w.BeginFrame();
            w.Clear(engine::Color::black());
            DrawFrame(scene(), w, &wholeTargets_);
            w.EndFrame();
            int pixels = 0;
            for (const auto& a : p.damage()) pixels += a.pixels();
            if (std::getenv("VR_SHOW_DAMAGE")) std::printf("%s frame %d: %d pixels\n", what, f, pixels);
            if (f % every != every - 1) continue;
            Difference d = Compare(retained_->ReadPixels(), whole_->ReadPixels());
            EXPECT_LE(d.largest, 2) << what << ", frame " << f;
            EXPECT_LE(d.pixels, static_cast<size_t>(kWidth * kHeight / 200)) << what << ", frame " << f;
        }
    }
    void SetUp() override {
        HomeFixture::SetUp();
        retained_ = engine::OffscreenCanvas::Create(kWidth, kHeight);
        retained_->painter().SetRetained(true);
        whole_ = engine::OffscreenCanvas::Create(kWidth, kHeight);
    }

    std::unique_ptr<engine::OffscreenCanvas> retained_, whole_;
    engine::SdlRenderTargetPainters retainedTargets_, wholeTargets_;
};
} // namespace

TEST_F(RetainedFrame, TheDoorMidShiftLooksAsIfPaintedWhole) {
    GameManager* gm = OpenLevel(4);
    ASSERT_TRUE(WaitForDoor());
    // Waiting at the door, then a client let in and the queue walking up.
    PlayAndCompare("the door", 90, 15, [&](int f) {
        if (f == 30 && gm->DoorOpen()) gm->SwipeRight();
    });
}

TEST_F(RetainedFrame, TheHomeScreenAndTheResultsLookAsIfPaintedWhole) {
    SaveReturningPlayer();
    OpenHome();
    PlayAndCompare("the home screen", 30, 10, [](int) {});
    OpenLevel(1);
    PlayShiftPerfectly();
    PlayAndCompare("the results", 150, 30, [](int) {});
}

TEST_F(RetainedFrame, TheDoorWithItsDrawingKeptLooksAsIfDrawnAfresh) {
    // The longest queue of a night, its stars twinkling and its antennas blinking, the card in the hand:
    // drawing handed over again from the frames before against the same drawn anew every frame.
    OpenLevel(59);
    ASSERT_TRUE(WaitForDoor());
    engine::TtfTextRasterizer font;
    PainterKeepingNothing fresh(kWidth, kHeight, &font);
    fresh.SetRetained(true);
    engine::SdlRenderTargetPainters freshTargets;
    size_t replayed = 0;
    for (int f = 0; f < 60; ++f) {
        Step();
        engine::SoftwarePainter& p = retained_->painter();
        p.BeginFrame();
        p.Clear(engine::Color::black());
        DrawFrame(scene(), p, &retainedTargets_);
        replayed += p.stats().replayed;
        p.EndFrame();
        fresh.BeginFrame();
        fresh.Clear(engine::Color::black());
        DrawFrame(scene(), fresh, &freshTargets);
        fresh.EndFrame();
        if (f % 10 != 9) continue;
        Difference d = Compare(retained_->ReadPixels(), fresh.pixels());
        EXPECT_LE(d.largest, 2) << "frame " << f;
        EXPECT_LE(d.pixels, static_cast<size_t>(kWidth * kHeight / 200)) << "frame " << f;
    }
    EXPECT_GT(replayed, 0u);
}
