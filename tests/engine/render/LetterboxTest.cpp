#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Letterbox, FitsTheReferenceScreenCentredWithBarsOnTheSpareSides) {
    struct Case {
        Vector2 output;
        float scale;
        Vector2 offset;
    };
    const Case cases[] = {
        {{540, 960}, 0.5f, {0, 0}},    // same shape
        {{1000, 960}, 0.5f, {230, 0}}, // too wide: bars left and right
        {{540, 1500}, 0.5f, {0, 270}}, // too tall: bars top and bottom
        {{2160, 3840}, 2.f, {0, 0}},   // high DPI
        {{0, 0}, 1.f, {0, 0}},         // a minimised window divides by nothing
    };
    for (const Case& c : cases) {
        Letterbox l = Letterbox::Fit(c.output);
        EXPECT_FLOAT_EQ(l.scale, c.scale);
        EXPECT_EQ(l.offset, c.offset);
        Vector2 p{540, 1700};
        Vector2 back = l.ToReference(l.ToDevice(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    Letterbox wide = Letterbox::Fit({1000, 960});
    EXPECT_LT(wide.ToReference({100, 480}).x, 0) << "a point in the bar lies outside the screen";
    EXPECT_EQ(wide.viewport(), Box(230, 0, 540, 960));
}
