/*
 * Draws canvases into a RecordingPainter and checks the recorded calls: where they landed, their
 * colour, text, tag and order. A test builds its tree on the fixture's canvas, calls Draw and
 * reads painter.calls(). Draw empties the recording first, so a check sees one frame only, and
 * pointers into the recording must not be kept across it. Images mostly use the plain sprite
 * registered in SetUp, which fills exactly the box it is handed, so the recorded bounds are the
 * renderer's own placement.
 */
#include "engine/ui/UIRenderer.h"

#include "tests/engine/ui/UiFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Box;
using engine::Color;
using engine::DrawKind;
using engine::GameObject;
using engine::RecordingPainter;
using engine::Rect;

namespace {

/// A sprite that paints exactly its box, so the recorded bounds say where the renderer put it.
void RegisterPlainSprite(const char* name) {
    // Passes box and tint straight on, so one sprite is recorded as one Rect call whose colour is
    // the final tint.
    engine::SpriteLibrary::Register(
        name, {{100, 50}, 100, [](engine::Painter& p, const Box& b, Color tint) { p.FillRect(b, tint); }});
}

// The outer box is grown by the slack first, so a rounding difference of up to half a pixel does
// not fail a test.
bool Inside(const Box& inner, const Box& outer, float slack = 0.5f) {
    return outer.Inflated(slack).Contains(inner);
}

struct UIRendererTest : uitest::UiTest {
    RecordingPainter painter;
    GameObject* canvas = nullptr;

    void SetUp() override {
        // Has to come first: it resets the clock and makes the scene active before any object is
        // created in it.
        UiTest::SetUp();
        RegisterPlainSprite("uitest_plain");
        canvas = uitest::MakeCanvas(scene, "Canvas");
    }

    engine::Image* ImageAt(Rect r, const char* name = "Image") {
        // The rectangle is relative to the canvas corner, which lies at the screen origin, so
        // recorded bounds can be compared with it directly.
        auto* img = uitest::MakeBox(scene, canvas, name, r)->GetComponent<engine::Image>();
        img->sprite = "uitest_plain";
        return img;
    }

    // The pointers refer to the painter's own list and go stale with the next Draw. Calls keep the
    // order they were drawn in.
    std::vector<const RecordingPainter::DrawCall*> Calls(DrawKind kind) const {
        std::vector<const RecordingPainter::DrawCall*> out;
        for (const auto& c : painter.calls())
            if (c.kind == kind) out.push_back(&c);
        return out;
    }

    void Draw() {
        painter.BeginFrame();
        // Without this a second Draw in one test would add to the first, and the checks for
        // exactly one call would fail.
        painter.ClearCalls();
        engine::UIRenderer::DrawCanvases(scene, painter);
    }
};

TEST_F(UIRendererTest, AButtonShowsItsImageAndItsLabelInsideItsBox) {
    const Rect r{300, 1500, 240, 120};
    GameObject* button = uitest::MakeBox(scene, canvas, "Button", r);
    button->GetComponent<engine::Image>()->sprite = "uitest_plain";
    button->AddComponent<engine::Button>();
    GameObject* label = scene.CreateObject("Label", button);
    engine::RectTransform::Of(label)->StretchToParent();
    auto* text = label->AddComponent<engine::Text>();
    text->text = "PLAY";
    text->fontSize = 48;
    text->alignment = engine::Text::Alignment::MiddleCenter;

    Draw();

    // Its centre is (420, 1560), from 300 + 240 / 2 and 1500 + 120 / 2. The label is stretched
    // over the button, so its centred word has to land there too.
    const Box box{r.x, r.y, r.width, r.height};
    auto rects = Calls(DrawKind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->bounds, box);
    const RecordingPainter::DrawCall* word = painter.FindText("PLAY");
    // Stops the test here, since the lines below dereference the pointer.
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(Inside(word->bounds, box)) << "the label is set inside the button";
    // Centred: the word's middle is near the button's.
    EXPECT_NEAR(word->bounds.center().x, box.center().x, 4.f);
    EXPECT_NEAR(word->bounds.center().y, box.center().y, 12.f);
    // The label is drawn after the image, so it shows on top.
    EXPECT_GT(word - &painter.calls()[0], rects[0] - &painter.calls()[0]);
}

TEST_F(UIRendererTest, ADisabledButtonDrawsDimmedInTheSamePlace) {
    const Rect r{100, 100, 200, 100};
    GameObject* button = uitest::MakeBox(scene, canvas, "Button", r);
    auto* img = button->GetComponent<engine::Image>();
    img->sprite = "uitest_plain";
    auto* b = button->AddComponent<engine::Button>();

    Draw();
    // Copied by value, because the second Draw clears the list that a reference would point into.
    const RecordingPainter::DrawCall normal = painter.calls().at(0);
    b->interactable = false;
    Draw();
    const RecordingPainter::DrawCall disabled = painter.calls().at(0);

    EXPECT_EQ(normal.color, Color::white());
    // Only upper limits are checked, so the exact dimming can be tuned without touching this test.
    EXPECT_LT(disabled.color.r, 0.8f);
    EXPECT_LT(disabled.color.a, 1.f);
    EXPECT_EQ(disabled.bounds, normal.bounds);

    // A bar that only shows a value is a slider nobody can move: its fill keeps its colour.
    button->SetActive(false);
    GameObject* bar = uitest::MakeBox(scene, canvas, "Bar", {100, 300, 600, 40});
    bar->GetComponent<engine::Image>()->sprite = "uitest_plain";
    bar->GetComponent<engine::Image>()->color = Color::Hex(0xff0078);
    bar->AddComponent<engine::Slider>()->interactable = false;
    Draw();
    // The button was switched off above, so the single call has to be the bar.
    ASSERT_EQ(painter.calls().size(), 1u);
    EXPECT_EQ(painter.calls()[0].color, Color::Hex(0xff0078));
}

TEST_F(UIRendererTest, FilledImagesShowOnlyTheirShareFromTheirOrigin) {
    const Rect r{200, 400, 400, 200};
    const Box box{r.x, r.y, r.width, r.height};
    engine::Image* img = ImageAt(r);
    img->type = engine::Image::Type::Filled;
    // A quarter of the 400 x 200 box is 100 wide when filled horizontally and 50 high when filled
    // vertically.
    img->SetFillAmount(0.25f);

    struct Case {
        engine::Image::FillMethod method;
        int origin;
        Box expected;
    };
    // Origin 1 puts the share at the far end. Horizontally it starts at 200 + 400 - 100 = 500.
    // Vertically y grows downwards, so the bottom share starts at 400 + 200 - 50 = 550.
    const Case cases[] = {
        {engine::Image::FillMethod::Horizontal, 0, {200, 400, 100, 200}},
        {engine::Image::FillMethod::Horizontal, 1, {500, 400, 100, 200}},
        {engine::Image::FillMethod::Vertical, 0, {200, 550, 400, 50}}, // origin 0 is the bottom
        {engine::Image::FillMethod::Vertical, 1, {200, 400, 400, 50}},
    };
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        Draw();
        ASSERT_EQ(painter.calls().size(), 1u);
        // Holds the visible part after cutting, while fullBounds below holds the box before it.
        const Box& shown = painter.calls()[0].bounds;
        EXPECT_NEAR(shown.x, c.expected.x, 0.5f) << "origin " << c.origin;
        EXPECT_NEAR(shown.y, c.expected.y, 0.5f) << "origin " << c.origin;
        EXPECT_NEAR(shown.width, c.expected.width, 0.5f) << "origin " << c.origin;
        EXPECT_NEAR(shown.height, c.expected.height, 0.5f) << "origin " << c.origin;
        // The sprite itself is laid over the whole box and cut, not squeezed into the share.
        EXPECT_EQ(painter.calls()[0].fullBounds, box);
    }

    // A quarter of a radial fill from the bottom, clockwise on screen, covers the lower left quadrant.
    img->fillMethod = engine::Image::FillMethod::Radial360;
    img->fillOrigin = 0;
    img->fillClockwise = true;
    Draw();
    ASSERT_FALSE(painter.calls().empty());
    // The image's centre is (400, 500), so its lower left quarter spans x 200 to 400 and y 500 to
    // 600.
    const Box quadrant{200, 500, 200, 100};
    // The number of calls is left open for a radial fill, so the bounds are taken over the whole
    // recording instead of from the first call.
    Box shown = painter.BoundsOf();
    EXPECT_TRUE(Inside(shown, quadrant))
        << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    // The containment check alone would also pass for a thin sliver, so the area must exceed 90%
    // of the quadrant, 18000 of 20000.
    EXPECT_GT(shown.width * shown.height, quadrant.width * quadrant.height * 0.9f);
    // This box starts 20 to the right of the centre line and reaches across y = 500, so it probes
    // both right quadrants. The bounds check already rules out the upper left one.
    EXPECT_FALSE(painter.AnyDrawnIn({420, 420, 160, 160})) << "nothing in the other quadrants";

    // An empty fill must make no call at all, not a call with empty bounds.
    img->SetFillAmount(0);
    Draw();
    EXPECT_TRUE(painter.calls().empty());
}

TEST_F(UIRendererTest, RichTextKeepsItsColoursAndLightTextGetsAShadowUnderIt) {
    GameObject* o = uitest::MakeBox(scene, canvas, "Label", {100, 100, 800, 100});
    // Leaves only the text to be drawn from this object.
    o->GetComponent<engine::Image>()->SetEnabled(false);
    auto* text = o->AddComponent<engine::Text>();
    text->text = "<color=#FF0078>Oops!</color> Wrong one";
    text->color = Color::white();

    Draw();
    const RecordingPainter::DrawCall* oops = nullptr;
    // A shadow run can carry the same text as the run above it, so the tag is needed to tell them
    // apart.
    for (const auto& c : painter.calls())
        if (c.text == "Oops!" && c.tag.find("Shadow") == std::string::npos) oops = &c;
    ASSERT_NE(oops, nullptr);
    // The markup colour wins over the component's white: FF in red gives 1 and 00 in green gives
    // 0.
    EXPECT_NEAR(oops->color.r, 1.f, 1e-3f);
    EXPECT_NEAR(oops->color.g, 0.f, 1e-3f);
    // The text splits into two runs, the tagged word and the white rest, and each has its own
    // shadow.
    size_t shadows = painter.WithTag("Shadow").size();
    EXPECT_EQ(shadows, 2u) << "one shadow run under each coloured run";
    // Larger y is lower on screen. Both runs stand on one line, so either shadow can be compared
    // with the first word.
    for (const auto* s : painter.WithTag("Shadow")) EXPECT_GT(s->bounds.y, oops->bounds.y);

    // The new text has no markup, so its only colour is this dark one, and dark text gets no
    // shadow.
    text->color = Color::Hex(0x1d1d1d);
    text->text = "dark on a light card";
    Draw();
    EXPECT_TRUE(painter.WithTag("Shadow").empty());
}

TEST_F(UIRendererTest, AnAnimatedAlphaDrivesTheImageAsTheScreenFadeNeedsIt) {
    engine::Image* img = ImageAt({0, 0, 1080, 1920}, "Fade");
    img->color = {0, 0, 0, 0}; // the fade's own colour is clear; the animation brings the alpha
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "TestFade";
    auto& layer = controller->AddLayer("Base Layer");
    // Both keys hold 0.6, so the expected alpha does not depend on the moment at which the track
    // is sampled.
    layer.AddState("Half", 1.f, true).AddTrack("", "alpha", {{0.f, 0.6f}, {1.f, 0.6f}});
    img->gameObject()->AddComponent<engine::Animator>(
        std::shared_ptr<const engine::AnimatorController>(controller));

    Draw();
    EXPECT_TRUE(painter.calls().empty()) << "before the animator has run, the clear colour stands";
    // One step is enough for the animator to write the alpha, which replaces the image's own 0
    // when it is drawn next.
    scene.Step(1.f / 60.f);
    Draw();
    ASSERT_EQ(painter.calls().size(), 1u);
    EXPECT_NEAR(painter.calls()[0].color.a, 0.6f, 1e-3f);
}

TEST_F(UIRendererTest, WorldCanvasesAreLeftToTheirRenderersAndDrawnInTheirOwnPixels) {
    ImageAt({10, 10, 50, 50}, "ScreenImage");
    GameObject* card = scene.CreateObject("Card");
    card->AddComponent<engine::Canvas>()->worldSpace = true;
    engine::RectTransform::Of(card)->sizeDelta = {340, 220};
    GameObject* name = scene.CreateObject("Name", card);
    // The arguments are anchor, size and position. The image's corner lies 20 right and 30 down
    // from the card's corner at (-170, -110), so at (-150, -80) in canvas pixels.
    engine::RectTransform::Of(name)->Place({0, 0}, {100, 40}, {20, 30});
    name->AddComponent<engine::Image>()->sprite = "uitest_plain";

    Draw();
    ASSERT_EQ(painter.calls().size(), 1u) << "only the screen canvas";
    EXPECT_EQ(painter.calls()[0].bounds, Box(10, 10, 50, 50));

    painter.BeginFrame();
    painter.ClearCalls();
    // The card's renderer maps its pixels into place; here it simply sits at (500, 500).
    painter.Translate({500, 500});
    // Draws the canvas it is given, world space or not; skipping world canvases is left to
    // DrawCanvases. The painter's transform alone places it, so the image ends up at (350, 420).
    engine::UIRenderer::DrawCanvas(*card->GetComponent<engine::Canvas>(), painter);
    ASSERT_EQ(painter.calls().size(), 1u);
    // Canvas pixels around the card's centre pivot: its top-left corner is (-170, -110).
    EXPECT_EQ(painter.calls()[0].bounds, Box(500 - 150, 500 - 80, 100, 40));
}

} // namespace
