/*
 * Draws the door scene through its camera into a painter that records calls, then judges the
 * backdrop by the tags, boxes, colours and order of those calls. Each test picks a time of night
 * through DrawWorld, which leaves just that frame's calls to look at. Boxes are in screen pixels
 * on a 1080 by 1920 screen, with y growing downwards.
 */
#include "game/ui/draw/BackdropRenderer.h"

#include "game/shift/GameController.h"
#include "scenes/WorldArt.h"
#include "tests/scenes/SceneFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

using engine::Box;
using engine::RecordingPainter;

namespace {

class BackdropRendererTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The world art goes in after the base fixture has made the scene and before any test
        // draws it.
        AttachWorldArt(scene());
        gc_ = scene().FindObjectOfType<GameController>(true);
        ASSERT_NE(gc_, nullptr);
    }

    /// What the door camera draws of the world, at `time`.
    void DrawWorld(Level::LEVELTIME time) {
        gc_->SetLandscape(time);
        painter_.BeginFrame();
        // Some tests draw several times; without clearing, the boxes and indexes of an earlier
        // frame would mix with the new one.
        painter_.ClearCalls();
        engine::SceneRenderer::DrawCamera(scene(), *refs().camera, painter_);
    }

    // Gives the index of the first call with this tag. A tag that was not drawn gives the number
    // of calls, one past the last index, so a lookup with at() throws on it.
    size_t IndexOf(const std::string& tag) const {
        const auto& calls = painter_.calls();
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].tag == tag) return i;
        return calls.size();
    }

    GameController* gc_ = nullptr;
    RecordingPainter painter_;
};

TEST_F(BackdropRendererTest, TheStreetAndTheSkyFillTheDoorViewBehindEverything) {
    DrawWorld(Level::LEVELTIME::_01_9pm);
    // The far picture covers the top of the screen, the street the bottom, before anything else is drawn.
    Box sky = painter_.BoundsOf("Landscape");
    // The edges may lie beyond the screen but not inside it, so no strip at the top or the sides
    // is left bare.
    EXPECT_LE(sky.y, 0.f);
    EXPECT_GE(sky.xMax(), 1080.f);
    EXPECT_LE(sky.x, 0.f);
    Box street = painter_.BoundsOf("Street");
    EXPECT_GE(street.yMax(), 1920.f);
    EXPECT_LE(street.x, 0.f);
    EXPECT_GE(street.xMax(), 1080.f);
    EXPECT_LT(IndexOf("Landscape"), IndexOf("Street"));
}

TEST_F(BackdropRendererTest, EachTimeOfNightPaintsADifferentPicture) {
    // Colours are kept as tuples because a set needs an order. Two times of night with the same
    // colour would fall together and leave fewer than four entries.
    std::set<std::tuple<float, float, float>> skies, streets;
    for (auto t : {Level::LEVELTIME::_01_9pm, Level::LEVELTIME::_02_12am, Level::LEVELTIME::_03_3am,
                   Level::LEVELTIME::_INSIDE}) {
        DrawWorld(t);
        const auto& first = painter_.calls().at(IndexOf("Landscape"));
        skies.insert({first.color.r, first.color.g, first.color.b});
        // The street's biggest piece: the pavement under the queue, or the dance floor's tile nearest by.
        const RecordingPainter::DrawCall* ground = nullptr;
        // Size is the area of the call's box; of two equal pieces the one drawn first is kept.
        for (const auto* c : painter_.WithTag("Street"))
            if (!ground || c->bounds.width * c->bounds.height > ground->bounds.width * ground->bounds.height)
                ground = c;
        ASSERT_NE(ground, nullptr);
        streets.insert({ground->color.r, ground->color.g, ground->color.b});
    }
    EXPECT_EQ(skies.size(), 4u);
    EXPECT_EQ(streets.size(), 4u);
}

TEST_F(BackdropRendererTest, RopePostsShrinkWithDistanceAndStayOutOfTheClub) {
    DrawWorld(Level::LEVELTIME::_02_12am);
    Box nearPost = painter_.BoundsOf("Stanchion L0"), farPost = painter_.BoundsOf("Stanchion L6");
    ASSERT_GT(nearPost.height, 0.f);
    // A tag that was not drawn has an empty box, so both posts must be shown to exist first: with
    // a far height of 0, the comparison below would hold for any near post.
    ASSERT_GT(farPost.height, 0.f);
    EXPECT_GT(nearPost.height, farPost.height * 1.5f) << "the nearer post is the bigger one";
    EXPECT_GT(nearPost.yMax(), farPost.yMax()) << "and it stands lower on the screen";
    // Later calls paint over earlier ones, so the far post has to come first for the near one to
    // cover it.
    EXPECT_LT(IndexOf("Stanchion L6"), IndexOf("Stanchion L0")) << "farther posts are drawn first";
    // Left posts stand on the screen's left of the queue, right posts on its right.
    EXPECT_LT(nearPost.center().x, 540.f);
    // 540 is the middle of the 1080 pixel width.
    EXPECT_GT(painter_.BoundsOf("Stanchion R0").center().x, 540.f);

    // Inside the club the post is not drawn at all, which shows as a box of zero width.
    DrawWorld(Level::LEVELTIME::_INSIDE);
    EXPECT_EQ(painter_.BoundsOf("Stanchion L0").width, 0.f);
}

TEST_F(BackdropRendererTest, TheStreetMovesWithTheCamerasShake) {
    DrawWorld(Level::LEVELTIME::_01_9pm);
    Box before = painter_.BoundsOf("Stanchion L0");
    engine::Transform* cam = refs().camera->transform();
    cam->SetLocalPosition(cam->localPosition() + engine::Vector3{0.2f, 0.1f, 0});
    // The same time of night is drawn again, so the camera's move is the one thing that differs
    // between the two boxes. The differences are taken without sign: the test asks that the street
    // moves, not which way.
    DrawWorld(Level::LEVELTIME::_01_9pm);
    Box after = painter_.BoundsOf("Stanchion L0");
    EXPECT_GT(std::fabs(after.x - before.x), 5.f);
    EXPECT_GT(std::fabs(after.y - before.y), 2.f);
}

} // namespace
