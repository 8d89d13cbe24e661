/*
 * Plays the door scene headless and checks what was painted, by finding recorded draw calls again
 * by tag, text and box. A test first opens the door, then steps frames or drives the animator by
 * hand, and at last draws the scene into a fresh recorder that it can question. Cameras with a
 * target paint into recorders of their own, which outlive the single picture so that the photo can
 * be examined later. The "Gender" preference picks the hands and the card, so tags are built from
 * the chosen hands' object name. Positions are measured on a 1080 by 1920 screen, with y growing
 * downwards.
 */
#include "scenes/DoorArt.h"

#include "game/clients/Id.h"
#include "scenes/ClientArt.h"
#include "game/door/CameraVibration.h"
#include "game/door/FingerTrail.h"
#include "game/door/InputManager.h"
#include "game/door/PhotoStudio.h"
#include "game/door/draw/BouncerHandsRenderer.h"
#include "game/door/draw/CardArt.h"
#include "tests/scenes/SceneFixture.h"

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTargetPainters.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>

namespace {

using engine::Box;
using engine::DrawKind;
using engine::RecordingPainter;

/// Pictures of cameras with a target, recorded instead of painted; each finished picture counts as new.
class RecordingTargets : public engine::RenderTargetPainters {
public:
    // Starts a new recorder of the target's size and drops the one before, so a target keeps its
    // latest picture and not a pile of old calls. Pointers taken from the earlier recorder die
    // here. The background colour is not recorded.
    engine::Painter* Begin(engine::RenderTarget& target, engine::Color) override {
        auto& p = painters_[&target];
        p = std::make_unique<RecordingPainter>(
            engine::Vector2{static_cast<float>(target.width), static_cast<float>(target.height)});
        return p.get();
    }
    // The raised version is how a test learns that a picture was finished: 0 means that none was.
    void End(engine::RenderTarget& target) override { ++target.version; }
    // Gives null for a target that was not drawn yet; otherwise the pointer holds until the next
    // Begin for the same target.
    const RecordingPainter* Of(const engine::RenderTarget* target) const {
        auto it = painters_.find(target);
        return it == painters_.end() ? nullptr : it->second.get();
    }

private:
    std::map<const engine::RenderTarget*, std::unique_ptr<RecordingPainter>> painters_;
};

// Allows a slack of 2 at the edges for rounding. An empty inner box fails outright, so something
// that was not drawn cannot pass as lying inside.
bool Inside(const Box& inner, const Box& outer) {
    return !inner.empty() && outer.Inflated(2).Contains(inner);
}

} // namespace

/// The door as the player sees it, drawn headless: the shift is open and the first client's card loaded.
class DoorArtTest : public SceneFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AttachDoorArt(scene());
    }

    /// The door open for the first client, with the card loaded and the hands fully raised.
    void OpenDoor() {
        // An ASSERT that fails here leaves this helper alone, not the test that called it; the
        // test still ends as failed.
        OpenLevel(1);
        ASSERT_TRUE(WaitForDoor());
        // The card is filled some steps after the door opens, so this waits for the client's name
        // to appear on it. The 40 frames that follow raise the hands, and as they go through
        // Frames they also take the photo camera's picture.
        ASSERT_TRUE(StepUntil(300, [this] { return card()->clientName->text == DoorClient()->name(); }));
        Frames(40);
    }
    /// Frames stepped, with the pictures of the cameras that draw into a target taken as a window would
    /// take them (the screen itself is drawn only when a test looks at it).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The step comes before the drawing, so each picture shows the state that the step has
            // just produced.
            Step();
            for (engine::Camera* c : scene().FindObjectsOfType<engine::Camera>())
                if (c->isActiveAndEnabled() && c->targetTexture)
                    if (engine::Painter* p = targets_.Begin(*c->targetTexture, c->backgroundColor)) {
                        engine::SceneRenderer::DrawCamera(scene(), *c, *p);
                        targets_.End(*c->targetTexture);
                    }
        }
    }
    // The caller must keep the result alive as long as it uses what FindText or WithTag returned,
    // since those point into the recorder.
    std::unique_ptr<RecordingPainter> Draw() {
        auto p = std::make_unique<RecordingPainter>();
        engine::SceneRenderer::DrawScene(scene(), *p, &targets_);
        return p;
    }

    // Read afresh at each call, so card(), arms() and hands() follow the preference as soon as a
    // test changes it.
    bool female() const { return engine::PlayerPrefs::GetInt("Gender") == 1; }
    Id* card() const { return female() ? refs().door.idFemale : refs().door.id; }
    engine::Animator* arms() const { return female() ? refs().door.armsFemale : refs().door.arms; }
    std::string hands() const { return arms()->gameObject()->name; }

    // Shared by Frames and Draw, so a picture taken while the door opened can still be looked up
    // with Of at the end of a test.
    RecordingTargets targets_;
};

class DoorArtBouncers : public DoorArtTest {
protected:
    void SetUp() override {
        DoorArtTest::SetUp();
        // Set after the scene is built but before OpenDoor opens the level, so the shift starts
        // with the wanted bouncer and OpenDoor waits on the right card.
        engine::PlayerPrefs::SetInt("Gender", GetParam());
    }
};

TEST_P(DoorArtBouncers, CardIsHeldInTheLowerMiddleWithTheClientsNameAndAge) {
    OpenDoor();
    auto p = Draw();
    const Box cardBox = p->BoundsOf(hands() + "/Card");
    ASSERT_FALSE(cardBox.empty());
    // The centre must lie between 324 and 756 across and below 960, and the card must be wider
    // than 378. The ranges are wide so that small changes to the pose don't break the test.
    EXPECT_GT(cardBox.center().x, 1080 * 0.3f);
    EXPECT_LT(cardBox.center().x, 1080 * 0.7f);
    EXPECT_GT(cardBox.center().y, 1920 * 0.5f) << "the card is held low, under the client's face";
    EXPECT_LT(cardBox.yMax(), 1920.f);
    EXPECT_GT(cardBox.width, 1080 * 0.35f) << "big enough to read";

    const auto* name = p->FindText(DoorClient()->name());
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(Inside(name->bounds, cardBox));
    // The tag proves that the name was painted as part of the card, and not by something else that
    // happens to lie over it.
    EXPECT_EQ(name->tag, hands() + "/Card");
    const auto* age = p->FindText(std::to_string(DoorClient()->age));
    ASSERT_NE(age, nullptr);
    EXPECT_TRUE(Inside(age->bounds, cardBox));
    EXPECT_EQ(age->color, card()->age->color) << "the age warns in its own colour";

    // Only the chosen bouncer's hands are on screen, holding the card from below.
    const std::string other = female() ? "HandsMale" : "Arms";
    EXPECT_TRUE(p->WithTag(other).empty());
    const Box hand = p->BoundsOf(hands() + "/RightHand");
    // With y growing downwards, the larger yMax means that the hand reaches below the card's lower
    // edge.
    EXPECT_GT(hand.yMax(), cardBox.yMax());
}

// Runs the test once for each bouncer: 1 selects the female card and arms, 0 the others.
INSTANTIATE_TEST_SUITE_P(DoorArt, DoorArtBouncers, ::testing::Values(0, 1));

TEST_F(DoorArtTest, ClipboardWithTheRulesReplacesTheCardWhenTheRulesAreUp) {
    OpenDoor();
    // The animator's flag is set directly, so this tests the swap of the two objects and not the
    // button that asks for it. The 60 frames let the movement finish before the picture is taken.
    arms()->SetBool("Clipboard", true);
    Frames(60);
    auto p = Draw();
    const Box board = p->BoundsOf(hands() + "/Clipboard");
    ASSERT_FALSE(board.empty());
    EXPECT_GT(board.center().y, 1920 * 0.45f);
    EXPECT_GT(board.center().x, 1080 * 0.25f);
    EXPECT_LT(board.center().x, 1080 * 0.75f);
    EXPECT_TRUE(p->BoundsOf(hands() + "/Card").empty()) << "the card went down out of sight";
    EXPECT_EQ(p->FindText(DoorClient()->name()), nullptr);
    // The rule board's own texts are on the clipboard.
    const auto* status = p->FindText("ACCEPT");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(Inside(status->bounds, board));

    arms()->SetBool("Clipboard", false);
    Frames(60);
    auto back = Draw();
    EXPECT_FALSE(back->BoundsOf(hands() + "/Card").empty());
    EXPECT_TRUE(back->BoundsOf(hands() + "/Clipboard").empty());
}

TEST_F(DoorArtTest, StampShowsWhileDraggingAndLeavesTheRestingCard) {
    OpenDoor();
    // The stamp is written by hand and the animation entered at 0.6, which gives a card in
    // mid-drag without playing a swipe. The one step applies the pose before drawing.
    card()->stampText()->text = "YES";
    arms()->Play(InputManager::kDenyAcceptId, 0, 0.6f);
    Step();
    auto dragged = Draw();
    const auto* yes = dragged->FindText("YES");
    ASSERT_NE(yes, nullptr);
    EXPECT_TRUE(Inside(yes->bounds, dragged->BoundsOf(hands() + "/Card")));
    EXPECT_GT(yes->color.g, yes->color.r) << "an admission stamps in green";

    // The test leaves the text at "YES", so the stamp has to vanish because the card is at rest
    // and not because its text was emptied here.
    arms()->Play(InputManager::kCheckId, 0, 1.f);
    Step();
    EXPECT_EQ(Draw()->FindText("YES"), nullptr)
        << "a card at rest shows no stamp, however the last drag ended";
}

TEST_F(DoorArtTest, FakeCardIsTornInTwoHalvesThatPartAndComesBackWhole) {
    OpenDoor();
    // Flag and trigger are both set before the next step, so the denial already starts as that of
    // a fake card.
    arms()->SetBool("FakeId", true);
    arms()->SetTrigger("Deny");
    Frames(35); // past the tear, the hands pulling apart
    auto torn = Draw();
    const Box left = torn->BoundsOf(hands() + "/TornLeft"), right = torn->BoundsOf(hands() + "/TornRight");
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());
    EXPECT_TRUE(torn->BoundsOf(hands() + "/Card").empty());
    EXPECT_LT(left.center().x, right.center().x);
    // Stricter than comparing centres: the left half must end before the right one begins, which
    // leaves a real gap.
    EXPECT_LT(left.xMax(), right.x) << "the halves have come apart";
    EXPECT_NE(torn->FindText(DoorClient()->name()), nullptr) << "the name is still on its half";

    arms()->SetBool("FakeId", false);
    Frames(90);
    auto whole = Draw();
    EXPECT_FALSE(whole->BoundsOf(hands() + "/Card").empty());
    EXPECT_TRUE(whole->BoundsOf(hands() + "/TornLeft").empty());
    EXPECT_TRUE(whole->BoundsOf(hands() + "/TornRight").empty());
}

TEST_F(DoorArtTest, TheTornHalvesStartWhereTheyWereOnTheCard) {
    OpenDoor();
    auto before = Draw();
    const auto* title = before->FindText("IDENTITY CARD");
    ASSERT_NE(title, nullptr);
    // fullBounds is the box of the uncut text, while bounds covers the part that shows. Comparing
    // the first tells whether the text moved, comparing the second whether it was cut.
    const Box whole = title->fullBounds;
    // Torn directly and drawn without a step in between, so no animation has moved the halves yet.
    // The title must therefore be within 1 of its old place, or the player would see the card jump
    // as it tears.
    card()->TearFakeId();
    auto torn = Draw();
    const auto* cut = torn->FindText("IDENTITY CARD");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->tag, hands() + "/TornLeft");
    EXPECT_NEAR(cut->fullBounds.x, whole.x, 1);
    EXPECT_NEAR(cut->fullBounds.y, whole.y, 1);
    EXPECT_LT(cut->bounds.width, whole.width) << "the half shows only its share of the title";
    card()->ResetTornId();
}

TEST_F(DoorArtTest, CardShowsTheStudiosPhotoOfTheLookAlike) {
    // Attached before the door opens, because the photo is taken during OpenDoor's frames and the
    // figure must exist by then.
    AttachClientArt(scene());
    OpenDoor();
    engine::RenderTarget* photo = card()->photoCam->targetTexture;
    ASSERT_NE(photo, nullptr);
    EXPECT_GT(photo->version, 0u) << "the photo camera took its picture while it was on";
    // The camera is off again by now, so the card shows the picture kept in the target.
    EXPECT_FALSE(card()->photoCam->enabled());

    auto p = Draw();
    const Box cardBox = p->BoundsOf(hands() + "/Card");
    bool photoOnCard = false;
    for (const auto* c : p->WithTag(hands() + "/Card"))
        if (c->kind == DrawKind::Image && Inside(c->bounds, cardBox)) photoOnCard = true;
    EXPECT_TRUE(photoOnCard);

    // The studio's picture has its backdrop and nothing of the door: the layers keep the two apart.
    const RecordingPainter* studio = targets_.Of(photo);
    ASSERT_NE(studio, nullptr);
    EXPECT_FALSE(studio->WithTag("PhotoBackdrop").empty());
    const Box lookAlike = studio->BoundsOf("IdPhotoDummy");
    ASSERT_FALSE(lookAlike.empty()) << "the photo camera sees the look-alike's figure on the studio's layer";
    // y is the top edge, so the figure must begin in the upper 30 percent: in a picture 200 high,
    // above 60.
    EXPECT_LT(lookAlike.y, photo->height * 0.3f) << "the head is in the picture";
    EXPECT_TRUE(studio->WithTag(hands()).empty());
    EXPECT_TRUE(studio->WithTag(DoorClient()->gameObject()->name).empty());
    EXPECT_TRUE(p->WithTag("PhotoBackdrop").empty());
}

TEST_F(DoorArtTest, ShakeMovesTheDoorClientOnScreenWhileTheHandsStay) {
    OpenDoor();
    engine::Camera* cam = refs().camera;
    // Asks the camera anew at each call, so one fixed world point gives a different screen point
    // whenever the camera has moved.
    auto screenOf = [cam](engine::Vector3 world) {
        engine::Vector3 s = cam->WorldToScreenPoint(world);
        return engine::Vector2{s.x, s.y};
    };
    // Taken once and kept, so a shift on screen can come from the camera alone and not from the
    // client walking. The point lies 1.5 above the client's origin.
    const engine::Vector3 client = DoorClient()->transform()->position() + engine::Vector3{0, 1.5f, 0};
    const engine::Vector2 rest = screenOf(client);
    const Box handsRest = Draw()->BoundsOf(hands() + "/Card");

    CameraVibration* shake = CameraVibration::instance;
    ASSERT_NE(shake, nullptr);
    // The test starts the routine itself, so it first records the resting position that the shake
    // refers to.
    shake->camStartPosition = shake->transform()->localPosition();
    shake->vibrationCamera = shake->StartRoutine(shake->VibrationCamera(nullptr), "test shake");
    float biggest = 0;
    for (int i = 0; i < 20 && shake->vibrationCamera.IsRunning(); ++i) {
        // Keeps the peak over up to 20 steps, since a shake swings through its resting place and a
        // single sample could catch it there.
        biggest = std::max(biggest, engine::Vector2::Distance(screenOf(client), rest));
        Step();
    }
    EXPECT_GT(biggest, 12.f) << "a wrong admission must visibly jolt the door";
    EXPECT_LT(biggest, 120.f);
    const Box handsAfter = Draw()->BoundsOf(hands() + "/Card");
    EXPECT_NEAR(handsAfter.x, handsRest.x, 0.5f)
        << "the hands are the bouncer's own: they move with the eyes";
}

TEST_F(DoorArtTest, FingerTrailIsDrawnUnderTheFingerInItsGradientColour) {
    OpenDoor();
    FingerTrail* trail = refs().door.input->trail;
    engine::Camera* cam = refs().camera;
    trail->gameObject()->SetActive(true);
    trail->emitting = true;
    trail->startColor = refs().door.input->gradient.Evaluate(1.f);
    // One step for each position lets the trail gather a point at each stop of a drag to the
    // right. The finger ends at 660, and the streak must reach left of 480, so it has to span more
    // than the last stretch of 120.
    for (float x : {300.f, 420.f, 540.f, 660.f}) {
        trail->transform()->SetPosition(cam->ScreenToWorldPoint({x, 900, InputManager::kTrailDistance}));
        Step();
    }
    auto p = Draw();
    const auto calls = p->WithTag(trail->gameObject()->name);
    ASSERT_FALSE(calls.empty());
    const Box streak = p->BoundsOf(trail->gameObject()->name);
    EXPECT_TRUE(streak.Contains(engine::Vector2{660, 900}));
    EXPECT_LT(streak.x, 480.f) << "the streak reaches back along the drag";
    bool green = false;
    // One clearly green call is enough, because the other pieces of the streak may have faded or
    // changed colour.
    for (const auto* c : calls) green = green || (c->color.g > 0.8f && c->color.r < 0.3f);
    EXPECT_TRUE(green) << "a drag towards admission leaves an admission-green streak";
}
