/*
 * Feeds drags to the door's input, mostly straight to its handlers, and checks the hands, stamp,
 * client's face, trail, music and decisions that follow. The camera is turned 180 degrees, so a
 * negative `dx` moves right on the screen and admits, while a positive one refuses; the threshold
 * is 1 world unit. Pose, stamp and trail follow within the handler call, whereas faces, triggers
 * and routines need frames to be stepped. A decision moves on to the next client and clears
 * `ready`, so a second one needs the door opened again.
 */
#include "tests/game/door/DoorFixture.h"

#include "game/clients/Character_PropertyBlock.h"
#include "game/door/FingerTrail.h"
#include "game/progression/BonusLevelManager.h"
#include "game/door/detail/DoorAudio.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

using Door = DoorFixture;

// Goes through `current` on each call, so the person must already have one.
Character_PropertyBlock* Face(People* p) {
    return p->current->charProperty;
}

// Reads only the card in `rig.id`; the female bouncer has a card of her own in `rig.idFemale`.
std::string Stamp(const DoorRig& rig) {
    return rig.id->stampText()->text;
}

// After a decision, this turning true means that the accept or deny animation has been left.
bool AtRest(const engine::AnimatorStateInfo& s) {
    return s.IsName(InputManager::kCheckId) || s.IsName(InputManager::kCheckClipboard);
}

// Past the threshold the excess is added to or taken from the middle, 0.5: a drag of -1.2 exceeds
// 1 by 0.2 and gives 0.7, and 1.2 gives 0.3. At 9 units the excess is 8, so the result is clamped
// to the end of the range.
TEST(InputManagerMath, SwipePositionLeansTowardsTheDecisionAndStaysInRange) {
    EXPECT_FLOAT_EQ(InputManager::SwipePosition(-1.5f, 1.f), 1.f);
    EXPECT_FLOAT_EQ(InputManager::SwipePosition(1.5f, 1.f), 0.f);
    EXPECT_FLOAT_EQ(InputManager::SwipePosition(-1.2f, 1.f), 0.7f);
    EXPECT_FLOAT_EQ(InputManager::SwipePosition(1.2f, 1.f), 0.3f);
    EXPECT_FLOAT_EQ(InputManager::SwipePosition(-9.f, 1.f), 1.f);
    EXPECT_FLOAT_EQ(InputManager::SwipePosition(9.f, 1.f), 0.f);
}

// The drag table of the door: which pose, stamp and face each held drag gives.
TEST_F(Door, HeldDragScrubsTheHandsStampsTheCardAndMakesTheClientPullAFace) {
    struct Case {
        const char* what;
        float dx;
        bool clipboard, homeless;
        const char* state;
        float time;
        const char* stamp; ///< the stamp text after the drag ("" = untouched)
        int mouth;         ///< the door client's mouth once the expression has played
    };
    constexpr int kBefore = 3; // a sad mouth, so that every change and non-change shows
    // Within the threshold the lean is 0.2 per unit: -0.999 gives 0.5 + 0.1998 = 0.6998, and 0.5
    // gives 0.5 - 0.1 = 0.4. With the rules up there is no card in view to stamp, so the text
    // stays empty even for a full drag.
    const Case cases[] = {
        {"towards admission", -1.5f, false, false, InputManager::kDenyAcceptId, 1.f, "YES", 4},
        {"towards refusal", 1.5f, false, false, InputManager::kDenyAcceptId, 0.f, "NO", 2},
        // Within the threshold the hands already lean with the finger, without a stamp or a face.
        {"within, to the right", -0.999f, false, false, InputManager::kDenyAcceptId, 0.6998f, "", 0},
        {"within, to the left", 0.999f, false, false, InputManager::kDenyAcceptId, 0.3002f, "", 0},
        {"rules up, admission", -1.5f, true, false, InputManager::kDenyAcceptClipboard, 1.f, "", 4},
        {"rules up, refusal", 1.5f, true, false, InputManager::kDenyAcceptClipboard, 0.f, "", 2},
        {"rules up, within", 0.5f, true, false, InputManager::kDenyAcceptClipboard, 0.4f, "", 0},
        {"homeless, admission", -1.5f, false, true, InputManager::kDenyAcceptId, 1.f, "YES", kBefore},
        {"homeless, within", 0.5f, false, true, InputManager::kDenyAcceptId, 0.4f, "", 0},
    };
    // All cases share one rig, so each sets the mouth, stamp and Clipboard parameter afresh, and
    // ends its drag before the next begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        People* door = DoorClient();
        door->isHomeless = c.homeless;
        Face(door)->m_mouthExpresion = kBefore;
        rig.id->stampText()->text.clear();
        arms()->SetBool("Clipboard", c.clipboard);
        Frames(30); // the rest pose settles on the side the bool chose

        Drag(c.dx, false);
        engine::AnimatorStateInfo s = ArmsState();
        EXPECT_TRUE(s.IsName(c.state)) << s.name;
        EXPECT_NEAR(s.normalizedTime, c.time, 1e-3f);
        EXPECT_EQ(Stamp(rig), c.stamp);
        // Pose and stamp are already set at this point, but the expression plays over time; 0.2 s
        // gives it 12 frames.
        Seconds(0.2f);
        EXPECT_EQ(Face(door)->m_mouthExpresion, c.mouth);
        EXPECT_EQ(shift->rights + shift->lefts, 0) << "a held drag never decides";
        input->OnTouchEnd(DragGesture(0.f)); // let go where it began: no decision either
    }
    EXPECT_EQ(shift->rights + shift->lefts, 0);
}

TEST_F(Door, TheTrailTakesItsColourFromTheSwipePosition) {
    Drag(-1.5f, false);
    EXPECT_TRUE(input->trail->gameObject()->activeSelf());
    EXPECT_TRUE(input->trail->emitting);
    EXPECT_EQ(input->trail->startColor, input->gradient.Evaluate(1.f));
    // This is the same drag carried across to the other side, with no new start, so the colour has
    // to follow the finger back.
    input->OnTouchHeld(DragGesture(1.5f));
    EXPECT_EQ(input->trail->startColor, input->gradient.Evaluate(0.f));
    input->OnTouchEnd(DragGesture(0.f));
    EXPECT_FALSE(input->trail->gameObject()->activeSelf());

    // A new short drag to the left after a green one is already on the refusing side, not green.
    Drag(-1.5f, false);
    input->OnTouchEnd(DragGesture(0.f));
    Drag(0.4f, false);
    // With the lean of 0.2 per unit this is 0.5 - 0.08 = 0.42, just on the refusing side of the
    // middle, where the gradient has more red than green.
    EXPECT_EQ(input->trail->startColor,
              input->gradient.Evaluate(0.5f - 0.4f * InputManager::kLeanBelowThreshold));
    EXPECT_GT(input->trail->startColor.r, input->trail->startColor.g);
    input->OnTouchEnd(DragGesture(0.f));
}

TEST_F(Door, ARightReleaseAdmitsOnceGlowsAndLoadsTheNextCardWhenTheHandsAreBack) {
    // Loading the first client's card by hand gives a known name to compare with once the next
    // card arrives.
    input->StartRoutine(rig.id->LoadID(clients[0]));
    Frames(3);
    ASSERT_EQ(rig.id->clientName->text, clients[0]->name());

    Drag(-1.5f);
    EXPECT_EQ(shift->rights, 1);
    EXPECT_EQ(shift->lefts, 0);
    EXPECT_TRUE(input->setToValue.IsRunning());
    EXPECT_FALSE(arms()->GetBool("FakeId"));
    // The release only sets the trigger; the animator takes it up when the scene is next updated.
    Frame();
    EXPECT_TRUE(ArmsState().IsName("ANM_Bouncer_Hands_Accept")) << ArmsState().name;
    EXPECT_GT(input->glowFeedBack->color.a, 0.f);
    EXPECT_EQ(rig.id->clientName->text, clients[0]->name()) << "the next card waits for the hands";

    // The hands are already in the Accept state, so this wait cannot be met by the rest pose from
    // before the drag.
    ASSERT_TRUE(FramesUntil(120, [&] { return AtRest(ArmsState()); }));
    Frames(2);
    EXPECT_EQ(rig.id->clientName->text, clients[1]->name());
    EXPECT_EQ(shift->rights, 1);
}

TEST_F(Door, ALeftReleaseOnAGenuineCardRefusesAtOnce) {
    Drag(1.5f);
    // No frame has run since the release, so the refusal came from the release handler itself,
    // unlike that of a fake card.
    EXPECT_EQ(shift->lefts, 1);
    EXPECT_EQ(shift->rights, 0);
    EXPECT_FALSE(input->setToValue.IsRunning()) << "only an admission glows";
    Frame();
    EXPECT_TRUE(ArmsState().IsName("ANM_Bouncer_Hands_Deny")) << ArmsState().name;
}

TEST_F(Door, AReleaseWithinTheThresholdDecidesNothingAndKeepsTheLastHeldPose) {
    input->OnTouchStart(DragGesture(0.f));
    input->OnTouchHeld(DragGesture(-1.5f));
    // The release lies at -0.5 although the finger was last held at -1.5. The decision goes by the
    // release position, while the pose stays at the 1.0 of the last held one.
    input->OnTouchEnd(DragGesture(-0.5f));
    EXPECT_EQ(shift->rights + shift->lefts, 0);
    EXPECT_FALSE(arms()->GetBool("Accept"));
    EXPECT_FALSE(arms()->GetBool("Deny"));
    Frames(10);
    EXPECT_TRUE(ArmsState().IsName(InputManager::kDenyAcceptId));
    EXPECT_NEAR(ArmsState().normalizedTime, 1.f, 1e-3f);
}

TEST_F(Door, AFakeCardIsTornUpFirstAndRefusedOnlyWhenTheTearHasPlayedOut) {
    People* fake = clients[0];
    fake->correctPhotoID = false;
    input->StartRoutine(rig.id->LoadID(fake));
    Frames(3);
    Id* card = rig.id;
    engine::GameObject* clipboard = input->clipboardMale;

    // On a fake card the refusing release only starts the tear and hides the clipboard; the shift
    // controller hears of it later.
    Drag(1.5f);
    EXPECT_EQ(shift->lefts, 0);
    EXPECT_FALSE(clipboard->activeSelf());
    EXPECT_TRUE(arms()->GetBool("FakeId"));
    EXPECT_TRUE(input->isTearing());

    const double released = engine::Time::time;
    bool sawTorn = false;
    // The condition is evaluated before each frame, so the checks inside run on every frame found
    // with the whole card hidden. The extra drag points towards admission, so if it were wrongly
    // taken it would show up in `rights`.
    ASSERT_TRUE(FramesUntil(200, [&] {
        if (!card->cardRenderer()->enabled()) {
            sawTorn = true;
            EXPECT_TRUE(card->leftTornId->activeSelf());
            EXPECT_TRUE(card->rightTornId->activeSelf());
            EXPECT_FALSE(card->stampGroup()->activeSelf());
            EXPECT_EQ(card->leftTornId->transform()->parent(), card->leftArmRef->transform());
            EXPECT_EQ(shift->lefts, 0) << "refused while the card was still being torn";
        }
        // A second drag in the middle of the tear must not decide again.
        if (sawTorn && shift->lefts == 0) Drag(-1.5f);
        return shift->lefts > 0;
    }));
    // Without this, the checks inside the loop could pass by never having run.
    EXPECT_TRUE(sawTorn);
    EXPECT_EQ(shift->lefts, 1);
    EXPECT_EQ(shift->rights, 0);
    EXPECT_GE(engine::Time::time - released, 1.2 - 1e-3) << "the tear is 1.2 s long";

    // The card comes back whole in the right hand, with the clipboard, and shows the next client.
    EXPECT_TRUE(card->cardRenderer()->enabled());
    EXPECT_TRUE(clipboard->activeSelf());
    EXPECT_FALSE(card->leftTornId->activeSelf());
    // The half has gone back from the left arm to the right one with no offset, so the next tear
    // starts from the same place.
    EXPECT_EQ(card->leftTornId->transform()->parent(), card->rightArmRef->transform());
    EXPECT_EQ(card->leftTornId->transform()->localPosition(), engine::Vector3::zero());
    ASSERT_TRUE(FramesUntil(120, [&] { return card->clientName->text == clients[1]->name(); }));
    // A leftover trigger would need some frames to start another tear, hence the extra second
    // before the counts are checked again.
    Seconds(1.f);
    EXPECT_EQ(shift->lefts, 1);
    EXPECT_EQ(shift->rights, 0);
    EXPECT_FALSE(ArmsState().IsName(InputManager::kDenyFakeId)) << "no second tear from a leftover trigger";
}

TEST_F(Door, DuringABribeTheHandsFreezeLoweredInsteadOfLoadingTheCard) {
    input->StartRoutine(rig.id->LoadID(clients[0]));
    Frames(3);
    Drag(-1.5f);
    // The bribe begins after the release, so the admission stands and only the return of the hands
    // is affected.
    shift->isBribeHappening = true;
    ASSERT_TRUE(FramesUntil(120, [&] { return arms()->speed == 0.f; }));
    // In the rest pose, time 0 is lowered and time 1 is raised, so the hands are stopped at the
    // very start of coming up.
    EXPECT_TRUE(ArmsState().IsName(InputManager::kCheckId));
    EXPECT_NEAR(ArmsState().normalizedTime, 0.f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(ArmsState().normalizedTime, 0.f, 1e-3f) << "frozen";
    EXPECT_EQ(rig.id->clientName->text, clients[0]->name());

    // Outside a bribe this call would jump the pose to time 1, so a time still at 0 shows that it
    // did nothing.
    InputManager::ResetHands();
    EXPECT_NEAR(ArmsState().normalizedTime, 0.f, 1e-3f) << "no reset while a bribe is offered";
    input->ResumeHand();
    EXPECT_EQ(arms()->speed, 1.f);
    Frames(10);
    EXPECT_GT(ArmsState().normalizedTime, 0.f);
}

TEST_F(Door, ResetHandsRaisesTheRestPoseWithANeutralFaceOnceAShiftExists) {
    Face(DoorClient())->m_mouthExpresion = 4;
    arms()->Play(InputManager::kDenyAcceptId, 0, 0.2f);
    // An empty `peopleCopy` stands for no shift. It has to be restored before DoorClient is used
    // again, because that indexes the list without a check.
    auto saved = GameManager::peopleCopy;
    GameManager::peopleCopy.clear();
    InputManager::ResetHands();
    EXPECT_TRUE(ArmsState().IsName(InputManager::kDenyAcceptId)) << "nothing before a shift";
    GameManager::peopleCopy = saved;

    InputManager::ResetHands();
    EXPECT_TRUE(ArmsState().IsName(InputManager::kCheckId));
    // The pose is entered at its end, so the hands are up at once instead of rising from below.
    EXPECT_NEAR(ArmsState().normalizedTime, 1.f, 1e-3f);
    Seconds(0.2f);
    EXPECT_EQ(Face(DoorClient())->m_mouthExpresion, 0);

    arms()->SetBool("Clipboard", true);
    InputManager::ResetHands();
    EXPECT_TRUE(ArmsState().IsName(InputManager::kCheckClipboard));
}

TEST_F(Door, TheAdmissionSweepOpensTheMusicAndGlowsHoldsASecondAndClosesAgain) {
    // Starting muffled matters: if the music were already open, the first wait below would succeed
    // at once and time nothing.
    DoorAudio::SetCutoff(InputManager::kCutoffMuffled);
    // The sweep lasts about 2 s: 0.5 s opening, 1 s held and 0.5 s closing. The checks therefore
    // fall at 0.5 s, at about 1.4 s while it is still held, and at 2 s, with a few frames of
    // tolerance because values change only on frame steps.
    input->setToValue = input->StartRoutine(input->SetToValue(0.5f));
    double began = engine::Time::time;
    ASSERT_TRUE(FramesUntil(120, [] { return DoorAudio::Cutoff() >= InputManager::kCutoffOpen; }));
    EXPECT_NEAR(engine::Time::time - began, 0.5, 2 * kDt);
    EXPECT_FLOAT_EQ(input->glowFeedBack->color.a, 0.5f);
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(DoorAudio::Cutoff(), InputManager::kCutoffOpen) << "held for a second";
    ASSERT_TRUE(FramesUntil(120, [] { return DoorAudio::Cutoff() <= InputManager::kCutoffMuffled; }));
    EXPECT_NEAR(engine::Time::time - began, 2.0, 3 * kDt);
    EXPECT_FLOAT_EQ(input->glowFeedBack->color.a, 0.f);
    Frames(2);
    EXPECT_FALSE(input->setToValue.IsRunning());
}

TEST_F(Door, AnAdmissionRestartsARunningSweepRatherThanStackingASecondOne) {
    Drag(-1.5f);
    // The handle is copied because the second admission replaces `setToValue`, and the old sweep
    // could not be asked about afterwards.
    engine::RoutineHandle first = input->setToValue;
    Frames(70);
    // The first admission shut the door, and a drag at a shut door would not admit anybody.
    GameManager::ready = true;
    Drag(-1.5f);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(input->setToValue.IsRunning());
}

/// A bonus level that only counts what the door tells it.
class CountingBonusLevel : public BonusLevelManager {
public:
    int downs = 0, ups = 0;
    void TouchDown() override { ++downs; }
    void TouchUp() override { ++ups; }
};

TEST_F(Door, TheBonusLevelHearsEveryHeldFrameAndEveryFrameEndAfterTheRelease) {
    InputManager::isBonus = true;
    auto* bonus = scene().CreateObject("Bonus")->AddComponent<CountingBonusLevel>();
    // The door hands its bonus touches to whatever the scene builder gives it.
    InputManager::bonusTouchDown = [bonus] { bonus->TouchDown(); };
    InputManager::bonusTouchUp = [bonus] { bonus->TouchUp(); };
    // These refer to the component's own counters, so later reads see the current values.
    int& downs = bonus->downs;
    int& ups = bonus->ups;
    engine::TouchInput& touch = engine::TouchInput::main();

    touch.Feed({0, engine::PointerEvent::Phase::Down, {540, 1100}});
    // The frame that takes the press counts as the start and not as a held frame, so six frames in
    // all give five calls.
    Frame();
    Frames(5);
    EXPECT_EQ(downs, 5) << "once per held frame";
    touch.Feed({0, engine::PointerEvent::Phase::Up, {540, 1100}});
    Frame();
    EXPECT_EQ(ups, 1) << "from the end of the release frame";
    // The release routine keeps calling once per frame end: one from the release frame and four
    // more make five.
    Frames(4);
    EXPECT_EQ(ups, 5);
    // The new touch is handled before the frame ends, so the routine is stopped before it can make
    // a sixth call.
    touch.Feed({0, engine::PointerEvent::Phase::Down, {540, 1100}});
    Frame();
    Frames(3);
    EXPECT_EQ(ups, 5) << "the next touch stops the release routine";
    EXPECT_EQ(shift->rights + shift->lefts, 0) << "bonus touches never reach the door";
}

TEST_F(Door, TouchesOnControlsObjectsOrADisabledInputAreIgnored) {
    engine::Gesture overUi = DragGesture(-1.5f);
    overUi.isOverGui = true;
    // Both releases below are 1.5 units towards admission and would admit but for the control or
    // the object under the finger.
    input->OnTouchStart(DragGesture(0.f));
    input->OnTouchEnd(overUi);
    engine::Gesture onObject = DragGesture(-1.5f);
    onObject.pickedObject = clients[0]->gameObject();
    input->OnTouchEnd(onObject);
    EXPECT_EQ(shift->rights + shift->lefts, 0);

    input->SetEnabled(false);
    engine::TouchInput::main().Feed({0, engine::PointerEvent::Phase::Down, {300, 1100}});
    Frame();
    engine::TouchInput::main().Feed({0, engine::PointerEvent::Phase::Up, {900, 1100}});
    Frame();
    // The count is 2 because ignored releases are counted too, as both were passed to the handler
    // directly. The touch fed through the touch layer adds nothing.
    EXPECT_EQ(input->releasesHandled(), 2) << "a disabled door input hears nothing";
}

TEST_F(Door, WhileScanningTheDoorDragDecidesNothing) {
    InputManager::SetIsScanning(true);
    Drag(-1.5f);
    EXPECT_EQ(shift->rights + shift->lefts, 0);
    // The flag is set through a static method and so does not belong to this door object; it is
    // put back before the test ends.
    InputManager::SetIsScanning(false);
}

TEST_F(Door, BetweenShiftsDragsSwipeTheJobOfferCards) {
    // With `ready` off and the job offers window showing, the same drags turn the offers instead
    // of deciding on a client.
    GameManager::ready = false;
    int next = 0, previous = 0;
    DoorStandIns::nextJob = [&] { ++next; };
    DoorStandIns::prevJob = [&]() -> engine::Routine {
        ++previous;
        co_return;
    };
    engine::GameObject* offers = scene().CreateObject("JobOffers");
    input->jobOffersWindow = offers;
    Drag(-1.5f);
    Drag(1.5f);
    // Half a unit is within the threshold, so this drag adds to neither count.
    Drag(0.5f);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(previous, 1);
    // Once the window is hidden, a full drag has nothing to act on: no offer turns, and the shut
    // door takes no decision.
    offers->SetActive(false);
    Drag(-1.5f);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(shift->rights + shift->lefts, 0);
}

} // namespace

namespace {

TEST_F(DoorFixture, TheFemaleBouncerUsesHerOwnHandsCardAndClipboard) {
    // The preference must be written before the input is switched back on, since changing it later
    // would leave the male hands in use.
    engine::PlayerPrefs::SetInt("Gender", 1);
    input->SetEnabled(false);
    input->SetEnabled(true); // the saved bouncer is read when the door input is switched on
    rig.handsMale->SetActive(false);
    rig.handsFemale->SetActive(true);
    Frames(2);
    ASSERT_EQ(input->arms(), rig.armsFemale);
    EXPECT_EQ(input->idText, rig.idFemale->stampText());

    clients[0]->correctPhotoID = false;
    input->OnTouchStart(DragGesture(0.f));
    input->OnTouchHeld(DragGesture(1.5f));
    EXPECT_EQ(rig.idFemale->stampText()->text, "NO");
    // The other bouncer's card must stay blank, which shows that the stamp follows the selected
    // hands.
    EXPECT_EQ(rig.id->stampText()->text, "");
    EXPECT_TRUE(rig.armsFemale->GetCurrentAnimatorStateInfo(0).IsName(InputManager::kDenyAcceptId));
    input->OnTouchEnd(DragGesture(1.5f));
    EXPECT_FALSE(input->clipboardFemale->activeSelf());
    EXPECT_TRUE(input->clipboardMale->activeSelf());
    // Her tear has to play out before the refusal arrives, so the wait covers up to 200 frames, a
    // little over 3 s.
    ASSERT_TRUE(FramesUntil(200, [&] { return shift->lefts == 1; }));
    EXPECT_TRUE(input->clipboardFemale->activeSelf()) << "her card was put back together";
}

} // namespace

namespace {

TEST_F(DoorFixture, AFingerHeldWhileTheDoorWasShutDragsFromWhereItIsWhenTheDoorOpens) {
    // This leaves behind an old drag, so a start position wrongly kept from it would look like a
    // large movement later.
    Drag(-3.f, false); // an earlier drag, far to the side
    input->OnTouchEnd(DragGesture(0.f));
    GameManager::ready = false;
    input->OnTouchStart(DragGesture(-1.5f)); // the next finger goes down during the queue's walk
    GameManager::ready = true;
    // The first held frame after the door opens becomes the start of the drag. The finger is 1.5
    // units from the centre line but 0 from that start, so the release decides nothing.
    input->OnTouchHeld(DragGesture(-1.5f));
    input->OnTouchEnd(DragGesture(-1.5f));
    EXPECT_EQ(shift->rights + shift->lefts, 0) << "it has not moved since the door opened";

    GameManager::ready = false;
    input->OnTouchStart(DragGesture(0.f));
    GameManager::ready = true;
    // No held frame came between the opening and this release, so no start was taken, and the 1.5
    // units since the touch do not count.
    input->OnTouchEnd(DragGesture(-1.5f));
    EXPECT_EQ(shift->rights + shift->lefts, 0) << "a release with no drag of its own decides nothing";
}

} // namespace
