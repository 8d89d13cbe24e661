/*
 * Makes decisions at the door through simulated finger swipes and arrow keys, then checks what the
 * recording shift controller received. The driver's Run takes a callback that steps one frame, so
 * each test keeps control of the clock and can change the game state while a swipe is pending. Run
 * returns an empty string on success and otherwise a message with the reason. A decision clears
 * `ready`, so a test that wants another one has to open the door again first.
 */
#include "tests/game/door/DoorFixture.h"

#include "game/door/DoorKeyboard.h"
#include "game/door/DoorSwipeDriver.h"

#include "engine/input/Keyboard.h"

namespace {

using Driver = DoorFixture;

// Either pose counts as rest, because the Clipboard parameter decides which of the two the hands
// settle in.
bool AtRest(const engine::AnimatorStateInfo& s) {
    return s.IsName(InputManager::kCheckId) || s.IsName(InputManager::kCheckClipboard);
}

TEST(DoorSwipeDirection, OnlyLeftAndRightAreDirections) {
    EXPECT_EQ(DoorSwipeDriver::ParseDirection("left"), DoorSwipeDriver::Direction::Left);
    EXPECT_EQ(DoorSwipeDriver::ParseDirection("right"), DoorSwipeDriver::Direction::Right);
    EXPECT_FALSE(DoorSwipeDriver::ParseDirection("up"));
    // Matching is case-sensitive, so the capital letter alone makes this no direction.
    EXPECT_FALSE(DoorSwipeDriver::ParseDirection("Right"));
}

TEST_F(Driver, ASwipeIsARealDragThroughTheTouchLayerThatReturnsOnceTheReleaseIsHandled) {
    DoorSwipeDriver* driver = rig.swipeDriver;
    const long before = input->releasesHandled();
    const double began = engine::Time::unscaledTime;
    int frames = 0;
    std::string error = driver->Run(DoorSwipeDriver::Direction::Right, [&] {
        ++frames;
        Frame();
    });
    EXPECT_EQ(error, "");
    EXPECT_EQ(shift->rights, 1);
    EXPECT_EQ(shift->lefts, 0);
    EXPECT_EQ(input->releasesHandled(), before + 1);
    EXPECT_GE(engine::Time::unscaledTime - began, DoorSwipeDriver::kDragSeconds - 1e-6);
    // Thirty frames of 1/60 s cap the whole swipe at half a second.
    EXPECT_LE(frames, 30);
    EXPECT_FALSE(engine::TouchInput::main().IsFingerDown(DoorSwipeDriver::kFinger));
    Frame();
    EXPECT_TRUE(ArmsState().IsName("ANM_Bouncer_Hands_Accept")) << ArmsState().name;
}

TEST_F(Driver, ALeftSwipeOnAFakeCardReturnsOnceTheTornCardIsRefused) {
    // The refusal of a fake card is taken when the tear ends; a swipe that returned at the release left
    // the client at the door with `ready` set, so a dump showed one more decision than the shift had.
    clients[0]->correctPhotoID = false;
    std::string error = rig.swipeDriver->Run(DoorSwipeDriver::Direction::Left, [&] { Frame(); });
    EXPECT_EQ(error, "");
    EXPECT_EQ(shift->lefts, 1);
    // A tear still in progress here would mean that Run had returned before the refusal was taken.
    EXPECT_FALSE(rig.input->isTearing());
    EXPECT_EQ(shift->rights, 0);
}

TEST_F(Driver, ASwipeWaitsForTheNextClientAndFailsWhenTheDoorStaysShut) {
    // The door opens a second after the swipe was asked for.
    GameManager::ready = false;
    int frames = 0;
    std::string error = rig.swipeDriver->Run(DoorSwipeDriver::Direction::Left, [&] {
        // The flag is set just before the 60th frame is stepped, which is one second at 1/60 s per
        // frame.
        if (++frames == 60) GameManager::ready = true;
        Frame();
    });
    EXPECT_EQ(error, "");
    EXPECT_EQ(shift->lefts, 1);

    // The refusal above cleared `ready`; with the door open again, the rules window is the only
    // thing in the way.
    GameManager::ready = true;
    GameManager::isRuleWindowOpen = true;
    error = rig.swipeDriver->Run(DoorSwipeDriver::Direction::Right, [&] { Frame(); });
    EXPECT_NE(error.find("rules window"), std::string::npos) << error;
    EXPECT_EQ(shift->rights, 0);

    GameManager::isRuleWindowOpen = false;
    shift->isGameOver = true;
    error = rig.swipeDriver->Run(DoorSwipeDriver::Direction::Right, [&] { Frame(); });
    EXPECT_NE(error.find("shift is over"), std::string::npos) << error;
}

TEST_F(Driver, TheArrowKeysSwipeAndAKeyPressedWhileTheDoorIsShutIsDropped) {
    engine::Keyboard& keys = engine::Keyboard::main();
    // The press must last through a Frame, since the keyboard is updated there; the release is fed
    // only afterwards.
    keys.Feed(engine::Key::Right, true);
    Frame();
    keys.Feed(engine::Key::Right, false);
    ASSERT_TRUE(FramesUntil(60, [&] { return shift->rights == 1; }));

    // With the hands back at rest, the shut door is the only reason left for dropping the next
    // key.
    ASSERT_TRUE(FramesUntil(120, [&] { return AtRest(ArmsState()); }));
    GameManager::ready = false;
    keys.Feed(engine::Key::Left, true);
    Frame();
    keys.Feed(engine::Key::Left, false);
    // The door opens right after the frame that saw the press, so a key that had been queued would
    // refuse somebody within the next second.
    GameManager::ready = true;
    Seconds(1.f);
    EXPECT_EQ(shift->lefts, 0);

    keys.Feed(engine::Key::Left, true);
    Frame();
    keys.Feed(engine::Key::Left, false);
    ASSERT_TRUE(FramesUntil(60, [&] { return shift->lefts == 1; }));
}

TEST_F(Driver, TabSwitchesBetweenTheCardAndTheRulesUnlessTheCardIsFake) {
    engine::Keyboard& keys = engine::Keyboard::main();
    auto tab = [&] {
        keys.Feed(engine::Key::Tab, true);
        Frame();
        keys.Feed(engine::Key::Tab, false);
        Frame();
    };
    tab();
    EXPECT_TRUE(arms()->GetBool("Clipboard"));
    tab();
    EXPECT_FALSE(arms()->GetBool("Clipboard"));
    DoorClient()->correctPhotoID = false;
    tab();
    EXPECT_FALSE(arms()->GetBool("Clipboard")) << "a fake card has to be looked at";

    int rules = 0;
    DoorClient()->correctPhotoID = true;
    DoorStandIns::showRulesView = [&] { ++rules; };
    tab();
    EXPECT_EQ(rules, 1) << "once the screen's buttons exist, Tab presses them";
}

} // namespace
