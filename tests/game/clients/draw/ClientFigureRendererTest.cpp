/*
 * Builds a three-client queue in front of a door camera, draws it into a recording painter, and
 * checks which calls came out, in what order, size and colour. The tests find their calls by tag,
 * a path made of the client's name, the name of its current body and the piece. Most tests change
 * a client through its clothes, its face or its kind of body, draw a frame, and look the piece up
 * again. The painter is shared within a test and emptied by each draw, so results must be read
 * before the next frame. The last test instead steps the scene through time and compares drawn
 * positions between frames.
 */
#include "game/clients/draw/ClientFigureRenderer.h"

#include "game/clients/Character_PropertyBlock.h"
#include "game/clients/Character_Settings.h"
#include "game/clients/ClientPartRenderer.h"
#include "scenes/ClientPrefab.h"
#include "game/clients/Clothes_PropertyBlock.h"
#include "game/clients/People.h"
#include "scenes/ClientArt.h"
#include "game/shift/GameController.h"
#include "game/shift/GameManager.h"

#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A small queue seen through the door camera: three clients one place apart, nearest first.
struct FigureQueue : ::testing::Test {
    Scene scene;
    Camera* camera = nullptr;
    std::vector<People*> clients;

    // The globals are reset and the scene made active before anything is created in it. The art is
    // attached last, in one call for the whole scene, so all three clients must exist by then.
    void SetUp() override {
        testsupport::ResetGameGlobals(7);
        Scene::SetActive(&scene);
        {
            // The value from Build lives until the closing brace, so the controller's text and the
            // camera's fields are filled in while it is held, and it is gone before the clients
            // are made.
            auto build = scene.Build();
            auto* gc = scene.CreateObject("GameController")->AddComponent<GameController>();
            gc->txtJson = R"({"partner":[{"maleNames":["Otto"],"femaleNames":["Mei"]}]})";
            GameObject* cam = scene.CreateObject("Main Camera");
            cam->transform()->SetLocalPosition({0.f, 2.55f, 10.7f});
            cam->transform()->SetLocalEulerAngles({8.f, 180.f, 0.f});
            camera = cam->AddComponent<Camera>();
            camera->fieldOfView = 50.f;
        }
        const float xs[] = {0.f, 0.375f, -0.375f};
        for (int i = 0; i < 3; ++i) {
            GameObject* o = BuildClient(scene, nullptr, "Client " + std::to_string(i));
            People* p = o->GetComponent<People>();
            p->Init(People::Gender::male, 30, false);
            // Client i stands at z = -1.35 * i, which is 0, -1.35 and -2.7. With the camera at z =
            // 10.7 looking down the negative z axis, the depths are about 10.7, 12.05 and 13.4, so
            // index 0 is nearest.
            o->transform()->SetLocalPosition({xs[i], 0.f, -1.35f * static_cast<float>(i)});
            p->ResetPositions();
            p->FinishDressing();
            clients.push_back(p);
        }
        AttachClientArt(scene);
    }
    void TearDown() override { testsupport::ReleaseGameGlobals(); }

    /// One frame of the door camera; the calls stay until the next draw.
    const RecordingPainter& Draw() {
        // The reference handed back is the fixture's own painter, so a later Draw also changes
        // what an earlier reference shows.
        painter_.ClearCalls();
        painter_.BeginFrame();
        SceneRenderer::DrawCamera(scene, *camera, painter_);
        return painter_;
    }
    // Gives for example "Client 0/Male/Hat". The middle part is read from the current body at the
    // time of the call, so build the tag after anything that may switch bodies.
    static std::string TagOf(const People* p, const char* piece) {
        return p->gameObject()->name + "/" + p->current->obj->name + "/" + piece;
    }
    RecordingPainter painter_;

    static bool HasColor(const RecordingPainter& painter, const std::string& tag, Color c) {
        // One matching call is enough, since a piece may be drawn in several calls of different
        // colours. The comparison is exact, without tolerance.
        for (const auto* call : painter.WithTag(tag))
            if (call->color == c) return true;
        return false;
    }
};

// Relies on the painter's order: the far client comes first so that nearer ones cover it, and each
// client's calls form one unbroken run.
TEST_F(FigureQueue, FartherClientsAreDrawnSmallerEarlierAndInOnePiece) {
    const RecordingPainter& painter = Draw();
    std::vector<float> heights;
    std::vector<size_t> first, last;
    for (People* p : clients) {
        const std::string tag = p->gameObject()->name;
        Box b = painter.BoundsOf(tag);
        ASSERT_FALSE(b.empty()) << tag << " was not drawn";
        heights.push_back(b.height);
        // The extreme starting values let the first match set both ends. The check above has
        // already stopped the test if the client drew nothing, so the range below is a real one.
        size_t lo = SIZE_MAX, hi = 0, count = 0;
        for (size_t i = 0; i < painter.calls().size(); ++i) {
            const std::string& t = painter.calls()[i].tag;
            // The slash keeps one name from matching a longer one: "Client 1" must not take in
            // "Client 10/Male". Searching backwards from position 0 is a plain prefix test.
            if (t == tag || t.rfind(tag + "/", 0) == 0) lo = std::min(lo, i), hi = std::max(hi, i), ++count;
        }
        // Calls 4, 5 and 6 give 6 - 4 + 1 = 3, equal to the count. If call 5 belonged to someone
        // else, the count would be 2 and the check would fail.
        EXPECT_EQ(hi - lo + 1, count) << tag << ": another client's drawing came in between";
        first.push_back(lo);
        last.push_back(hi);
    }
    // From the depths alone the ratios are about 12.05 / 10.7 = 1.13 and 13.4 / 12.05 = 1.11, so
    // the 5 percent margin leaves room for differences between the figures.
    EXPECT_GT(heights[0], heights[1] * 1.05f);
    EXPECT_GT(heights[1], heights[2] * 1.05f);
    EXPECT_LT(last[2], first[1]);
    EXPECT_LT(last[1], first[0]);
    // The door client stands in the middle of the screen, on the ground below its head.
    Box door = painter.BoundsOf(clients[0]->gameObject()->name);
    EXPECT_NEAR(door.center().x, 540.f, 60.f);
    EXPECT_GT(door.height, 250.f);
}

// One figure renderer per client draws the whole body. A part renderer that was also visible would
// draw its piece a second time, outside the client's unbroken run.
TEST_F(FigureQueue, ThePiecesThemselvesDrawNothing) {
    int figures = 0;
    for (Renderer* r : SceneRenderer::VisibleRenderers(scene, *camera)) {
        EXPECT_EQ(dynamic_cast<ClientPartRenderer*>(r), nullptr) << r->gameObject()->path();
        if (dynamic_cast<ClientFigureRenderer*>(r)) ++figures;
    }
    EXPECT_EQ(figures, 3);
}

TEST_F(FigureQueue, AHiddenPieceIsNotDrawn) {
    People* p = clients[0];
    Clothes_PropertyBlock* clothes = p->current->clothesProperty;
    clothes->m_style_lsSweater = -1; // a sweater would hide the blazer
    clothes->SetHat(-1);
    clothes->SetTopFront(-1);
    const RecordingPainter& bare = Draw();
    // Both lookups must happen before the next Draw, because "bare" and "dressed" name the same
    // painter.
    EXPECT_TRUE(bare.WithTag(TagOf(p, "Hat")).empty());
    EXPECT_TRUE(bare.WithTag(TagOf(p, "Blazer")).empty());
    clothes->SetHat(1);
    clothes->SetTopFront(0);
    const RecordingPainter& dressed = Draw();
    EXPECT_FALSE(dressed.WithTag(TagOf(p, "Hat")).empty());
    EXPECT_FALSE(dressed.WithTag(TagOf(p, "Blazer")).empty());
    // A sweater hides the shirt it replaces.
    clothes->SetLongSleeveSwater(0);
    const RecordingPainter& sweater = Draw();
    EXPECT_TRUE(sweater.WithTag(TagOf(p, "Shirt")).empty());
    EXPECT_FALSE(sweater.WithTag(TagOf(p, "Sweater")).empty());
}

TEST_F(FigureQueue, EveryColourOfTheTableReachesThePainterOnEveryGarment) {
    struct Case {
        const char* piece;
        bool female;
        // Puts the garment on and then overrides its colour, given the colour's index in the
        // table.
        std::function<void(Clothes_PropertyBlock&, int)> wear;
    };
    const std::vector<Case> cases = {
        {"Shirt", false,
         [](Clothes_PropertyBlock& c, int col) { c.SetTopPost(1), c.OverrideShirtColor(col); }},
        {"Sweater", false,
         [](Clothes_PropertyBlock& c, int col) { c.SetLongSleeveSwater(2), c.OverrideShirtColor(col); }},
        {"Blazer", false,
         [](Clothes_PropertyBlock& c, int col) { c.SetTopFront(0), c.OverrideBlazerColor(col); }},
        {"Trousers", false,
         [](Clothes_PropertyBlock& c, int col) { c.SetBottoms(1), c.OverrideShortsColor(col); }},
        {"Shorts", false,
         [](Clothes_PropertyBlock& c, int col) {
             // Trousers and shorts share one setter and one colour override. The style number
             // decides which piece is drawn: 1 is expected under "Trousers", kTrousers under
             // "Shorts".
             c.SetBottoms(ClientPrefab::kTrousers), c.OverrideShortsColor(col);
         }},
        {"Shoes", false, [](Clothes_PropertyBlock& c, int col) { c.SetShoes(2), c.OverrideShoeColor(col); }},
        {"Hat", false, [](Clothes_PropertyBlock& c, int col) { c.SetHat(0), c.OverrideHatColor(col); }},
        {"Dress", true,
         [](Clothes_PropertyBlock& c, int col) { c.m_style_dresses = 0, c.OverrideDressColor(col); }},
    };
    const auto& table = Character_Settings::Default()->m_clothesColors;
    // The loop below indexes the table with 0 to 12, so a shorter table must stop the test here.
    ASSERT_GE(table.size(), 13u);
    People* p = clients[0];
    for (const Case& c : cases) {
        // Init may change which body is current, so the property block is fetched again afterwards
        // and not kept from one case to the next.
        p->Init(c.female ? People::Gender::female : People::Gender::male, 30, false);
        Clothes_PropertyBlock* clothes = p->current->clothesProperty;
        ASSERT_NE(clothes, nullptr);
        // Neither is worn at the start of a case, so a sweater cannot replace the shirt being
        // looked for. The Sweater and Dress cases put their own garment back on in their wear
        // step.
        clothes->m_style_lsSweater = -1;
        clothes->m_style_dresses = -1;
        for (int col = 0; col < 13; ++col) {
            c.wear(*clothes, col);
            const RecordingPainter& painter = Draw();
            EXPECT_TRUE(HasColor(painter, TagOf(p, c.piece), table[static_cast<size_t>(col)]))
                << c.piece << " in colour " << col;
        }
    }
}

// Each client gets a different special state, so a single frame covers all three.
TEST_F(FigureQueue, TheSpecialBodiesShowWhatMakesThemWrong) {
    People* hobo = clients[0];
    People* armed = clients[1];
    People* drunk = clients[2];
    hobo->SetHomeless();
    armed->SetEdgy();
    drunk->SetDrunk();
    const RecordingPainter& painter = Draw();
    const std::string h = hobo->gameObject()->name;
    // The body name is spelled out here, so the check also fails if the homeless client is drawn
    // under some other body.
    EXPECT_FALSE(painter.WithTag(h + "/Hobo/Homeless").empty());
    EXPECT_TRUE(painter.WithTag(h + "/Male").empty()) << "the hidden dressed body must not show";
    EXPECT_FALSE(painter.WithTag(h + "/Hobo/DrunkParticles").empty());
    EXPECT_FALSE(painter.WithTag(TagOf(armed, "Weapon")).empty());
    EXPECT_FALSE(painter.WithTag(TagOf(drunk, "DrunkParticles")).empty());
    // The drunk nose colour of the table reaches the face.
    const Color nose =
        Character_Settings::Default()
            ->m_drunkNoseColors[static_cast<size_t>(drunk->current->charProperty->m_skinColor)];
    // The table is indexed by the skin colour of the body that is current after SetDrunk, so the
    // expected colour must be looked up after that call.
    EXPECT_TRUE(HasColor(painter, TagOf(drunk, "Head/Face"), nose));
}

// The iris colour serves as the sign of open eyes: present with the blink off, absent with it on.
// The property blocks are updated after each change and before the frame is drawn.
TEST_F(FigureQueue, TheFaceFollowsItsValues) {
    People* p = clients[0];
    Character_PropertyBlock* face = p->current->charProperty;
    const Color iris = Character_Settings::Default()->m_eyesColors[static_cast<size_t>(face->m_eyeColor)];
    face->m_blink = false;
    face->UpdatePropertyBlocks();
    EXPECT_TRUE(HasColor(Draw(), TagOf(p, "Head/Face"), iris));
    face->m_blink = true;
    face->UpdatePropertyBlocks();
    EXPECT_FALSE(HasColor(Draw(), TagOf(p, "Head/Face"), iris)) << "closed eyes show no iris";
    // Turned away from the camera the client shows the back of the head, no face.
    face->m_blink = false;
    face->UpdatePropertyBlocks();
    // The camera looks along negative z, so an unturned client faces it along positive z and half
    // a turn shows its back.
    p->transform()->SetLocalEulerAngles({0.f, 180.f, 0.f});
    const RecordingPainter& back = Draw();
    EXPECT_TRUE(back.WithTag(TagOf(p, "Head/Face")).empty());
    // The head must still be there, otherwise an absent client would pass the face check too.
    EXPECT_FALSE(back.WithTag(TagOf(p, "Head")).empty());
}

TEST_F(FigureQueue, AttachingTwiceAddsNothingAndThePoolGrowsDressed) {
    AttachClientArt(scene);
    for (People* p : clients) EXPECT_EQ(p->gameObject()->GetComponents<ClientFigureRenderer>().size(), 1u);
    auto* gc = scene.FindObjectOfType<GameController>(true);
    gc->clientPool = clients;
    // Five clients are asked of a pool of three, so the request goes beyond those that SetUp
    // dressed. The ones added must arrive with a figure renderer, as nothing here attaches art to
    // them.
    std::vector<People*> level = gc->GetLevelClient(5);
    ASSERT_EQ(level.size(), 5u);
    for (People* p : level)
        EXPECT_EQ(p->gameObject()->GetComponents<ClientFigureRenderer>().size(), 1u) << p->gameObject()->name;
}

} // namespace

TEST_F(FigureQueue, TheQueueSwaysThirtyTimesASecondAllAtOnce) {
    // Where each client's body is drawn, frame by frame at 60 Hz (blinks come and go on their own).
    auto where = [&](const People* p) {
        // Joins the positions of all body calls into one text, so two frames can be compared with
        // a plain inequality. Movement too small for the six decimals of to_string counts as
        // standing still.
        std::string out;
        for (const auto* call : painter_.WithTag(TagOf(p, "Body")))
            out += std::to_string(call->fullBounds.x) + "," + std::to_string(call->fullBounds.y) + ";";
        return out;
    };
    std::vector<std::vector<std::string>> frames;
    std::vector<long> ticks;
    // 90 frames at 60 Hz are 1.5 seconds, or about 45 sway steps of two frames each.
    for (int frame = 0; frame < 90; ++frame) {
        scene.Step(1.f / 60.f);
        Draw();
        frames.emplace_back();
        for (const People* p : clients) frames.back().push_back(where(p));
        // The number of the sway step: times 0.05 and 0.06 give floor(1.5) and floor(1.8), both 1,
        // so no body may move between them.
        ticks.push_back(static_cast<long>(std::floor(Time::time * 30)));
    }
    int moves = 0;
    for (size_t f = 1; f < frames.size(); ++f) {
        bool anyMoved = false, allSame = true;
        for (size_t c = 0; c < clients.size(); ++c) {
            const bool moved = frames[f][c] != frames[f - 1][c];
            anyMoved |= moved;
            allSame &= !moved;
        }
        // Only frames within the same step are held to this. When a new step begins, a client may
        // move or stay.
        if (ticks[f] == ticks[f - 1]) {
            EXPECT_TRUE(allSame) << "frame " << f << ": nobody moves between two steps of the sway";
        }
        // Adds one for a frame in which at least one client moved. Without the final check on this
        // count, a queue that never moved would pass.
        moves += anyMoved;
    }
    EXPECT_GT(moves, 3) << "the sway shows";
}
