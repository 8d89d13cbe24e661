/*
 * Runs clients through their life at the door: being given a body, name and clothes, queueing,
 * blinking, being judged, walking off and being reset for another shift. The fixture builds two
 * clients from the template in a scene of its own, and the tests advance that scene in fixed steps
 * of a sixtieth of a second. Init comes first in most tests, since it picks the body that current
 * and anim refer to and starts the blink routine; the Set methods then turn the client into a
 * special kind. Timings are measured by stepping until a condition holds, so their tolerances are
 * given in frames.
 */
#include "game/clients/Character_PropertyBlock.h"
#include "scenes/ClientPrefab.h"
#include "game/clients/Clothes_PropertyBlock.h"
#include "game/clients/People.h"
#include "game/clients/BlobShadowFollower.h"
#include "game/shift/GameController.h"
#include "game/shift/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace engine;

namespace {
// A fixed step makes the timings repeatable; a tolerance such as 1.5f * kDt is one and a half
// frames, or 0.025 s.
constexpr float kDt = 1.f / 60.f;

bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return (a - b).magnitude() < eps;
}
// Folds the angle into -180 to 180 degrees so that a left turn compares as a negative number: 330
// becomes -30, and -190 becomes 170. fmod keeps the sign of its input, hence the two corrections.
float Yaw(const Transform* t) {
    float y = std::fmod(t->localEulerAngles().y, 360.f);
    return y > 180.f ? y - 360.f : (y < -180.f ? y + 360.f : y);
}

// A scene with the names and two clients built from the template, given the names and the rejection goal.
struct Client : ::testing::Test {
    Scene scene;
    GameController* gc = nullptr;
    Transform* goal = nullptr;
    People* p = nullptr;
    People* other = nullptr;

    void SetUp() override {
        testsupport::ResetGameGlobals(11);
        Scene::SetActive(&scene);
        {
            // The inner braces end the build scope before the clients are created, with the names
            // and the goal already in place.
            auto build = scene.Build();
            gc = scene.CreateObject("GameController")->AddComponent<GameController>();
            // Two names per list are few enough for a test to spell out every possible result.
            gc->txtJson = R"({"partner":[{"maleNames":["Otto","Kofi"],"femaleNames":["Mei","Ines"]}]})";
            goal = scene.CreateObject("RejectedGoal")->transform();
            // Away from x = 0, so that the goal and its mirror image at (-3, 0, 2) are different
            // places and the two exit walks can be told apart.
            goal->SetPosition({3, 0, 2});
        }
        p = BuildClient(scene, nullptr, "Client (0)")->GetComponent<People>();
        other = BuildClient(scene, nullptr, "Client (1)")->GetComponent<People>();
        // Both references must be in place before a test starts: Init draws from names, and the
        // exit walks are laid out from rejectedGoal.
        for (People* c : {p, other}) {
            c->names = gc;
            c->rejectedGoal = goal;
        }
    }
    void TearDown() override { testsupport::ReleaseGameGlobals(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(kDt);
    }
    /// Steps until `done` holds; returns the seconds that took, or -1 after `limit` seconds.
    template <class F> float SecondsUntil(F done, float limit = 10) {
        // The condition is tested before stepping, so one that already holds gives 0 and costs no
        // frame. Callers must rule out the -1 of a timeout, either with a check against 0 or by
        // comparing with a positive time.
        for (int i = 0; i * kDt <= limit; ++i) {
            if (done()) return i * kDt;
            Step();
        }
        return -1;
    }
    // Looks at the object's own switch only, so a body counts as shown even while its client is
    // inactive.
    static bool Shown(const GameObject* o) { return o->activeSelf(); }
    GameObject* Child(int i) const { return p->transform()->GetChild(i)->gameObject(); }
    // Reads the animator the client currently uses, which for a homeless client is not the one of
    // its current body.
    std::string State(const People* c, int layer = 0) const {
        return c->anim ? c->anim->GetCurrentAnimatorStateInfo(layer).name : "";
    }
};
} // namespace

TEST_F(Client, TheTemplateKeepsTheChildOrderTheGameAddresses) {
    // The position in this list is the child index, so inserting a child anywhere but at the end
    // shifts the ones after it and breaks lookups by number.
    const char* names[] = {"Shadow", "Hobo", "Female", "Male", "Edgy", "DrunkParticles", "FightParticles"};
    ASSERT_EQ(p->transform()->childCount(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Child(i)->name, names[i]);
    EXPECT_EQ(p->blobShadow, Child(0)->GetComponent<BlobShadowFollower>());
    EXPECT_EQ(p->hobo, Child(1));
    EXPECT_EQ(p->female.obj, Child(2));
    EXPECT_EQ(p->male.obj, Child(3));
    EXPECT_EQ(p->edgy.obj, Child(4));
    EXPECT_EQ(p->drunkParticles, Child(5));
    EXPECT_EQ(p->fightParticles, Child(6));
    EXPECT_FALSE(Shown(p->drunkParticles) || Shown(p->fightParticles));
    // The exit behaviours look for the client two levels above the animated object.
    for (const People::Character* c : {&p->female, &p->male, &p->edgy}) {
        EXPECT_EQ(c->anim->gameObject()->parent()->parent(), p->gameObject());
        // Child 2 of a body is the point that the blob shadow is expected to follow in the tests
        // below.
        EXPECT_EQ(c->obj->transform()->GetChild(2)->gameObject()->name, "Hips");
        ASSERT_NE(c->charProperty, nullptr);
        ASSERT_NE(c->clothesProperty, nullptr);
        EXPECT_NE(c->id, nullptr);
    }
    EXPECT_NE(p->hobo->transform()->GetChild(0)->gameObject()->GetComponent<Animator>(), nullptr);
}

TEST_F(Client, EveryBodyHasEnoughStylesForAVariedQueue) {
    for (const People::Character* c : {&p->female, &p->male}) {
        const Clothes_PropertyBlock* k = c->clothesProperty;
        EXPECT_GE(k->m_renderer_topsPost.size(), 6u);
        EXPECT_GE(k->m_renderer_lssweater.size(), 4u);
        EXPECT_GE(k->m_renderer_topsFront.size(), 4u);
        EXPECT_GE(k->m_renderer_shoes.size(), 4u);
        EXPECT_GE(k->m_renderer_accesories.size(), 2u);
        EXPECT_GE(k->m_renderer_hats.size(), 1u);
        EXPECT_GE(k->PantsCount(), 4);
        // The cast to int keeps the subtraction signed; in unsigned arithmetic a shortfall would
        // wrap to a huge number and pass.
        EXPECT_GE(static_cast<int>(k->m_renderer_bottoms.size()) - k->PantsCount(), 3);
        // Trousers and shorts share one list, split at PantsCount. With four trousers and three
        // shorts, indices 0 to 3 are trousers and 4 to 6 are shorts, so a choice of either kind is
        // a plain index range.
        for (size_t i = 0; i < k->m_renderer_bottoms.size(); ++i)
            EXPECT_EQ(k->m_renderer_bottoms[i].clotheType, static_cast<int>(i) < k->PantsCount()
                                                               ? Rule::ClotheType::pants
                                                               : Rule::ClotheType::shorts)
                << "trousers come first";
        EXPECT_EQ(c->charProperty->m_renderer_nose.size(), 4u);
        EXPECT_GE(c->charProperty->m_renderer_hair.size(), 8u);
    }
    EXPECT_GE(p->female.clothesProperty->m_renderer_dresses.size(), 5u);
    EXPECT_TRUE(p->female.clothesProperty->m_renderer_dresses.size() > 0 &&
                !p->female.charProperty->m_isMale);
    // Compares pointers across two clients and two genders. With the material shared, per-client
    // looks have to go through property blocks; writing to the material would change everybody.
    EXPECT_EQ(p->male.charProperty->m_renderer_body->sharedMaterial,
              other->female.charProperty->m_renderer_body->sharedMaterial)
        << "every client shares one material";
}

TEST_F(Client, InitChoosesTheBodyOfTheGenderAndANameFromTheLists) {
    p->Init(People::Gender::female, 25, false);
    EXPECT_EQ(p->current, &p->female);
    EXPECT_EQ(p->anim, p->female.anim);
    EXPECT_TRUE(Shown(p->female.obj));
    EXPECT_FALSE(Shown(p->male.obj) || Shown(p->edgy.obj) || Shown(p->hobo));
    EXPECT_EQ(p->age, 25);
    // Last names are expected from the male list, so a woman here can be called Mei Otto but never
    // Otto Mei.
    const std::set<std::string> female{"Mei", "Ines"}, last{"Otto", "Kofi"};
    auto space = p->name().find(' ');
    ASSERT_NE(space, std::string::npos);
    EXPECT_TRUE(female.count(p->name().substr(0, space))) << p->name();
    EXPECT_TRUE(last.count(p->name().substr(space + 1))) << p->name();
    EXPECT_EQ(State(p), "Idle");
    EXPECT_EQ(p->blobShadow->m_follow, p->female.obj->transform()->GetChild(2));

    // A second Init on the same client must hide the old body and replace the running blink
    // routine instead of adding another.
    p->Init(People::Gender::male, 30, false);
    EXPECT_EQ(p->current, &p->male);
    EXPECT_TRUE(Shown(p->male.obj) && !Shown(p->female.obj));
    EXPECT_EQ(scene.routines().Count(p), 1u) << "a client never runs more than one blink routine";
}

TEST_F(Client, EmptyNameListsLeaveEmptyNameParts) {
    gc->maleNames.clear(), gc->femaleNames.clear(), gc->lastNames.clear();
    p->Init(People::Gender::female, 25, false);
    // The separating space remains even when both parts are empty, and drawing from an empty list
    // must not fail.
    EXPECT_EQ(p->name(), " ");
}

TEST_F(Client, AStepUpTheQueueBlinksWalksAndCallsReadyOneFrameAfterArriving) {
    p->Init(People::Gender::male, 30, false);
    p->transform()->SetLocalPosition({0.3f, 0, -2.7f});
    const Vector3 to{0, 0, -1.35f};
    int readyCalls = 0, readyFrame = -1, stopFrame = -1;
    // The second argument decides whether the callback is used at all; the next test passes false
    // there and expects no call.
    p->Walk(
        to, true, [&] { ++readyCalls, readyFrame = Time::frameCount; }, false);
    EXPECT_TRUE(p->current->charProperty->m_blink) << "the eyes close as the step begins";
    // The walk animation waits for the eyes to open, so the flag is still off at this point.
    EXPECT_FALSE(p->anim->GetBool("Walk"));
    float opened = SecondsUntil([&] { return !p->current->charProperty->m_blink; });
    EXPECT_NEAR(opened, 0.1f, 1.5f * kDt);
    EXPECT_TRUE(p->anim->GetBool("Walk"));
    EXPECT_EQ(p->current->charProperty->m_eyeDirection_horizontal, 0.f);
    // Counted from the moment the eyes opened, so the two times are added before being compared
    // with 1.3 s. Each measurement can be a frame off, hence the wider tolerance.
    float walked = SecondsUntil([&] { return !p->anim->GetBool("Walk"); });
    stopFrame = Time::frameCount;
    EXPECT_NEAR(opened + walked, 1.3f, 2.5f * kDt) << "0.1 s eyes closed and 1.2 s walking";
    EXPECT_TRUE(Near(p->transform()->localPosition(), to));
    EXPECT_EQ(readyCalls, 0) << "not on the frame the client stops";
    Step();
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(readyFrame, stopFrame + 1);
    // Two more seconds would expose a callback that repeats or a walk routine that never ends.
    Step(120);
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(scene.routines().Count(p), 1u) << "only the new blink routine is left";
}

TEST_F(Client, AStepWithoutReadyOrOnAnInactiveClientCallsNothing) {
    p->Init(People::Gender::male, 30, false);
    int calls = 0;
    p->Walk(
        {0, 0, 0}, false, [&] { ++calls; }, false);
    // 120 frames are 2 s, longer than the 1.3 s a step takes, so a late callback would be noticed
    // too.
    Step(120);
    EXPECT_EQ(calls, 0);

    other->Init(People::Gender::male, 30, false);
    other->transform()->SetLocalPosition({0, 0, -4});
    // The body is moved off its client's origin so that the reset of its pose can be seen, while
    // the client itself must stay at z = -4.
    other->current->obj->transform()->SetLocalPosition({0.2f, 0, 0.1f});
    other->gameObject()->SetActive(false);
    other->Walk(
        {0, 0, 0}, true, [&] { ++calls; }, false);
    Step(120);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Near(other->transform()->localPosition(), {0, 0, -4})) << "no step runs";
    EXPECT_TRUE(Near(other->current->obj->transform()->localPosition(), {})) << "the body's pose is reset";
}

TEST_F(Client, BlinksComeInRoundsOfUpToTwoWithTheGazeWanderingUntilTheIdIsHandedOver) {
    // The eyes of a double blink reopen and close again within one frame, so a round shows as one
    // closure of 0.1 s or 0.2 s; rounds are 3 s apart (a round of no blinks makes it 6 s).
    struct Closure {
        double start, end;
        float gaze; ///< where the eyes look once they open
    };
    // Steps the scene and notes each closure with times relative to the start of the recording.
    // closedAt is -1 while the eyes are open; a closure still unfinished when the time is up is
    // dropped, because its length is unknown.
    auto record = [&](double seconds) {
        std::vector<Closure> out;
        Character_PropertyBlock* face = p->current->charProperty;
        double closedAt = -1, t0 = Time::time;
        while (Time::time - t0 < seconds) {
            Step();
            if (face->m_blink && closedAt < 0) closedAt = Time::time;
            if (!face->m_blink && closedAt >= 0) {
                out.push_back({closedAt - t0, Time::time - t0, face->m_eyeDirection_horizontal});
                closedAt = -1;
            }
        }
        return out;
    };
    auto multipleOf3 = [](double gap) {
        // Adding 0.1 carries gaps just short of a multiple over the wrap: 2.95 s gives 0.05 and 3
        // s gives 0.1, both under the limit of 0.15, while 4.5 s gives 1.6 and fails.
        double r = std::fmod(gap + 0.1, 3.0);
        return gap > 2.9 && (r < 0.1 + 3 * kDt || r > 3 - 3 * kDt + 0.1);
    };
    std::set<float> gazes;
    std::set<int> tenths;
    // A single seed might not produce both blink lengths and all three gazes, so the results of
    // four are pooled before the sets are compared.
    for (uint64_t seed : {3u, 4u, 5u, 6u}) {
        Random::InitState(seed);
        p->Init(People::Gender::female, 25, false);
        auto closures = record(30);
        ASSERT_GE(closures.size(), 3u);
        for (size_t i = 0; i < closures.size(); ++i) {
            const double length = closures[i].end - closures[i].start;
            // A double blink is made of two waits, each of which can overrun by part of a frame,
            // so it gets the larger tolerance.
            EXPECT_TRUE(std::abs(length - 0.1) < 1.5 * kDt || std::abs(length - 0.2) < 2.5 * kDt) << length;
            // Rounding to tenths absorbs the frame error: 0.117 s counts as 1 and 0.217 s as 2.
            tenths.insert(static_cast<int>(std::lround(length * 10)));
            gazes.insert(closures[i].gaze);
            if (i > 0) {
                EXPECT_TRUE(multipleOf3(closures[i].start - closures[i - 1].end))
                    << closures[i].start - closures[i - 1].end;
            }
        }
    }
    EXPECT_EQ(tenths, (std::set<int>{1, 2})) << "single and double blinks";
    EXPECT_EQ(gazes, (std::set<float>{-0.6f, 0.f, 0.6f}));
    // Set without another Init, so the blink routine already running has to notice the flag by
    // itself.
    p->current->isFront = true;
    for (auto& c : record(15))
        EXPECT_EQ(c.gaze, 0.f) << "a client who handed over its ID looks straight ahead";
}

TEST_F(Client, TheFirstBlinkComesWithinThreeSecondsOfARoundThatBlinks) {
    // Init with many seeds: when the first round blinks at all, it begins within [0, 3] s.
    int early = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Random::InitState(seed);
        p->Init(People::Gender::male, 30, false);
        float first = SecondsUntil([&] { return p->current->charProperty->m_blink; }, 12);
        ASSERT_GE(first, 0.f);
        // Covers first rounds without a blink. The blink must then fall just after a multiple of 3
        // s: at 6.05 s the remainder is 0.05, under an allowance of about 0.15 that grows with the
        // number of rounds waited.
        double r = std::fmod(first, 3.0);
        EXPECT_TRUE(first <= 3 + 2 * kDt || r < 3 * kDt * (first / 3 + 1)) << first;
        if (first <= 3 + 2 * kDt) ++early;
    }
    // Two thirds of 30 seeds would be 20 early blinks; asking for more than 15 leaves room for
    // chance.
    EXPECT_GT(early, 15) << "two rounds in three blink";
}

TEST_F(Client, AcceptedClientsWalkIntoTheClubAndSwitchOff) {
    p->Init(People::Gender::male, 30, false);
    p->Accept();
    EXPECT_EQ(p->current->charProperty->m_mouthExpresion, 4);
    // The face changes inside Accept, but the animator needs a frame to enter its new state.
    Step();
    EXPECT_EQ(State(p), "Accepted");
    const Vector3 into{-3, 0, 2}; // the mirror image of the rejection goal
    float arrived = SecondsUntil([&] { return Near(p->transform()->position(), into); });
    EXPECT_NEAR(arrived, 4.f, 3 * kDt);
    EXPECT_NEAR(Yaw(p->transform()), -30.f, 0.01f);
    // Arriving does not end the exit: the client stays active until its animation is over, so
    // anything that watches for the inactive object sees it later than the arrival.
    EXPECT_TRUE(p->gameObject()->activeSelf());
    float off = SecondsUntil([&] { return !p->gameObject()->activeSelf(); });
    EXPECT_GE(off, 0.f) << "the client switches itself off when its exit state ends";
    // off is counted from the arrival, so the sum is the length of the whole exit.
    EXPECT_LT(arrived + off, 5.f);
}

TEST_F(Client, RefusedClientsWalkToTheRejectionGoal) {
    p->Init(People::Gender::female, 19, false);
    p->Deny();
    EXPECT_EQ(p->current->charProperty->m_mouthExpresion, 3);
    Step();
    EXPECT_EQ(State(p), "Denied");
    float arrived = SecondsUntil([&] { return Near(p->transform()->position(), goal->position()); });
    EXPECT_NEAR(arrived, 2.3f, 3 * kDt);
    // The turn is +30 degrees here and -30 for an accepted client, matching goals on opposite
    // sides.
    EXPECT_NEAR(Yaw(p->transform()), 30.f, 0.01f);
    EXPECT_GE(SecondsUntil([&] { return !p->gameObject()->activeSelf(); }, 1), 0.f);
}

TEST_F(Client, AnAdmittedArmedClientFinishesItsGestureFirst) {
    p->Init(People::Gender::female, 30, false);
    p->SetEdgy();
    p->Accept();
    // The client starts at the origin, so the first position that is not near zero marks the first
    // frame of walking. 0.4333 s is 26 frames, and one more passes before the movement shows.
    float started = SecondsUntil([&] { return !Near(p->transform()->position(), {}); });
    EXPECT_NEAR(started, 0.4333f + kDt, 2 * kDt);
}

TEST_F(Client, AnAdmittedFighterIsSentAwayWhileItsPartnerGoesIn) {
    p->Init(People::Gender::male, 30, false);
    p->transform()->SetPosition({-0.5f, 0, 0});
    p->SetAsFighter(other);
    p->Accept();
    Step();
    // A fighter plays the accepted animation even though its path leads to the rejection goal, so
    // the state name does not tell where it is going.
    EXPECT_EQ(State(p), "Accepted");
    Step();
    EXPECT_EQ(State(other), "Accepted") << "the partner is let in";
    float away = SecondsUntil([&] { return Near(p->transform()->position(), goal->position()); });
    EXPECT_NEAR(away, 2.3f, 3 * kDt) << "the fighter takes the refusal walk";
    // The partner's walk is already under way when this search starts, so only the arrival is
    // checked and not its duration.
    EXPECT_GE(SecondsUntil([&] { return Near(other->transform()->position(), {-3, 0, 2}); }), 0.f);
}

TEST_F(Client, DrunkClientsShowItOnTheFaceTheWalkAndTheParticles) {
    p->Init(People::Gender::male, 30, false);
    p->SetDrunk();
    EXPECT_TRUE(p->isDrunk);
    EXPECT_TRUE(p->current->charProperty->m_isDrunk);
    // The flag on the face is not enough by itself; it also has to reach the property block that
    // the body is drawn with.
    EXPECT_EQ(p->current->charProperty->m_renderer_body->propertyBlock().GetFloat("_Drunk"), 1.f);
    EXPECT_EQ(p->anim->runtimeAnimatorController(), p->drunkAnimator);
    EXPECT_TRUE(Shown(p->drunkParticles));
}

TEST_F(Client, HomelessClientsShowTheHomelessBodyAndDressTheHiddenMaleOne) {
    // Starts as a woman so that the change to the male gender below is a real one.
    p->Init(People::Gender::female, 30, false);
    p->SetHomeless();
    EXPECT_TRUE(p->isHomeless);
    EXPECT_EQ(p->gender, People::Gender::male);
    EXPECT_TRUE(Shown(Child(1)));
    EXPECT_FALSE(Shown(Child(2)) || Shown(Child(3)) || Shown(Child(4)));
    EXPECT_EQ(p->current, &p->male) << "current stays on the hidden male body";
    // anim and current part ways here: movement plays on the homeless body, while clothes and face
    // still belong to the hidden male one. Code that takes the animator from current would drive a
    // body nobody sees.
    EXPECT_EQ(p->anim, p->hobo->transform()->GetChild(0)->gameObject()->GetComponent<Animator>());
    EXPECT_EQ(p->blobShadow->m_follow, p->hobo->transform()->GetChild(0)->GetChild(2));
    EXPECT_TRUE(Shown(p->drunkParticles));
    EXPECT_GE(p->age, 18);
    EXPECT_LE(p->age, 39);
    p->FinishDressing();
    EXPECT_TRUE(p->hasShirt && p->hasPants && p->hasShoes);

    // The next shift's regular client shows a regular body again.
    p->Undress();
    // Init has to hide the homeless body as well, since the same client object is used again.
    p->Init(People::Gender::male, 30, false);
    EXPECT_TRUE(Shown(p->male.obj) && !Shown(p->hobo));
}

TEST_F(Client, ArmedClientsAreMenInTheEdgyBodyWithOnlyAccessoriesLeftToChoose) {
    p->Init(People::Gender::female, 27, false);
    p->SetEdgy();
    EXPECT_TRUE(p->isEdgy);
    EXPECT_EQ(p->gender, People::Gender::male);
    EXPECT_EQ(p->age, 27);
    EXPECT_EQ(p->current, &p->edgy);
    EXPECT_TRUE(Shown(p->edgy.obj));
    EXPECT_FALSE(Shown(p->female.obj) || Shown(p->male.obj) || Shown(p->hobo));
    // These flags mark the outfit as already chosen, which is what keeps FinishDressing from
    // replacing it below.
    EXPECT_TRUE(p->hasPants && p->hasShirt && p->hasShoes && p->hasBlazer);
    EXPECT_EQ(p->edgy.clothesProperty->m_color_topFront, 1);
    // The shadow is expected on the hips of the hidden male body, not on those of the edgy one
    // being shown.
    EXPECT_EQ(p->blobShadow->m_follow, p->male.obj->transform()->GetChild(2));
    Clothes_PropertyBlock* c = p->edgy.clothesProperty;
    // Five styles are noted before dressing and must be unchanged after it; the accessory is left
    // out because it may still be drawn.
    const int blazer = c->m_style_topFront, shirt = c->m_style_topPost, bottom = c->m_style_bottom;
    const int shoes = c->m_style_shoes, sweater = c->m_style_lsSweater;
    p->FinishDressing();
    EXPECT_EQ(c->m_style_topFront, blazer);
    EXPECT_EQ(c->m_style_topPost, shirt);
    EXPECT_EQ(c->m_style_bottom, bottom);
    EXPECT_EQ(c->m_style_shoes, shoes);
    EXPECT_EQ(c->m_style_lsSweater, sweater);
}

TEST_F(Client, FinishDressingGivesBlazersOnlyToWrongClientsAndFillsOnlyWhatIsMissing) {
    int blazers[2] = {0, 0};
    const int runs = 200;
    for (int correct = 0; correct < 2; ++correct)
        for (int i = 0; i < runs; ++i) {
            // Both verdicts run through the same 200 seeds, so a difference in the blazer counts
            // comes from the verdict and not from luck.
            Random::InitState(100 + i);
            p->Undress();
            p->ResetClothes();
            p->Init(People::Gender::male, 30, false);
            p->correct = correct;
            // ResetClothes leaves a man with blazer 0, so it is taken off here and dressing starts
            // without one.
            p->male.clothesProperty->m_style_topFront = -1;
            p->FinishDressing();
            EXPECT_TRUE(p->hasShirt && p->hasPants && p->hasShoes);
            if (p->hasBlazer) ++blazers[correct];
            int acc = p->male.clothesProperty->m_style_accesories;
            // The style is used as an index, with -1 for none, so a draw equal to the list's size
            // would already be out of range.
            EXPECT_TRUE(acc >= -1 &&
                        acc < static_cast<int>(p->male.clothesProperty->m_renderer_accesories.size()))
                << "a man draws at most the last accessory";
        }
    EXPECT_EQ(blazers[1], 0) << "clients who may enter get a blazer only from the dress code";
    // Of 200 wrong clients, between 76 and 124 may get a blazer; the wide band suits a random
    // draw.
    EXPECT_NEAR(blazers[0] / double(runs), 0.5, 0.12);

    p->Undress();
    p->Init(People::Gender::female, 30, false);
    // The flag and the style are set together: the flag tells FinishDressing that the shirt is
    // chosen, and the style is what must survive.
    p->hasShirt = true;
    p->female.clothesProperty->SetTopPost(3);
    p->FinishDressing();
    EXPECT_EQ(p->female.clothesProperty->m_style_topPost, 3) << "a chosen shirt stays";
}

TEST_F(Client, FightersStandMirroredAndSquareUp) {
    p->Init(People::Gender::female, 26, false);
    // The partner is inactive and has not been through Init, so SetAsFighter has to wake it, dress
    // it and make it male by itself.
    other->gameObject()->SetActive(false);
    p->transform()->SetPosition({-0.5f, 0, -5.4f});
    p->SetAsFighter(other);
    EXPECT_TRUE(p->isFighter);
    EXPECT_EQ(p->fightPartner, other);
    EXPECT_EQ(p->gender, People::Gender::male);
    EXPECT_TRUE(Shown(p->fightParticles));
    EXPECT_TRUE(other->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(other->fightParticles));
    EXPECT_EQ(other->gender, People::Gender::male);
    // The partner takes the fighter's place mirrored in x: -0.5 becomes 0.5, with the same depth
    // in the queue.
    EXPECT_TRUE(Near(other->transform()->position(), {0.5f, 0, -5.4f}));
    EXPECT_TRUE(other->hasShirt && other->hasPants);

    Step(30);
    p->Fight();
    EXPECT_EQ(p->anim->GetInteger("IdleFight"), 1);
    EXPECT_EQ(other->anim->GetInteger("IdleFight"), 1);
    // The angles depend on where each one stands, not on who was set as the fighter: the partner
    // at x = 0.5 gets 15 degrees and the other at -0.5 gets 160.
    EXPECT_NEAR(Yaw(other->transform()), 15.f, 0.01f) << "the one further along +x";
    EXPECT_NEAR(Yaw(p->transform()), 160.f, 0.01f);
    EXPECT_EQ(scene.routines().Count(p), 0u) << "every routine of the fighter stops";
    for (People* f : {p, other}) {
        EXPECT_EQ(f->current->charProperty->m_mouthExpresion, 3);
        EXPECT_EQ(f->current->charProperty->m_eyebrowExpression, 1);
        // With the blink routine stopped nothing would open the eyes again, so Fight must leave
        // them open even if it interrupts a blink.
        EXPECT_FALSE(f->current->charProperty->m_blink);
    }
    Step(2);
    EXPECT_EQ(State(p), "Fight");
}

TEST_F(Client, UndressClearsEveryVerdictAndWhatAnEarlierShiftLeftOnTheFace) {
    p->Init(People::Gender::male, 30, false);
    // Several kinds are piled onto one client so that a single Undress has to clear all their
    // traces.
    p->SetDrunk();
    p->SetAsFighter(other);
    p->correct = p->isXRays = true;
    // Any transform will do here; it only has to be something other than null.
    p->visualAid = goal;
    p->male.isFront = true;
    p->Undress();
    EXPECT_FALSE(p->isFighter || p->isEdgy || p->isXRays || p->correct || p->isDrunk || p->isHomeless);
    EXPECT_FALSE(p->correctPhotoID) << "a client the lineup does not set again reads as carrying a fake ID";
    EXPECT_FALSE(p->hasPants || p->hasShirt || p->hasShoes || p->hasBlazer);
    EXPECT_EQ(p->fightPartner, nullptr);
    EXPECT_EQ(p->visualAid, nullptr);
    EXPECT_FALSE(p->male.isFront) << "the next shift's client glances about until its card is loaded";
    EXPECT_FALSE(Shown(p->drunkParticles) || Shown(p->fightParticles));
    EXPECT_FALSE(p->male.charProperty->m_isDrunk) << "no red nose on a sober client of the next shift";
    // Clearing the field alone would leave the old value in the property block, and the body would
    // still be drawn drunk.
    EXPECT_EQ(p->male.charProperty->m_renderer_body->propertyBlock().GetFloat("_Drunk"), 0.f);
}

TEST_F(Client, ResetClothesPutsBothBodiesInTheirStartOutfit) {
    for (Clothes_PropertyBlock* c : {p->female.clothesProperty, p->male.clothesProperty}) {
        // Values that differ from the start outfit, so a field the reset forgets keeps its 5 or 1
        // and fails below.
        c->m_color_hat = c->m_color_shoes = c->m_color_bottom = c->m_color_dresses = 5;
        c->m_color_topPost = c->m_color_topFront = c->m_color_accesories = 5;
        c->m_style_lsSweater = c->m_style_hat = 1;
    }
    p->ResetClothes();
    struct Start {
        Clothes_PropertyBlock* c;
        int bottom, blazer;
    };
    // The two bodies start differently: a woman with bottom 0 and no blazer, a man with bottom 2
    // and blazer 0. The remaining values are the same for both.
    for (Start s : {Start{p->female.clothesProperty, 0, -1}, Start{p->male.clothesProperty, 2, 0}}) {
        const Clothes_PropertyBlock* c = s.c;
        for (int color : {c->m_color_hat, c->m_color_shoes, c->m_color_bottom, c->m_color_dresses,
                          c->m_color_topPost, c->m_color_topFront, c->m_color_accesories})
            EXPECT_EQ(color, 0);
        EXPECT_EQ(c->m_style_hat, -1);
        EXPECT_EQ(c->m_style_shoes, 0);
        EXPECT_EQ(c->m_style_bottom, s.bottom);
        EXPECT_LT(c->m_style_dresses, 0);
        EXPECT_EQ(c->m_style_topPost, 0);
        EXPECT_EQ(c->m_style_topFront, s.blazer);
        EXPECT_EQ(c->m_style_lsSweater, -1);
        EXPECT_EQ(c->m_style_accesories, -1);
    }
}

TEST_F(Client, ResetPositionsZeroesTheBodiesAndFacesTheDoor) {
    p->Init(People::Gender::male, 30, false);
    p->transform()->SetPosition({0.375f, 0, -2.7f});
    p->male.obj->transform()->SetLocalPosition({0.1f, 0, 0.4f});
    p->male.obj->transform()->SetLocalEulerAngles({0, 40, 0});
    p->ResetPositions();
    EXPECT_TRUE(Near(p->male.obj->transform()->localPosition(), {}));
    EXPECT_NEAR(Yaw(p->male.obj->transform()), 0.f, 0.01f) << "the body turns with its client";
    Vector3 toDoor = (Vector3{0, 0, 0} - p->transform()->position()).normalized();
    // Both vectors have length one, so a dot product above 0.999 means the client faces the door
    // at the origin to within about 2.6 degrees.
    EXPECT_GT(Vector3::Dot(p->transform()->forward(), toDoor), 0.999f);
}

TEST_F(Client, ThePhotoModelCopiesIdentityAndFace) {
    p->Init(People::Gender::female, 20, false);
    Character_PropertyBlock* f = p->current->charProperty;
    f->m_skinColor = 6, f->m_eyeColor = 8, f->m_hairColor = 11, f->m_eyeShape = 3, f->m_mouthExpresion = 4;
    f->m_eyebrowType = 2, f->m_eyebrowExpression = 1, f->m_noseStyle = 2, f->m_hairStyle = 7;
    // Pushes the fields into the property blocks; without it the colours compared below would not
    // reflect the values just set.
    f->UpdatePropertyBlocks();
    // This client has had no Init, so its body, name and age must all come from the copy.
    People* dummy = other;
    dummy->AssingFrom(p);
    EXPECT_EQ(dummy->gender, People::Gender::female);
    EXPECT_EQ(dummy->age, 20);
    EXPECT_EQ(dummy->name(), p->name());
    EXPECT_EQ(dummy->current, &dummy->female);
    EXPECT_TRUE(Shown(dummy->female.obj));
    const Character_PropertyBlock* d = dummy->current->charProperty;
    EXPECT_EQ(std::tuple(d->m_skinColor, d->m_eyeColor, d->m_hairColor, d->m_eyeShape, d->m_mouthExpresion,
                         d->m_eyebrowType, d->m_eyebrowExpression, d->m_noseStyle, d->m_hairStyle),
              std::tuple(6, 8, 11, 3, 4, 2, 1, 2, 7));
    // The fields can match while the drawn colours do not, so what the model's body is rendered
    // with is compared as well.
    for (const char* color : {"_SkinColor", "_BlushOverlayColor", "_IrisColor", "_EyebrowsColor"})
        EXPECT_EQ(d->m_renderer_body->propertyBlock().GetColor(color),
                  f->m_renderer_body->propertyBlock().GetColor(color))
            << color;
    EXPECT_EQ(d->m_renderer_body->propertyBlock().GetVector("_Offsets_B"),
              f->m_renderer_body->propertyBlock().GetVector("_Offsets_B"));

    // The one value that is not copied as it stands: -1 becomes 0 on the model.
    f->m_hairStyle = -1;
    dummy->AssingFrom(p);
    EXPECT_EQ(dummy->current->charProperty->m_hairStyle, 0)
        << "a hairless client's model gets the first hair";

    p->SetEdgy();
    dummy->AssingFrom(p);
    EXPECT_TRUE(dummy->isEdgy);
    EXPECT_EQ(dummy->current, &dummy->edgy);
}

TEST_F(Client, DancingClientsDanceAtTheirOwnSpeedWithTheirOwnController) {
    auto ownController = p->male.anim->runtimeAnimatorController();
    // Makes the client's male controller differ from the one on the body, so a dancer that was
    // given it after all would fail the comparison below.
    p->maleAnimator = ClientPrefab::DefaultController(ClientPrefab::Controller::female); // a different one
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        p->Init(People::Gender::male, 30, true);
        // Read without a step in between, so Init itself has to put the animator into the dance.
        EXPECT_EQ(State(p), "Dancing") << "a dancer never plays Idle from Init";
        EXPECT_GE(p->anim->speed, 0.8f);
        EXPECT_LE(p->anim->speed, 1.2f);
        // The speed varies with the seed, but the controller must stay the body's own through all
        // 20 runs.
        EXPECT_EQ(p->anim->runtimeAnimatorController(), ownController);
    }
}

TEST_F(Client, AnExpressionChangeBouncesTheBody) {
    p->Init(People::Gender::male, 30, false);
    Step();
    p->current->charProperty->ChangeExpression(4, 0);
    Step();
    // Layer 1 holds the bounce, so the body can bounce while layer 0 goes on with its own state.
    EXPECT_EQ(State(p, 1), "Bounce");
    // One second is enough for the bounce to end; the new mouth must outlast it.
    Step(60);
    EXPECT_EQ(p->current->charProperty->m_mouthExpresion, 4);
    EXPECT_EQ(State(p, 1), "Still");
}
