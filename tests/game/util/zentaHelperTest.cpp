/*
 * Exercises the shared helpers: plain functions for vectors, colours, random draws and money
 * texts, and routines that change an object over several frames. The plain ones are called
 * directly. The routines are started on a host component and advance as the scene is stepped, with
 * their first step run inside the start itself. That is why some results can be checked before any
 * frame has passed.
 */
#include "game/util/zentaHelper.h"

#include "engine/locale/Culture.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/GameGlobals.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Length of one frame at 60 frames a second, for the tests that count frames.
constexpr float kDt = 1.f / 60.f;

// Has no behaviour of its own; it is there because a routine is started on a component.
struct Host : Component {};

struct ZentaHelperRoutines : ::testing::Test {
    Scene scene;
    Host* host = nullptr;
    Transform* mover = nullptr;
    void SetUp() override {
        testsupport::ResetGameGlobals();
        host = scene.CreateObject("Host")->AddComponent<Host>();
        mover = scene.CreateObject("Mover")->transform();
    }
    // Steps the scene until the routine ends and returns the frames it took, 0 if it had already
    // ended. The limit stops the loop, so a routine that never ends gives back `limit` instead of
    // hanging the test.
    int FramesUntilDone(RoutineHandle h, int limit = 1000) {
        int n = 0;
        while (h.IsRunning() && n < limit) {
            scene.Step(kDt);
            ++n;
        }
        return n;
    }
};
} // namespace

TEST(ZentaHelper, VectorBuildersReplaceOrAddOnlyTheirAxes) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(zentaHelper::SetX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(zentaHelper::SetYZ(v, 8, 7), Vector3(1, 8, 7));
    EXPECT_EQ(zentaHelper::SetXYZ(v, 4, 5, 6), Vector3(4, 5, 6)) << "SetXYZ ignores the vector it is given";
    EXPECT_EQ(zentaHelper::AddXY(v, 1, 1), Vector3(2, 3, 3));
    EXPECT_EQ(zentaHelper::AddZ(v, -3), Vector3(1, 2, 0));
    // The builders return new vectors; the one passed in is unchanged after all the calls above.
    EXPECT_EQ(v, Vector3(1, 2, 3));
}

TEST(ZentaHelper, ColourAlphaAndAlmostEqualIgnoreAlpha) {
    Color c{0.2f, 0.4f, 0.6f, 1};
    EXPECT_EQ(zentaHelper::SetAlpha(c, 0.5f).a, 0.5f);
    // The channels differ by at most 0.01, within the 0.02 allowed, and the alphas of 1 and 0 are
    // not compared. In the next case red differs by 0.05, which is too much.
    EXPECT_TRUE(zentaHelper::AlmostEqual(c, {0.21f, 0.39f, 0.6f, 0}, 0.02f));
    EXPECT_FALSE(zentaHelper::AlmostEqual(c, {0.25f, 0.4f, 0.6f, 1}, 0.02f));
}

TEST(ZentaHelper, GenderSaveTextAndAvoidRepeat) {
    EXPECT_EQ(zentaHelper::GenderSaveText(1), "Fem");
    EXPECT_EQ(zentaHelper::GenderSaveText(0), "");
    // A fixed seed makes the 500 draws the same on every run.
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        // The upper end is left out of the range, so these draws can give 0, 1 or 3.
        int v = zentaHelper::AvoidRepeat(0, 4, 2);
        ASSERT_NE(v, 2);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
    }
    // The range holds nothing but the value to avoid, and that value is returned all the same.
    EXPECT_EQ(zentaHelper::AvoidRepeat(0, 1, 0), 0) << "nothing else to draw";
    EXPECT_EQ(zentaHelper::AvoidRepeat(3, 3, 7), 3) << "an empty range draws its low end";
}

TEST_F(ZentaHelperRoutines, MoveReachesTheTargetAfterItsTimeAndFinishesOneFrameLater) {
    Vector3 target{3, 0, -6};
    RoutineHandle h = host->StartRoutine(zentaHelper::MoveToPosition(mover, target, 1.2f));
    // The first step ran inside the start, before any frame time passed; 72 frames are 1.2 s.
    for (int i = 0; i < 71; ++i) scene.Step(kDt);
    EXPECT_GT((mover->position() - target).sqrMagnitude(), 1e-4f);
    scene.Step(kDt);
    // A tolerance is used here because 72 additions of 1/60 may not sum to exactly 1.2. The extra
    // frame that ends the routine puts the mover exactly on the target, so the last check can ask
    // for equality.
    EXPECT_LT((mover->position() - target).sqrMagnitude(), 1e-8f);
    EXPECT_TRUE(h.IsRunning());
    scene.Step(kDt);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(mover->position(), target);
}

TEST_F(ZentaHelperRoutines, MoveOfAnObjectAlreadyThereSnapsAndEndsAtOnce) {
    mover->SetPosition({1, 1, 1});
    // A gap of about 0.000001 counts as having arrived. The routine ends inside the start, with no
    // frame stepped, and still sets the exact target.
    RoutineHandle h = host->StartRoutine(zentaHelper::MoveToPosition(mover, {1, 1, 1.000001f}, 2.f));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(mover->position().z, 1.000001f);
}

TEST_F(ZentaHelperRoutines, LerpYRotationTakesTheShortWayRound) {
    // From 350 to 10 the short way is 20 degrees up through 0, not 340 back down. Halfway is
    // therefore near 0, while the long way would be near 180.
    mover->SetLocalEulerAngles({10, 350, 0});
    RoutineHandle h = host->StartRoutine(zentaHelper::LerpYRotation(mover, 10, 1.f));
    scene.Step(kDt * 29); // halfway, give or take a frame
    // Adding 360 before the remainder brings an angle such as -5 to 355, so both ways of writing
    // it pass.
    float midway = std::fmod(mover->localEulerAngles().y + 360.f, 360.f);
    EXPECT_TRUE(midway > 355.f || midway < 5.f) << midway;
    FramesUntilDone(h);
    EXPECT_NEAR(std::fmod(mover->localEulerAngles().y + 360.f, 360.f), 10.f, 1e-3);
    EXPECT_EQ(mover->localEulerAngles().x, 10.f) << "the other angles stay";
}

TEST_F(ZentaHelperRoutines, SetActiveLaterAndActivateInHierarchy) {
    GameObject* target = mover->gameObject();
    host->StartRoutine(zentaHelper::IESetActive(target, 0.5f, false));
    // Two steps of 0.25 add up to exactly 0.5 in binary, so the change is due on the second step
    // and not one later.
    scene.Step(0.25f);
    EXPECT_TRUE(target->activeSelf());
    scene.Step(0.25f);
    EXPECT_FALSE(target->activeSelf());

    GameObject* parent = scene.CreateObject("Parent");
    GameObject* child = scene.CreateObject("Child", parent);
    parent->SetActive(false);
    child->SetActive(false);
    // Switching on the child alone would not be enough: it counts as active in the hierarchy only
    // when its parent is active too.
    zentaHelper::ActivateInHierarchy(child);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST(ZentaHelper, MoneyTextIsGroupedByTheCulture) {
    engine::Culture::SetCurrent("en");
    EXPECT_EQ(zentaHelper::NumberAsMoney(0), "$0");
    EXPECT_EQ(zentaHelper::NumberAsMoney(1234567), "$1,234,567");
    EXPECT_EQ(zentaHelper::NumberAsMoney(-500), "$-500");
    engine::Culture::SetCurrent("es");
    EXPECT_EQ(zentaHelper::NumberToString(1234567), "1.234.567");
    // The culture is shared by the whole program, so it is put back to "en" for the tests that
    // follow.
    engine::Culture::SetCurrent("en");
}

TEST_F(ZentaHelperRoutines, SliderWithPercentageShowsItAtOnceAndStopsJustShort) {
    GameObject* o = scene.CreateObject("Slider");
    auto* slider = o->AddComponent<engine::Slider>();
    auto* text = o->AddComponent<engine::Text>();
    slider->SetMaxValue(10);
    slider->SetValue(2);
    RoutineHandle h = host->StartRoutine(zentaHelper::IEAnimateSlider(slider, text, 8, 1.f));
    // The text is already written by the start: 2 of 10 is 20%.
    EXPECT_EQ(text->text, "20%");
    FramesUntilDone(h);
    EXPECT_LT(slider->value(), 8.f);
    EXPECT_GT(slider->value(), 7.8f);
    // The slider ends between 7.8 and 8, so the expected text is worked out from where it stopped.
    // With a maximum of 10, the value times 10 is the percentage.
    EXPECT_EQ(text->text, std::to_string(static_cast<int>(std::lround(slider->value() * 10))) + "%");
}

TEST_F(ZentaHelperRoutines, FadeColorEndsOnTheTargetColour) {
    auto* text = scene.CreateObject("Label")->AddComponent<engine::Text>();
    text->color = {1, 1, 1, 1};
    RoutineHandle h = host->StartRoutine(zentaHelper::FadeColor(text, {0, 0, 0, 0}, 0.5f));
    // Half of the 0.5 s has passed, so red is halfway from 1 to 0.
    scene.Step(0.25f);
    EXPECT_NEAR(text->color.r, 0.5f, 0.01f);
    FramesUntilDone(h);
    EXPECT_EQ(text->color, Color(0, 0, 0, 0));
}
