#include "game/widgets/draw/SpriteSheet.h"

#include "engine/render/SoftwarePainter.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

namespace {

int drawnBy = 0;
void DrawOne(engine::Painter&, const engine::Box&, engine::Color) {
    drawnBy = 1;
}
void DrawTwo(engine::Painter&, const engine::Box&, engine::Color) {
    drawnBy = 2;
}

class SpriteSheetTest : public ::testing::Test {
protected:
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
        s->draw(painter, {}, engine::Color::white());
        EXPECT_EQ(drawnBy, c.drawer);
    }
}

TEST_F(SpriteSheetTest, ALaterSpriteOfTheSameNameTakesThePlaceOfTheFirst) {
    SpriteSheet::Add("sheet_same", {10, 10}, DrawOne);
    SpriteSheet::Add("sheet_same", {20, 30}, DrawTwo);
    const engine::SpriteLibrary::Sprite* s = engine::SpriteLibrary::Find("sheet_same");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->size.x, 20);
    EXPECT_EQ(s->size.y, 30);
}

} // namespace
