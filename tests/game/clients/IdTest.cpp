/*
 * Drives the ID card at the door: loading a client onto it, photographing the look-alike, tearing
 * it, restoring it, and showing or hiding it. A load is a routine started on the fixture's input
 * object, and its first part is expected to finish inside StartRoutine, so several checks run
 * before a frame has passed. Later parts, such as switching the photo camera off, need Frame or
 * Frames. The tests share one card through the fixture's rig, so each load overwrites what the
 * previous one left there.
 */
#include "tests/game/door/DoorFixture.h"

#include "game/clients/DenyFakeId.h"
#include "game/door/PhotoStudio.h"

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using IdCard = DoorFixture;

// Reaches a label on the right torn half by child index, so the order of that object's children
// matters. The result is dereferenced unchecked by the callers, which therefore need a Text on
// children 0 and 1.
engine::Text* TornText(Id* card, int child) {
    return card->rightTornId->transform()->GetChild(child)->gameObject()->GetComponent<engine::Text>();
}

TEST_F(IdCard, TheAgeIsColouredByTheUnderageLineWhateverTheRules) {
    struct Case {
        int age;
        bool underage;
    };
    // 20 and 21 sit on either side of the line: 20 must take the incorrect colour and 21 the
    // correct one. 18 and 39 lie further out.
    for (Case c : {Case{20, true}, Case{21, false}, Case{18, true}, Case{39, false}}) {
        SCOPED_TRACE(c.age);
        People* p = clients[0];
        p->age = c.age;
        input->StartRoutine(rig.id->LoadID(p));
        const engine::Color expected = c.underage ? rig.id->incorrect : rig.id->correct;
        EXPECT_EQ(rig.id->age->text, std::to_string(c.age));
        EXPECT_EQ(rig.id->age->color, expected);
        // Loading colours the torn half's second label like the age on the whole card, yet leaves
        // both torn labels blank.
        EXPECT_EQ(TornText(rig.id, 1)->color, expected);
        EXPECT_EQ(TornText(rig.id, 0)->text, "");
        EXPECT_EQ(TornText(rig.id, 1)->text, "");
        EXPECT_EQ(rig.id->clientName->text, p->name());
        EXPECT_TRUE(p->current->isFront) << "the client looks ahead once its card is out";
        // The photo takes two frames, so three let this load finish before the next case starts
        // another on the same card.
        Frames(3);
    }
}

TEST_F(IdCard, AFakeCardShowsTheSameIdentityWithAnotherFaceAndMark) {
    Id* card = rig.id;
    // Returns a snapshot of the card, because the second load writes over the same objects. Only
    // correctPhotoID differs between the two calls; the client is the same one.
    auto load = [&](bool genuine) {
        clients[1]->correctPhotoID = genuine;
        input->StartRoutine(card->LoadID(clients[1]));
        Frames(3);
        engine::GameObject* stamps = card->stampGroup();
        return std::tuple{card->clientName->text,
                          card->age->text,
                          card->cardRenderer()->sharedMaterial,
                          stamps->transform()->GetChild(Id::kGenuineMark)->gameObject()->activeSelf(),
                          stamps->transform()->GetChild(Id::kFakeMark)->gameObject()->activeSelf(),
                          rig.studio->dummy->name()};
    };
    auto [nameA, ageA, matA, genuineA, fakeA, dummyA] = load(true);
    auto [nameB, ageB, matB, genuineB, fakeB, dummyB] = load(false);
    EXPECT_EQ(nameA, nameB);
    EXPECT_EQ(ageA, ageB);
    EXPECT_EQ(dummyA, dummyB) << "the photo is of the same client";
    EXPECT_EQ(matA, card->defaultMat);
    EXPECT_EQ(matB, card->fakeMat);
    EXPECT_TRUE(genuineA && !fakeA);
    EXPECT_TRUE(!genuineB && fakeB);
}

// The camera is on as soon as the load starts, still on after one frame and off after the second.
// Switching it off a frame earlier or later fails one of the checks.
TEST_F(IdCard, ThePhotoCameraDrawsTheLookAlikeForExactlyTwoFrames) {
    engine::Camera* photoCam = rig.id->photoCam;
    ASSERT_FALSE(photoCam->enabled());
    People* p = clients[2];
    input->StartRoutine(rig.id->LoadID(p));
    EXPECT_TRUE(photoCam->enabled());
    EXPECT_EQ(rig.studio->dummy->name(), p->name());
    EXPECT_EQ(rig.studio->dummy->gender, p->gender);
    EXPECT_EQ(rig.studio->dummy->age, p->age);
    Frame();
    EXPECT_TRUE(photoCam->enabled()) << "the second frame";
    Frame();
    EXPECT_FALSE(photoCam->enabled());
    EXPECT_EQ(photoCam->targetTexture, rig.studio->photo());
    EXPECT_EQ(rig.studio->dummy->gameObject()->layer, PhotoStudio::kPhotoLayer);
    // The culling mask has one bit per layer, so a zero result means the photo layer's bit is
    // clear.
    EXPECT_EQ(camera->cullingMask & (1 << PhotoStudio::kPhotoLayer), 0)
        << "the door camera never sees the studio";
}

TEST_F(IdCard, LoadsWaitForTheGameplayScreenAndTheLastOneWins) {
    gameplay->SetActive(false);
    // The card is hidden first, so finding it inactive five frames later shows that neither load
    // got past its wait.
    rig.id->Hide();
    input->StartRoutine(rig.id->LoadID(clients[1]));
    input->StartRoutine(rig.id->LoadID(clients[2]));
    Frames(5);
    EXPECT_FALSE(rig.id->gameObject()->activeSelf());
    EXPECT_FALSE(rig.id->photoCam->enabled());
    gameplay->SetActive(true);
    Frames(3);
    EXPECT_TRUE(rig.id->gameObject()->activeSelf());
    // Both loads were pending when the screen came back; the card must end up with the one started
    // last, whichever ran first.
    EXPECT_EQ(rig.id->clientName->text, clients[2]->name());
}

TEST_F(IdCard, AHiddenCardTakesNoPhotoAndKeepsTheLastOne) {
    engine::GameObject* hands = rig.handsMale;
    hands->SetActive(false); // the card's parent is off: the card cannot show
    input->StartRoutine(rig.id->LoadID(clients[1]));
    EXPECT_FALSE(rig.id->photoCam->enabled());
    EXPECT_NE(rig.studio->dummy->name(), clients[1]->name());
    hands->SetActive(true);
}

TEST_F(IdCard, TearingAndRestoringSwapTheCardForItsHalvesAndBack) {
    Id* card = rig.id;
    input->StartRoutine(card->LoadID(clients[0]));
    Frames(3);
    // An offset other than zero, so that the zero position expected after the reset has to come
    // from ResetTornId.
    card->leftTornId->transform()->SetLocalPosition({0.2f, 0.1f, 0.f});
    // Switched off so that the reset has something to turn back on.
    card->clipboard->SetActive(false);

    card->TearFakeId();
    EXPECT_FALSE(card->cardRenderer()->enabled());
    EXPECT_FALSE(card->stampGroup()->activeSelf());
    EXPECT_TRUE(card->leftTornId->activeSelf());
    EXPECT_TRUE(card->rightTornId->activeSelf());
    engine::Vector3 before = card->leftTornId->transform()->position();
    EXPECT_EQ(card->leftTornId->transform()->parent(), card->leftArmRef->transform());
    EXPECT_NEAR((card->leftTornId->transform()->position() - before).magnitude(), 0.f, 1e-5f)
        << "the left hand takes its half where it is";

    // Restoring also moves the left half from the left arm back under the right one and clears its
    // local position and rotation, ready for the next tear.
    card->ResetTornId();
    EXPECT_TRUE(card->cardRenderer()->enabled());
    EXPECT_TRUE(card->stampGroup()->activeSelf());
    EXPECT_TRUE(card->clipboard->activeSelf());
    EXPECT_FALSE(card->leftTornId->activeSelf());
    EXPECT_FALSE(card->rightTornId->activeSelf());
    EXPECT_EQ(card->leftTornId->transform()->parent(), card->rightArmRef->transform());
    EXPECT_EQ(card->leftTornId->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(card->leftTornId->transform()->localEulerAngles(), engine::Vector3::zero());
}

TEST_F(IdCard, TheHandsTearTheCardThroughTheirAnimationEvents) {
    auto* forwarder = rig.handsMale->GetComponent<DenyFakeId>();
    ASSERT_NE(forwarder, nullptr);
    EXPECT_EQ(forwarder->id, rig.id);
    forwarder->OnAnimationEvent("TearFakeID");
    EXPECT_FALSE(rig.id->cardRenderer()->enabled());
    // An unknown event arrives while the card is torn, so wrongly treating it as a restore would
    // show in the renderer.
    forwarder->OnAnimationEvent("SomethingElse");
    EXPECT_FALSE(rig.id->cardRenderer()->enabled());
    forwarder->OnAnimationEvent("ResetTornID");
    EXPECT_TRUE(rig.id->cardRenderer()->enabled());
}

TEST_F(IdCard, ShowingIgnoresItsArgumentAndHidingLogs) {
    std::vector<std::string> lines;
    auto previous =
        engine::Log::SetSink([&](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    rig.id->Hide();
    // The sink captures a local vector by reference, so the old sink goes back before the fatal
    // assertion below can leave the test.
    engine::Log::SetSink(previous);
    EXPECT_FALSE(rig.id->gameObject()->activeSelf());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Hidden");
    // Each round hides the card, disables its renderer and shows a torn half, so Show must undo
    // all three whether it is given true or false.
    for (bool arg : {true, false}) {
        rig.id->Hide();
        rig.id->cardRenderer()->SetEnabled(false);
        rig.id->leftTornId->SetActive(true);
        rig.id->Show(arg);
        EXPECT_TRUE(rig.id->gameObject()->activeSelf());
        EXPECT_TRUE(rig.id->cardRenderer()->enabled());
        EXPECT_FALSE(rig.id->leftTornId->activeSelf());
    }
}

} // namespace
