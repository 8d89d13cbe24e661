#include "game/ui/draw/GameSprites.h"

#include "game/clients/Character_Settings.h"
#include "game/door/SwipeMask.h"
#include "game/shift/GameController.h"
#include "game/shift/GameManager.h"
#include "game/ui/GameplayVisualAid.h"
#include "game/ui/Requirements.h"
#include "game/widgets/StarSystem.h"
#include "scenes/WorldArt.h"
#include "tests/scenes/SceneFixture.h"

#include "engine/render/RecordingPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using engine::Box;
using engine::Color;
using engine::RecordingPainter;

namespace {

/// Every sprite name the built door scene can ask for: its images (active or not), the backdrops of the
/// four times of night, the icons of every level's rules, and the sprites the game's components swap in.
std::set<std::string> SpriteNamesOf(engine::Scene& scene) {
    std::set<std::string> names;
    auto add = [&](const std::string& n) {
        if (!n.empty()) names.insert(n);
    };
    for (engine::Image* img : scene.FindObjectsOfType<engine::Image>(true)) add(img->sprite);
    for (GameController* gc : scene.FindObjectsOfType<GameController>(true))
        for (const std::string& n : gc->lanscapes) add(n);
    for (GameManager* gm : scene.FindObjectsOfType<GameManager>(true))
        for (const Rule& r : gm->rules) add(r.iconRule.iconImage);
    for (Requirements* req : scene.FindObjectsOfType<Requirements>(true)) {
        add(req->sprSober);
        add(req->sprFakeID);
    }
    for (StarSystem* s : scene.FindObjectsOfType<StarSystem>(true)) {
        add(s->on);
        add(s->off);
    }
    for (GameplayVisualAid* v : scene.FindObjectsOfType<GameplayVisualAid>(true))
        for (const std::string& n : v->acceptReject) add(n);
    for (SwipeMask* m : scene.FindObjectsOfType<SwipeMask>(true)) {
        add(m->yesMask);
        add(m->noMask);
    }
    return names;
}

class WorldArtSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AttachWorldArt(scene());
    }
};

TEST_F(WorldArtSceneTest, EverySpriteTheDoorSceneUsesIsRegistered) {
    std::set<std::string> names = SpriteNamesOf(scene());
    // The scene's own art reaches far: a handful would mean the walk missed most of it.
    ASSERT_GT(names.size(), 30u);
    for (const std::string& n : names) EXPECT_NE(engine::SpriteLibrary::Find(n), nullptr) << n;
}

TEST_F(WorldArtSceneTest, AShiftInProgressLeavesNoImagePlainThatShouldHaveArt) {
    OpenLevel(4);
    Step(120);
    // The full-screen images left plain by the builder get their art, and the rule strip's icons are set.
    for (const char* path :
         {"MainCanvas/GlowFeedBack", "MainCanvas/RulesWindow/Panel", "MainCanvas/ScoreWindow/Panel"})
        EXPECT_FALSE(scene().Find(path)->GetComponent<engine::Image>()->sprite.empty()) << path;
    for (engine::Image* img : scene().FindObjectsOfType<engine::Image>(false)) {
        if (!img->sprite.empty()) {
            EXPECT_NE(engine::SpriteLibrary::Find(img->sprite), nullptr) << img->sprite;
        }
    }
}

/// Each sprite paints inside the box it is given (its soft shadow may spill a little below), wherever the
/// box is: a sprite that ignored its box's position would land at the screen's corner.
TEST(GameSpritesTest, EverySpritePaintsInsideItsBox) {
    GameSprites::RegisterAll();
    const char* const names[] = {
        "rule_age",           "rule_fake_id",  "icon_fake_id",  "rule_drunk",     "icon_sober",
        "rule_homeless",      "rule_weapon",   "rule_fight",    "rule_bonus",     "rule_xray",
        "rule_shirt",         "rule_pants",    "rule_shorts",   "rule_dress",     "rule_blazer",
        "rule_hat",           "rule_outfit",   "rule_clothing", "icon_clipboard", "icon_id_card",
        "button_id",          "button_rules",  "button_play",   "button_hint",    "button_pause",
        "bar_background",     "bar_fill",      "star_on",       "star_off",       "strip_accept",
        "strip_reject",       "speech_bubble", "hint_hand",     "footer",         "board_heading",
        "board_heading_find", "SwipeMaskYes",  "SwipeMaskNo",   "door_glow",      "rules_panel",
        "screen_scrim",       "backdrop_9pm",  "backdrop_12am", "backdrop_3am",   "backdrop_inside"};
    for (const char* name : names) {
        const engine::SpriteLibrary::Sprite* s = engine::SpriteLibrary::Find(name);
        ASSERT_NE(s, nullptr) << name;
        const Box box{300, 500, s->size.x * 0.5f, s->size.y * 0.5f};
        RecordingPainter p({4000, 4000});
        p.BeginFrame();
        ASSERT_TRUE(engine::SpriteLibrary::Draw(name, p, box, Color::white()));
        ASSERT_FALSE(p.calls().empty()) << name << " paints nothing";
        Box drawn = p.BoundsOf();
        float slack = std::max(box.width, box.height) * 0.3f;
        EXPECT_TRUE(box.Inflated(slack).Contains(drawn))
            << name << " spills out of its box: " << drawn.x << "," << drawn.y << " " << drawn.width << "x"
            << drawn.height;
        EXPECT_TRUE(drawn.Overlaps(box)) << name;
    }
}

/// The dress code's icons are drawn in their tint, so each colour of the clothes table reaches the screen as
/// it is; the other icons keep their own colours under a white tint and change as a whole when tinted.
TEST(GameSpritesTest, GarmentIconsWearTheirTintAndOtherIconsTakeItAsAWhole) {
    GameSprites::RegisterAll();
    const auto settings = Character_Settings::Default();
    ASSERT_EQ(settings->m_clothesColors.size(), 13u);
    for (const char* garment : {"rule_shirt", "rule_pants", "rule_hat", "rule_outfit", "rule_clothing"})
        for (Color c : settings->m_clothesColors) {
            RecordingPainter p;
            p.BeginFrame();
            engine::SpriteLibrary::Draw(garment, p, {0, 0, 128, 128}, c);
            bool found = false;
            for (const auto& call : p.calls()) found = found || call.color == Color{c.r, c.g, c.b, 1};
            EXPECT_TRUE(found) << garment << " never paints its tint " << c.r << "," << c.g << "," << c.b;
        }

    const Color shake{1, 0, 0.407f, 1};
    RecordingPainter plain, tinted;
    plain.BeginFrame();
    tinted.BeginFrame();
    engine::SpriteLibrary::Draw("rule_age", plain, {0, 0, 128, 128}, Color::white());
    engine::SpriteLibrary::Draw("rule_age", tinted, {0, 0, 128, 128}, shake);
    ASSERT_EQ(plain.calls().size(), tinted.calls().size());
    bool anyGreen = false;
    for (const auto& call : tinted.calls()) anyGreen = anyGreen || call.color.g > 0.01f;
    EXPECT_FALSE(anyGreen) << "a pink-red tint leaves no green in the icon";
}

} // namespace
