/*
 * Checks what the door scene does with its camera and the things tied to it: the shake after a
 * wrong admission, the move between stops, the screen fade, the swipe label, the floor shadow and
 * signs that turn to the camera. Shakes and moves are routines: starting one runs its first part
 * at once, and the frames stepped by the fixture carry it on. The fade tests need no scene and
 * drive a bare controller with time steps of their own. The index of the next stop is static and
 * outlives a controller, so the tests that move the camera set it first.
 */
#include "tests/game/door/DoorFixture.h"

#include "game/clients/BlobShadowFollower.h"
#include "game/door/CameraController.h"
#include "game/door/CameraVibration.h"
#include "game/door/LookAtCam.h"
#include "game/door/SwipeMask.h"

#include "engine/render/RecordingPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

using Camera = DoorFixture;

TEST_F(Camera, AShakeStaysWithinItsSizeOnXAndYThenRestsWhereItBegan) {
    CameraVibration* shake = rig.cameraVibration;
    // Four times at 0.05 seconds each, counted twice, gives the 2 * 4 * 0.05 = 0.4 seconds
    // expected at the end.
    shake->vibrationTimes = 4;
    shake->vibrationSize = 0.1f;
    shake->vibrationFrequency = 0.05f;
    const engine::Vector3 start = cameraObject->transform()->localPosition();
    // The shake is measured from this position and ends on it, so it is set before the routine
    // starts.
    shake->camStartPosition = start;

    engine::GameObject* iconObject = scene().CreateObject("Icon");
    engine::RectTransform::Of(iconObject)->anchoredPosition = {100, 40};
    auto* icon = iconObject->AddComponent<engine::Image>();

    const double began = engine::Time::time;
    shake->vibrationCamera = shake->StartRoutine(shake->VibrationCamera(iconObject->transform()));
    // No frame has passed yet: the tint is applied while StartRoutine is still running.
    EXPECT_NEAR(icon->color.r, 1.f, 1e-6f);
    EXPECT_NEAR(icon->color.g, 0.f, 1e-6f);
    EXPECT_NEAR(icon->color.b, 0.407f, 1e-6f);
    bool moved = false;
    // The pose is checked before each frame is stepped, so the one left by the start of the
    // routine is covered too.
    while (shake->vibrationCamera.IsRunning()) {
        engine::Vector3 p = cameraObject->transform()->localPosition();
        EXPECT_LE(std::fabs(p.x - start.x), 0.1f + 1e-5f);
        EXPECT_LE(std::fabs(p.y - start.y), 0.1f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, start.z);
        engine::Vector2 a = iconObject->GetComponent<engine::RectTransform>()->anchoredPosition;
        // The icon swings on its own scale, up to 20 units around its anchor, while the camera
        // stays within 0.1.
        EXPECT_LE(std::fabs(a.x - 100.f), 20.f + 1e-4f);
        EXPECT_LE(std::fabs(a.y - 40.f), 20.f + 1e-4f);
        moved = moved || !(p == start);
        Frame();
        // Ends the test if the routine never finishes. Two seconds is five times the expected
        // length.
        ASSERT_LT(engine::Time::time - began, 2.0);
    }
    EXPECT_TRUE(moved);
    // The routine can only advance on whole frames, hence the allowance of two of them.
    EXPECT_NEAR(engine::Time::time - began, 2 * 4 * 0.05, 2 * kDt);
    EXPECT_EQ(cameraObject->transform()->localPosition(), start);
    EXPECT_EQ(iconObject->GetComponent<engine::RectTransform>()->anchoredPosition, engine::Vector2(100, 40));
    EXPECT_EQ(icon->color, engine::Color::white());
}

// Guards the choice of colour to restore: the second shake begins on an icon that is already
// tinted, and must not take that tint for the icon's own colour.
TEST_F(Camera, AGarmentIconGetsItsRuleColourBackAfterAShakeEvenWhenAShakeCutAnotherShort) {
    CameraVibration* shake = rig.cameraVibration;
    engine::GameObject* iconObject = scene().CreateObject("Icon");
    engine::RectTransform::Of(iconObject);
    auto* icon = iconObject->AddComponent<engine::Image>();
    const engine::Color blue = engine::Color::Hex(0x2060ff);
    icon->color = blue;
    shake->vibrationCamera = shake->StartRoutine(shake->VibrationCamera(iconObject->transform()));
    Frame();
    // A second wrong admission stops the first shake while the icon is still tinted.
    shake->StopRoutine(shake->vibrationCamera);
    shake->vibrationCamera = shake->StartRoutine(shake->VibrationCamera(iconObject->transform()));
    ASSERT_TRUE(FramesUntil(300, [&] { return !shake->vibrationCamera.IsRunning(); }));
    EXPECT_EQ(icon->color, blue);
}

TEST_F(Camera, AStoppedShakeLeavesTheCameraWhereItWasAndAGoneIconIsSkipped) {
    CameraVibration* shake = rig.cameraVibration;
    // Enough repeats that the shake is still under way when it is stopped a few frames later.
    shake->vibrationTimes = 50;
    shake->vibrationSize = 0.2f;
    shake->camStartPosition = cameraObject->transform()->localPosition();
    engine::GameObject* iconObject = scene().CreateObject("Icon");
    iconObject->AddComponent<engine::Image>();

    shake->vibrationCamera = shake->StartRoutine(shake->VibrationCamera(iconObject->transform()));
    // The routine already holds this transform, so the following frames run with an icon that has
    // been destroyed.
    scene().Destroy(iconObject);
    Frames(2);
    // Taken in the middle of a shake, so it need not be the starting position. Stopping must
    // neither move the camera on nor bring it back.
    const engine::Vector3 held = cameraObject->transform()->localPosition();
    shake->StopRoutine(shake->vibrationCamera);
    Frames(10);
    EXPECT_EQ(cameraObject->transform()->localPosition(), held);

    // The next shake re-centres on where the camera is now; with no icon it still shakes.
    shake->camStartPosition = cameraObject->transform()->localPosition();
    shake->vibrationTimes = 2;
    shake->vibrationCamera = shake->StartRoutine(shake->VibrationCamera(nullptr));
    Seconds(0.5f);
    EXPECT_FALSE(shake->vibrationCamera.IsRunning());
    EXPECT_EQ(cameraObject->transform()->localPosition(), held);
}

// Three stops ahead of the camera, one unit apart.
struct Stops : DoorFixture {
    std::vector<engine::Transform*> stops;
    void SetUp() override {
        DoorFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* s = scene().CreateObject("Stop " + std::to_string(i));
            // The stops are (0, 2.55, 8.7), (1, 2.55, 7.7) and (2, 2.55, 6.7), at the camera's own
            // height.
            s->transform()->SetPosition({static_cast<float>(i), 2.55f, 8.7f - static_cast<float>(i)});
            stops.push_back(s->transform());
        }
        rig.cameraController->cameraPositions = stops;
    }
};

TEST_F(Stops, PastTheLastStopTheCameraTargetsItAndCountsOnFromThere) {
    // With three stops the last index is 2, so 5 must be pulled back to 2. That happens as the
    // routine starts, before a frame has passed.
    CameraController::currentPosIndex = 5;
    const double began = engine::Time::time;
    auto move = rig.cameraController->StartRoutine(rig.cameraController->MoveCameraTowardsNext());
    EXPECT_EQ(CameraController::currentPosIndex, 2);
    ASSERT_TRUE(FramesUntil(600, [&] { return shift->readies > 0; }));
    const float distance = engine::Vector3::Distance({0, 2.55f, 10.7f}, stops[2]->position());
    // The way from (0, 2.55, 10.7) to the last stop is the root of 4 + 16, about 4.47 units,
    // covered at constant speed. Three frames are allowed for stepping and for arriving slightly
    // short.
    EXPECT_NEAR(engine::Time::time - began, distance / CameraController::kMoveSpeed, 3 * kDt);
    EXPECT_LE(engine::Vector3::Distance(camera->transform()->position(), stops[2]->position()),
              CameraController::kArriveDistance);
    EXPECT_EQ(CameraController::currentPosIndex, 2) << "counted a frame after the door opens";
    Frame();
    // The index may run one past the last stop. The next move pulls it back, as at the top of this
    // test.
    EXPECT_EQ(CameraController::currentPosIndex, 3);
    EXPECT_EQ(shift->readies, 1);
    EXPECT_FALSE(move.IsRunning());
}

TEST_F(Stops, ACameraAlreadyAtItsStopOpensTheDoorAtOnce) {
    CameraController::currentPosIndex = 1;
    // The small offset must count as arrived, so the door opens inside StartRoutine without a
    // frame between.
    cameraObject->transform()->SetPosition(stops[1]->position() + engine::Vector3{0.005f, 0, 0});
    rig.cameraController->StartRoutine(rig.cameraController->MoveCameraTowardsNext());
    EXPECT_EQ(shift->readies, 1);
    Frame();
    EXPECT_EQ(CameraController::currentPosIndex, 2);
}

// StepFade returns the opacity to draw, or nothing once the screen is clear. A fade-in therefore
// ends by itself, while a fade-out keeps returning full black.
TEST(CameraFade, FadingInClearsTheScreenAndEndsFadingOutDarkensItAndHolds) {
    CameraController c;
    c.FadeIn();
    auto first = c.StepFade(0.1f);
    ASSERT_TRUE(first.has_value());
    // The first step shows the curve at time 0, fully black, so the scene does not flash up before
    // the fade begins.
    EXPECT_FLOAT_EQ(*first, 1.f);
    float last = 1.f;
    int frames = 1;
    while (auto a = c.StepFade(0.1f)) {
        EXPECT_LE(*a, last + 1e-6f) << "a fade-in only clears";
        last = *a;
        ASSERT_LT(++frames, 30);
    }
    EXPECT_TRUE(c._done);
    // Times 0, 0.1 and so on up to 1.0 make 11 values. Adding 0.1 in floating point may land just
    // beside 1, which can shift the end by one step.
    EXPECT_NEAR(frames, 11, 1);

    // Begins on a controller whose fade-in has finished, with no reset between, so FadeOut must
    // start the fade afresh by itself.
    c.FadeOut();
    last = -1.f;
    // 15 steps of 0.1 run well past the curve's end at 1, to show that the last value is held.
    for (int i = 0; i < 15; ++i) {
        auto a = c.StepFade(0.1f);
        ASSERT_TRUE(a.has_value()) << "a fade-out stays drawn";
        EXPECT_GE(*a, last - 1e-6f) << "a fade-out only darkens";
        last = *a;
    }
    EXPECT_FLOAT_EQ(last, 1.f);

    c.ResetFadeValues();
    EXPECT_FLOAT_EQ(c._alpha, 0.f);
    EXPECT_FLOAT_EQ(c._time, 0.f);
    EXPECT_FALSE(c._done);
}

TEST(CameraFade, TheFadeIsABlackLayerOverTheWholeScreenUntilItHasCleared) {
    CameraController c;
    engine::RecordingPainter painter;
    c.DrawFade(painter, 0.1f);
    EXPECT_TRUE(painter.calls().empty()) << "no fade before one is asked for";
    c.FadeIn();
    c.DrawFade(painter, 0.1f);
    ASSERT_EQ(painter.calls().size(), 1u);
    EXPECT_EQ(painter.calls()[0].bounds.width, engine::Screen::width);
    EXPECT_EQ(painter.calls()[0].bounds.height, engine::Screen::height);
    EXPECT_FLOAT_EQ(painter.calls()[0].color.a, 1.f);
    // Twenty more steps carry the fade past its end. The painter is never cleared here, so the
    // finished state shows as a count that stops growing.
    for (int i = 0; i < 20; ++i) c.DrawFade(painter, 0.1f);
    const size_t drawn = painter.calls().size();
    c.DrawFade(painter, 0.1f);
    EXPECT_EQ(painter.calls().size(), drawn) << "a finished fade-in draws nothing";
}

TEST(CameraFade, TheCurvesPassThroughTheirKeys) {
    CameraController c;
    EXPECT_FLOAT_EQ(c.FadeInCurve.Evaluate(0.f), 1.f);
    EXPECT_FLOAT_EQ(c.FadeInCurve.Evaluate(0.6f), 0.7f);
    EXPECT_FLOAT_EQ(c.FadeInCurve.Evaluate(1.f), 0.f);
    // Beyond the last key the curve keeps that key's value.
    EXPECT_FLOAT_EQ(c.FadeInCurve.Evaluate(5.f), 0.f);
    // The two curves mirror each other in time: fade-out at 0.4 must equal fade-in at 0.6, which
    // is 0.7.
    for (float t : {0.f, 0.25f, 0.4f, 0.8f, 1.f})
        EXPECT_NEAR(c.FadeOutCurve.Evaluate(t), c.FadeInCurve.Evaluate(1.f - t), 1e-5f) << t;
    // Keys may be given in any order. Halfway between (0, 1) and (1, 0) the value is 0.5.
    KeyframeCurve unordered({{1.f, 0.f}, {0.f, 1.f}});
    EXPECT_FLOAT_EQ(unordered.Evaluate(0.f), 1.f);
    EXPECT_FLOAT_EQ(unordered.Evaluate(0.5f), 0.5f);
}

TEST_F(Camera, TheSwipeLabelShowsTheLeaningSideOutsideTheNeutralBand) {
    SwipeMask* mask = rig.swipeMask;
    struct Case {
        float touch;
        const char* text;
        const char* sprite; ///< nullptr: not looked at
        float fill;
    };
    // The values close to the middle pin the band's edges: the lower one lies between 0.46 and
    // 0.48, the upper one between 0.52 and 0.53.
    const Case cases[] = {{0.5f, "", nullptr, 0},
                          {0.52f, "", nullptr, 0},
                          {0.48f, "", nullptr, 0},
                          {0.46f, "NO!", "SwipeMaskNo", 1},
                          {0.53f, "YES!", "SwipeMaskYes", 1},
                          {0.f, "NO!", "SwipeMaskNo", 1},
                          {1.f, "YES!", "SwipeMaskYes", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touch);
        mask->UpdateMask(c.touch);
        EXPECT_EQ(mask->text->text, c.text);
        EXPECT_FLOAT_EQ(mask->image->fillAmount(), c.fill);
        if (c.sprite) {
            EXPECT_EQ(mask->image->sprite, c.sprite);
        }
    }
    // The last case left "YES!" and a full mask, so the empty state afterwards is the work of this
    // call.
    mask->Resetear();
    EXPECT_EQ(mask->text->text, "");
    EXPECT_FLOAT_EQ(mask->image->fillAmount(), 0.f);
}

TEST_F(Camera, TheSwipeLabelFollowsTheDoorDragAndClearsOnRelease) {
    Drag(-1.5f, false);
    EXPECT_EQ(rig.swipeMask->text->text, "YES!");
    input->OnTouchHeld(DragGesture(1.5f));
    EXPECT_EQ(rig.swipeMask->text->text, "NO!");
    input->OnTouchHeld(DragGesture(0.2f));
    EXPECT_EQ(rig.swipeMask->text->text, "");
    // Brings the label back first, so that the release has something to clear.
    input->OnTouchHeld(DragGesture(1.5f));
    input->OnTouchEnd(DragGesture(0.2f));
    EXPECT_EQ(rig.swipeMask->text->text, "");
}

TEST_F(Camera, AShadowLiesOnTheFloorUnderItsPointAndBillboardsFaceTheCamera) {
    engine::GameObject* hips = scene().CreateObject("Hips");
    hips->transform()->SetPosition({0.4f, 0.9f, -2.f});
    auto* shadow = scene().CreateObject("Shadow")->AddComponent<BlobShadowFollower>();
    engine::GameObject* sign = scene().CreateObject("Sign");
    sign->transform()->SetPosition({1.f, 2.f, 0.f});
    sign->AddComponent<LookAtCam>();
    Frame();
    EXPECT_EQ(shadow->transform()->position(), engine::Vector3(0, 0, 0)) << "nothing to follow yet";
    shadow->m_follow = hips->transform();
    // The shadow takes x and z from the point it follows but lies at height 0, not at the hips'
    // 0.9.
    Frame();
    engine::Vector3 s = shadow->transform()->position();
    EXPECT_NEAR(s.x, 0.4f, 1e-5f);
    EXPECT_NEAR(s.y, 0.f, 1e-5f);
    EXPECT_NEAR(s.z, -2.f, 1e-5f);
    engine::Vector3 toCamera = (camera->transform()->position() - sign->transform()->position()).normalized();
    // Both vectors have length 1, so a dot product of 1 means the sign's forward axis points
    // straight at the camera.
    EXPECT_NEAR(engine::Vector3::Dot(sign->transform()->forward(), toCamera), 1.f, 1e-4f);
}

} // namespace
