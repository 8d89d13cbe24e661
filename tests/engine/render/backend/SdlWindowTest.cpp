/*
 * Opens real SDL windows, on the dummy driver unless the environment names another, and paints a
 * frame whose left half is red over blue. The first test reads the pixels back inside the frame
 * and maps window points to the 1080 x 1920 reference screen. The second takes the software path
 * and inspects the window's surface, before and after a resize. Both poll events before painting
 * and are skipped where no window can be opened.
 */
#include "engine/render/backend/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>

using namespace engine;

TEST(SdlWindow, ShowsTheReferenceScreenLetterboxedAndMapsPointsBack) {
    // The last argument of 0 keeps a driver already set in the environment.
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
    // Read between BeginFrame and EndFrame, while the frame is still open. The result is 540 x 960
    // and not 600 x 960, as the bars aren't part of it.
    std::vector<uint8_t> px = w->ReadPixels(width, height);
    w->EndFrame();
    ASSERT_EQ(width, 540);
    ASSERT_EQ(height, 960);
    auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * width + x) * 4]; };
    EXPECT_EQ(at(100, 500)[0], 255);
    EXPECT_EQ(at(400, 500)[2], 255) << "the right half keeps the background";

    // The scale is 960 / 1920 = 0.5, so the picture is 540 wide with bars of 30. Window x 300 maps
    // to (300 - 30) / 0.5 = 540, and x 10 to -40.
    Vector2 centre = w->WindowToReference({300, 480});
    EXPECT_NEAR(centre.x, 540, 1);
    EXPECT_NEAR(centre.y, 960, 1);
    EXPECT_LT(w->WindowToReference({10, 480}).x, 0) << "a bar lies off the screen";
    // Normalized points span the whole window, bars included: 0.5 of 600 is 300, again the centre.
    Vector2 touch = w->NormalizedToReference({0.5f, 1.f});
    EXPECT_NEAR(touch.x, 540, 1);
    EXPECT_NEAR(touch.y, 1920, 1);
}

TEST(SdlWindow, ASoftwareFrameReachesTheWindowsSurfaceAndAStillOneIsNotSentAgain) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SdlWindow::Options o;
    o.width = 540;
    o.height = 960;
    o.vsync = false;
    o.renderPath = SdlWindow::RenderPath::Software;
    auto w = SdlWindow::Open(o);
    if (!w) GTEST_SKIP() << "no SDL video driver here";
    w->PollEvents();
    auto frame = [&] {
        Painter& p = w->BeginFrame(Color(0, 0, 1, 1));
        p.FillRect({0, 0, 540, 1920}, Color(1, 0, 0, 1));
        w->EndFrame();
    };
    // Three times the same frame: a window that paints ahead shows each one a frame late.
    frame();
    frame();
    frame();
    EXPECT_FALSE(w->presented()) << "nothing changed: nothing sent";
    SDL_Surface* s = SDL_GetWindowSurface(w->window());
    ASSERT_NE(s, nullptr);
    // Works for different surface formats: rows are stepped by pitch, which may exceed the width
    // in bytes, only the bytes of one pixel are copied, and SDL_GetRGB sorts out the channel
    // order.
    auto at = [&](int x, int y) {
        Uint32 pixel = 0;
        std::memcpy(&pixel,
                    static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch +
                        static_cast<size_t>(x) * s->format->BytesPerPixel,
                    s->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, s->format, &r, &g, &b);
        return std::array<int, 3>{r, g, b};
    };
    EXPECT_EQ(at(100, 500), (std::array<int, 3>{255, 0, 0})) << "the left half, painted";
    EXPECT_EQ(at(400, 500), (std::array<int, 3>{0, 0, 255})) << "the right half, the background";

    // Made larger, the window gets a new surface, painted whole at the new size.
    SDL_SetWindowSize(w->window(), 600, 1200);
    // Handles the events of the resize before the next frame is painted.
    w->PollEvents();
    // Two frames, since a window that paints ahead shows the first only with the second.
    frame();
    frame();
    // SDL invalidates the old surface when the window is resized, so the pointer has to be fetched
    // again before at() reads through it.
    s = SDL_GetWindowSurface(w->window());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 600);
    ASSERT_EQ(s->h, 1200);
    // 600 x 1200 shows the portrait screen at 600 x 1067, bars above and below.
    EXPECT_EQ(at(100, 600), (std::array<int, 3>{255, 0, 0})) << "after a resize";
    EXPECT_EQ(at(500, 600), (std::array<int, 3>{0, 0, 255})) << "after a resize";
    // The bars share 1200 - 1067 = 133 rows, about 66 at each end, so row 20 is well inside the
    // upper one.
    EXPECT_EQ(at(300, 20), (std::array<int, 3>{0, 0, 0})) << "a bar";
}
