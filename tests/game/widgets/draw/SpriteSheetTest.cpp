/*
 * Checks that sprites added through the sheet end up in the sprite library with their size, scale
 * and drawing function. Small drawing functions leave a mark or a count when they run, so a test
 * can tell which one was called and how often. The last test draws whole frames in software to see
 * when a steady sprite is drawn anew and when a kept picture is used.
 */
#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/SoftwarePainter.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

namespace {

// Tells which of the two functions below ran last; it is set to 0 before each call, so an old mark
// cannot pass for a new one.
int drawnBy = 0;
void DrawOne(engine::Painter&, const engine::Box&, engine::Color) {
    drawnBy = 1;
}
void DrawTwo(engine::Painter&, const engine::Box&, engine::Color) {
    drawnBy = 2;
}

class SpriteSheetTest : public ::testing::Test {
protected:
    // The library is shared between tests, so names registered by one are removed before the next.
    void TearDown() override { engine::SpriteLibrary::Clear(); }
};

TEST_F(SpriteSheetTest, ATableRegistersEverySpriteWithItsSizeAndDrawingAtTheSharedScale) {
    SpriteSheet::Add({{"sheet_one", {120, 40}, DrawOne}, {"sheet_two", {1080, 1920}, DrawTwo}});

    const struct {
        const char* name;
        engine::Vector2 size;
        int drawer;
    } cases[] = {{"sheet_one", {120, 40}, 1}, {"sheet_two", {1080, 1920}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::SpriteLibrary::Sprite* s = engine::SpriteLibrary::Find(c.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->size.x, c.size.x);
        EXPECT_EQ(s->size.y, c.size.y);
        EXPECT_EQ(s->pixelsPerUnit, SpriteSheet::kPixelsPerUnit);
        ASSERT_TRUE(s->draw);
        drawnBy = 0;
        engine::SoftwarePainter painter(4, 4);
        // The box and tint do not matter here, as both functions ignore their arguments and only
        // leave their mark.
        s->draw(painter, {}, engine::Color::white());
        EXPECT_EQ(drawnBy, c.drawer);
    }
}

TEST_F(SpriteSheetTest, ALaterSpriteOfTheSameNameTakesThePlaceOfTheFirst) {
    SpriteSheet::Add("sheet_same", {10, 10}, DrawOne);
    // The size is that of the second call, and adding the same name twice is not an error.
    SpriteSheet::Add("sheet_same", {20, 30}, DrawTwo);
    const engine::SpriteLibrary::Sprite* s = engine::SpriteLibrary::Find("sheet_same");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->size.x, 20);
    EXPECT_EQ(s->size.y, 30);
}

TEST_F(SpriteSheetTest, ASteadySpriteIsDrawnUntilKeptThenHandedOverUntilItsBoxOrTintChanges) {
    // Being static, the counter needs no capture, so `square` can still convert to a plain
    // function pointer like DrawOne.
    static int draws = 0;
    auto square = [](engine::Painter& p, const engine::Box& b, engine::Color t) {
        ++draws;
        p.FillRect(b, t);
    };
    SpriteSheet::AddSteady("sheet_steady", {10, 10}, square);
    SpriteSheet::Add("sheet_plain", {10, 10}, square);
    engine::SoftwarePainter painter(64, 64, {64, 64});
    // Draws one sprite in a frame of its own and returns how often its function ran, counted from
    // 0 each time.
    auto frame = [&](const char* name, engine::Box box, engine::Color tint) {
        draws = 0;
        painter.BeginFrame();
        engine::SpriteLibrary::Draw(name, painter, box, tint);
        painter.EndFrame();
        return draws;
    };
    const engine::Box box{8, 8, 20, 20};
    const engine::Color red{1, 0, 0, 1};
    // Drawn the first time, kept the second, handed over from then on.
    EXPECT_EQ(frame("sheet_steady", box, red), 1);
    EXPECT_EQ(frame("sheet_steady", box, red), 1);
    EXPECT_EQ(frame("sheet_steady", box, red), 0);
    // The function did not run in this frame, yet the pixel is red: the kept picture was painted.
    // The point (12, 12) lies inside the box, which spans 8 to 28.
    EXPECT_EQ(painter.PixelAt(12, 12), red);
    EXPECT_EQ(frame("sheet_steady", {30, 8, 20, 20}, red), 1) << "another box";
    // The box is the first one again, so the new tint alone is enough to call for a fresh drawing.
    EXPECT_EQ(frame("sheet_steady", box, {0, 0, 1, 1}), 1) << "another tint";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame("sheet_plain", box, red), 1) << "not steady: always drawn";
}

} // namespace
