/*
 * Builds small canvases with UiBuilder and checks what a finger hits, how button labels look and
 * which of them follow a change of language. Localised labels take their words from the global
 * Localization tables, so the fixture sets an English table before each test. A change of language
 * takes two steps in this order: SetTables swaps the words, then Language::changed makes the
 * labels read them again. Components made inside a scene.Build() scope wake when it closes, so
 * labels are read after that.
 */
#include "scenes/detail/UiBuilder.h"

#include "game/ui/Language.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::GameObject;
using scenes_detail::UiBuilder;

class UiBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Localization::SetTables("en", {{"PLAY", "Play"}}, {}); }
    // Also removes the Spanish table some tests put in, so that no later test finds it.
    void TearDown() override { engine::Localization::SetTables("en", {}, {}); }

    engine::Scene scene;
    // Works on the scene above it, so it has to be declared after it: members are constructed in
    // the order of declaration.
    UiBuilder ui{scene};
};

/// What a finger at the middle of the screen presses: a button with something laid over it.
TEST_F(UiBuilderTest, PicturesAndLabelsLetFingersThroughToTheButtonUnderThemAndImagesDoNot) {
    const struct {
        const char* cover;
        std::function<void(UiBuilder&, GameObject*)> build;
        bool buttonHit;
    } cases[] = {
        {"picture", [](UiBuilder& u, GameObject* o) { u.Picture(o, "art"); }, true},
        {"text", [](UiBuilder& u, GameObject* o) { u.Text(o, "words", 40); }, true},
        {"bold", [](UiBuilder& u, GameObject* o) { u.Bold(o, "words", 40); }, true},
        {"image", [](UiBuilder& u, GameObject* o) { u.Image(o, "art"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        // A scene of its own for each case, so that no cover from an earlier one lies in the way
        // of the finger.
        engine::Scene s;
        UiBuilder u(s);
        GameObject* canvas = u.Canvas(std::string("Canvas ") + c.cover, 0);
        GameObject* button = u.Box("Btn", canvas, {0.5f, 0.5f}, {400, 200});
        u.Button(button, "button_play");
        // The cover is made after the button and fills the canvas, so it lies on top of it at the
        // point touched below.
        c.build(u, u.Stretch("Cover", canvas));
        const auto hits = engine::EventSystem::RaycastAll({540, 960}, &s);
        ASSERT_FALSE(hits.empty());
        // The first hit is the topmost one. Picture, text and bold text are passed over and leave
        // the button in front, while a plain image takes the touch itself.
        EXPECT_EQ(hits.front().gameObject == button, c.buttonHit) << hits.front().gameObject->name;
    }
}

// All four are given the same word, PLAY, but only the localised button looks it up and shows
// Play. Without a size the plain label gets 44 and the localised one 48, in bold.
TEST_F(UiBuilderTest, ButtonLabelsArePlainBoldOrLocalisedAndOnlyTheLocalisedOneFollowsTheLanguage) {
    GameObject* canvas = ui.Canvas("Canvas", 0);
    const struct {
        const char* name;
        std::function<void(GameObject*)> build;
        const char* text;
        float size;
        bool bold;
        bool localised;
    } cases[] = {
        {"plain", [this](GameObject* o) { ui.Button(o, "b", "PLAY"); }, "PLAY", 44, false, false},
        {"bold", [this](GameObject* o) { ui.Button(o, "b", "PLAY", 60, true); }, "PLAY", 60, true, false},
        {"localised", [this](GameObject* o) { ui.LocalisedButton(o, "b", "PLAY"); }, "Play", 48, true, true},
        {"video", [this](GameObject* o) { ui.VideoButton(o, "b", "PLAY", 50); }, "PLAY", 50, true, false},
    };
    {
        // As every screen is: built in one go, its components woken when the tree is complete.
        auto build = scene.Build();
        for (const auto& c : cases) c.build(ui.Box(c.name, canvas, {0.5f, 0.5f}, {500, 150}));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = canvas->transform()->Find(c.name)->gameObject();
        ASSERT_NE(o->GetComponent<engine::Button>(), nullptr);
        engine::Transform* label = o->transform()->Find("Label");
        ASSERT_NE(label, nullptr);
        auto* text = label->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->fontSize, c.size);
        EXPECT_EQ(text->bold, c.bold);
        // The Language component is what ties a label to the tables. The other three must not
        // carry one, or their fixed text would be looked up as a key.
        EXPECT_EQ(label->gameObject()->GetComponent<Language>() != nullptr, c.localised);
    }
    // New words alone are not shown yet; the event below makes the labels fetch them. After it the
    // localised label reads Jugar and the others still PLAY.
    engine::Localization::SetTables("es", {{"PLAY", "Jugar"}}, {});
    Language::changed.Invoke();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameObject* label = canvas->transform()->Find(std::string(c.name) + "/Label")->gameObject();
        EXPECT_EQ(label->GetComponent<engine::Text>()->text, c.localised ? "Jugar" : c.text);
    }
}

TEST_F(UiBuilderTest, ALocalisedLabelShowsItsTextWhetherOrNotItIsMadeInABuildScope) {
    GameObject* canvas = ui.Canvas("Canvas", 0);
    // Made outside a build scope, so there is no later moment at which its text would be filled
    // in: it has to be right from its own creation.
    engine::Text* loose = ui.Label(ui.Box("loose", canvas, {0.5f, 0.5f}, {500, 150}), "PLAY", 40);
    engine::Text* built = nullptr;
    {
        auto build = scene.Build();
        built = ui.Label(ui.Box("built", canvas, {0.5f, 0.5f}, {500, 150}), "PLAY", 40);
    }
    for (engine::Text* t : {loose, built}) {
        EXPECT_EQ(t->text, "Play");
        // Switched off and on, as when a screen closes and opens again. The text must stay Play,
        // and the language change further down shows that both labels are still listening
        // afterwards.
        t->gameObject()->SetActive(false);
        t->gameObject()->SetActive(true);
        EXPECT_EQ(t->text, "Play");
    }
    engine::Localization::SetTables("es", {{"PLAY", "Jugar"}}, {});
    Language::changed.Invoke();
    EXPECT_EQ(loose->text, "Jugar");
    EXPECT_EQ(built->text, "Jugar");
}

TEST_F(UiBuilderTest, AVideoButtonPutsItsMarkBeforeTheLabelAndKeepsTheLabelRightOfIt) {
    GameObject* o = ui.Box("BtnVideo", ui.Canvas("Canvas", 0), {0.5f, 0.5f}, {560, 140});
    ui.VideoButton(o, "button_play", "UNLOCK", 50);
    engine::Transform* mark = o->transform()->Find("Video");
    ASSERT_NE(mark, nullptr);
    auto* markImage = mark->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(markImage, nullptr);
    EXPECT_EQ(markImage->sprite, "icon_video");
    EXPECT_FALSE(markImage->raycastTarget) << "the mark is part of the button, not a target of its own";
    // The mark is 1.4 label heights wide at 30 px from the left; the label gives that room up.
    const engine::RectTransform* label =
        engine::RectTransform::Of(o->transform()->Find("Label")->gameObject());
    // At size 50 the mark is 70 px wide, so the label gives up 30 + 70 = 100 of the button's 560
    // px and is 460 wide. Moved right by half of that, 50, it starts at 100 and still ends at the
    // button's right edge.
    EXPECT_FLOAT_EQ(label->sizeDelta.x, -(30.f + 70.f));
    EXPECT_FLOAT_EQ(label->anchoredPosition.x, (30.f + 70.f) * 0.5f);
}

} // namespace
