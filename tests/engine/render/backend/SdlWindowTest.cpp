#include "engine/render/backend/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(SdlWindow, ShowsTheReferenceScreenLetterboxedAndMapsPointsBack) {
    setenv("SDL_VIDEODRIVER", "dummy", 0); // no display needed
    SdlWindow::Options o;
    o.width = 600; // wider than portrait: bars left and right
    o.height = 960;
    o.vsync = false;
    auto w = SdlWindow::Open(o);
    if (!w) GTEST_SKIP() << "no SDL video driver here";
    w->PollEvents();

    Painter& p = w->BeginFrame(Color(0, 0, 1, 1));
    EXPECT_EQ(p.size(), Vector2(1080, 1920));
    p.FillRect({0, 0, 540, 1920}, Color(1, 0, 0, 1)); // the left half of the screen
    int width = 0, height = 0;
    std::vector<uint8_t> px = w->ReadPixels(width, height);
    w->EndFrame();
    ASSERT_EQ(width, 540);
    ASSERT_EQ(height, 960);
    auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * width + x) * 4]; };
    EXPECT_EQ(at(100, 500)[0], 255);
    EXPECT_EQ(at(400, 500)[2], 255) << "the right half keeps the background";

    Vector2 centre = w->WindowToReference({300, 480});
    EXPECT_NEAR(centre.x, 540, 1);
    EXPECT_NEAR(centre.y, 960, 1);
    EXPECT_LT(w->WindowToReference({10, 480}).x, 0) << "a bar lies off the screen";
    Vector2 touch = w->NormalizedToReference({0.5f, 1.f});
    EXPECT_NEAR(touch.x, 540, 1);
    EXPECT_NEAR(touch.y, 1920, 1);
}
