/*
 * Checks which renderers of a scene get drawn, in what order, where on screen and into which
 * painter. The fixture builds a scene with one camera, and the tests add small marker renderers or
 * a sprite, run SceneRenderer against a RecordingPainter and read the calls back. Since recorded
 * tags carry the object names, a list of tags shows both the order and what was skipped. Cameras
 * that draw into a texture go through a fake set of target painters, which logs when a target is
 * begun and ended.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTargetPainters.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A renderer that paints a small box at its projected position, so order and placement can be read.
class Dot : public Renderer {
public:
    void Draw(Painter& p, const Camera& cam) override {
        // The box is centred on the projected point, so the centre of its recorded bounds is the
        // projection itself. Depth, layer and enabled state are not looked at here; skipping is
        // left to the caller.
        Vector3 s = cam.WorldToScreenPoint(transform()->position());
        p.FillRect(Box::Centered({s.x, s.y}, {4, 4}), ResolveColor("_MainColor", Color::white()));
    }
};

// Sprite registrations live outside the fixture, so they are cleared both before and after a test
// to keep one test's sprites from reaching the next.
struct SceneRendering : ::testing::Test {
    Scene scene;
    Camera* cam = nullptr;

    void SetUp() override {
        cam = scene.CreateObject("Main Camera")->AddComponent<Camera>();
        SpriteLibrary::Clear();
    }
    void TearDown() override { SpriteLibrary::Clear(); }

    Dot* AddDot(const std::string& name, Vector3 pos, int order = 0) {
        GameObject* o = scene.CreateObject(name);
        o->transform()->SetPosition(pos);
        Dot* d = o->AddComponent<Dot>();
        d->sortingOrder = order;
        return d;
    }
    // Dot pushes no tag itself, so a tag equal to the object's name has been set around its Draw
    // call.
    static std::vector<std::string> Tags(const RecordingPainter& p) {
        std::vector<std::string> out;
        for (const auto& c : p.calls()) out.push_back(c.tag);
        return out;
    }
};

// Hands out the same painter whatever the target, and keeps it as a member, so the fake must
// outlive the drawing and its calls can be read afterwards. The log pairs Begin with End.
class FakeTargets : public RenderTargetPainters {
public:
    RecordingPainter painter{{64, 64}};
    std::vector<std::string> log;
    Painter* Begin(RenderTarget& t, Color) override {
        log.push_back("begin " + std::to_string(t.width));
        return &painter;
    }
    void End(RenderTarget&) override { log.push_back("end"); }
};

} // namespace

TEST_F(SceneRendering, RenderersDrawBySortingOrderThenFarthestFirst) {
    AddDot("near", {0, 0, 5});
    AddDot("far", {0, 0, 50});
    // Farthest of the four, yet expected last: the sorting order is compared before the distance.
    // The dots are also added in an order unlike the expected one, so insertion order alone cannot
    // pass.
    AddDot("overlay", {0, 0, 100}, 1);
    AddDot("middle", {0, 0, 20});
    RecordingPainter p;
    SceneRenderer::DrawCamera(scene, *cam, p);
    EXPECT_EQ(Tags(p), (std::vector<std::string>{"far", "middle", "near", "overlay"}));
}

TEST_F(SceneRendering, TheBackdropEndsBeforeTheFirstRendererOfOrderZeroOrMore) {
    // Where the mark falls, as the number of calls drawn before it.
    class Marking : public RecordingPainter {
    public:
        std::vector<size_t> marks;
        void EndBackdrop() override { marks.push_back(calls().size()); }
    };
    struct Case {
        std::vector<int> orders;
        size_t mark;
    };
    // With orders -100, -90, 0 and 30 the mark falls after two calls. When all orders are negative
    // it comes after the last renderer, and an empty scene still gets one, at 0.
    const Case cases[] = {{{-100, -90, 0, 30}, 2}, {{0, 1}, 0}, {{-5, -1}, 2}, {{}, 0}};
    for (const Case& c : cases) {
        // A scene of its own for each case keeps the dots of earlier cases out of the count.
        Scene s;
        Camera* camera = s.CreateObject("cam")->AddComponent<Camera>();
        for (size_t i = 0; i < c.orders.size(); ++i) {
            GameObject* o = s.CreateObject("dot" + std::to_string(i));
            o->transform()->SetPosition({0, 0, 10});
            o->AddComponent<Dot>()->sortingOrder = c.orders[i];
        }
        Marking p;
        SceneRenderer::DrawCamera(s, *camera, p);
        // The braces make a vector holding the one value c.mark, so this also checks that
        // EndBackdrop is called exactly once per camera.
        EXPECT_EQ(p.marks, (std::vector<size_t>{c.mark})) << c.orders.size() << " renderers";
    }
}

TEST_F(SceneRendering, HiddenBehindOrMaskedRenderersAreSkipped) {
    AddDot("shown", {0, 0, 10});
    AddDot("behind", {0, 0, -10});
    AddDot("off", {0, 0, 10})->SetEnabled(false);
    Dot* inactive = AddDot("inactive", {0, 0, 10});
    inactive->gameObject()->SetActive(false);
    Dot* masked = AddDot("photoOnly", {0, 0, 10});
    masked->gameObject()->layer = 8;
    // Bit n of the mask stands for layer n: clearing bit 8 hides layer 8 from this camera and
    // leaves the other layers visible.
    cam->cullingMask = ~(1 << 8);
    RecordingPainter p;
    SceneRenderer::DrawCamera(scene, *cam, p);
    EXPECT_EQ(Tags(p), (std::vector<std::string>{"shown"}));
}

TEST_F(SceneRendering, CamerasWithATargetDrawFirstIntoTheirOwnPainter) {
    RenderTarget photo(64, 64);
    Camera* photoCam = scene.CreateObject("photoCam")->AddComponent<Camera>();
    photoCam->targetTexture = &photo;
    photoCam->depth = 5;
    AddDot("client", {0, 0, 10});
    FakeTargets targets;
    RecordingPainter screen;
    SceneRenderer::DrawScene(scene, screen, &targets);
    EXPECT_EQ(targets.log, (std::vector<std::string>{"begin 64", "end"}));
    ASSERT_EQ(targets.painter.calls().size(), 1u);
    // Both cameras see the same dot straight ahead, so it lands in the middle of each surface: 64
    // / 2 = 32 here and 1080 / 2 = 540 on the screen. One call on each painter shows that the
    // photo is not drawn onto the screen as well.
    EXPECT_NEAR(targets.painter.calls()[0].bounds.center().x, 32, 0.01f) << "in the target's own pixels";
    ASSERT_EQ(screen.calls().size(), 1u);
    EXPECT_NEAR(screen.calls()[0].bounds.center().x, 540, 0.01f);

    photoCam->SetEnabled(false); // the photo is only taken while its camera is on
    targets.log.clear();
    SceneRenderer::DrawScene(scene, screen, &targets);
    EXPECT_TRUE(targets.log.empty());
}

TEST_F(SceneRendering, ASpriteIsPaintedOverItsProjectedCornersAndFlips) {
    std::vector<Box> seen;
    // Paints just the left half of its box, so that a flip shows up in the recorded bounds. At 100
    // pixels per unit, 200 x 400 pixels make the 2 x 4 world size checked below.
    SpriteLibrary::Register("door", {{200, 400}, 100, [&](Painter& p, const Box& b, Color tint) {
                                         p.FillRect({b.x, b.y, b.width / 2, b.height}, tint);
                                     }});
    GameObject* o = scene.CreateObject("Door");
    o->transform()->SetPosition({0, 0, 10});
    SpriteRenderer* s = o->AddComponent<SpriteRenderer>();
    s->sprite = "door";
    s->color = Color(1, 0, 0, 1);
    EXPECT_EQ(s->worldSize(), Vector2(2, 4));

    RecordingPainter p;
    SceneRenderer::DrawCamera(scene, *cam, p);
    ASSERT_EQ(p.calls().size(), 1u);
    // 4 units tall at distance 10 under a 60 degree field of view.
    float fullHeight = 4.f / (2 * 10 * std::tan(30.f * 3.14159265f / 180.f)) * 1920.f;
    const Box left = p.calls()[0].bounds;
    // The view is 2 * 10 * tan(30°), about 11.55 units high at that distance, so 4 units take
    // about 665 of the 1920 pixels.
    EXPECT_NEAR(left.height, fullHeight, 0.5f);
    EXPECT_NEAR(left.xMax(), 540, 0.5f) << "the sprite's left half lies left of the centre";
    EXPECT_EQ(p.calls()[0].color, Color(1, 0, 0, 1));

    s->flipX = true;
    // Empties the recording so that the first call read below is the flipped one.
    p.ClearCalls();
    SceneRenderer::DrawCamera(scene, *cam, p);
    EXPECT_NEAR(p.calls()[0].bounds.x, 540, 0.5f) << "flipped, the same half shows on the right";
}
