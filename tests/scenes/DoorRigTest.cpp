#include "tests/scenes/SceneFixture.h"

#include "game/save/SaveKeys.h"

#include "game/clients/Id.h"
#include "scenes/DoorRig.h"
#include "game/door/DoorSwipeDriver.h"
#include "game/door/InputManager.h"
#include "game/door/detail/DoorStandIns.h"
#include "game/ui/UIManager.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace {

// The real main scene with the door rig in it, stepped as the app steps it (clock, keys, touches, scene).
class DoorScene : public SceneFixture {
protected:
    // Ordinary shifts: level 1 carries the first door tutorial until it is played.
    void PrepareSave() override { engine::PlayerPrefs::SetInt(SaveKeys::tutorial, 1); }
    void SetUp() override {
        SceneFixture::SetUp();
        DoorRig::Options o;
        o.dataDir = VR_DATA_DIR;
        o.camera = refs().camera->gameObject();
        rig = DoorRig::Build(scene(), o);
        rig.WireScene(scene());
    }

    void Frame() {
        engine::Time::BeginFrame(kDt);
        engine::Keyboard::main().Update();
        engine::TouchInput::main().Update(&scene());
        scene().Update();
        scene().EndFrame();
    }
    std::string Swipe(bool right) {
        return rig.swipeDriver->Run(right ? DoorSwipeDriver::Direction::Right
                                          : DoorSwipeDriver::Direction::Left,
                                    [this] { Frame(); });
    }

    DoorRig rig;
};

// What an automation script sees in the state dump is enough to play: the door client's verdict.
TEST_F(DoorScene, ALevelCanBePlayedToItsEndWithSwipesAlone) {
    for (int levelNo : {1, 2, 4}) {
        SCOPED_TRACE(levelNo);
        GameManager* gm = OpenLevel(levelNo);
        ASSERT_NE(gm, nullptr);
        int admitted = 0, swipes = 0;
        while (!gm->isGameOver) {
            ASSERT_LT(++swipes, 40);
            People* door = DoorClient();
            ASSERT_NE(door, nullptr);
            if (door->correct) ++admitted;
            ASSERT_EQ(Swipe(door->correct), "");
            // A fake card is refused once it is torn up; wait for that before the next look at the dump.
            for (int i = 0; i < 200 && rig.input->isTearing(); ++i) Frame();
            for (int i = 0; i < 300 && !GameManager::ready && !gm->isGameOver; ++i) Frame();
            if (!gm->isGameOver) {
                EXPECT_EQ(rig.id->clientName->text, DoorClient()->name())
                    << "the card shows the client at the door";
            }
        }
        EXPECT_EQ(GameManager::Score(), 2 * admitted);
        EXPECT_EQ(Swipe(true).find("shift is over") != std::string::npos, true);
    }
}

TEST_F(DoorScene, AShortDragOnTheRealDoorDecidesNothing) {
    OpenLevel(1);
    ASSERT_TRUE(WaitForDoor());
    const int attended = GameManager::peopleAttended;
    engine::TouchInput& touch = engine::TouchInput::main();
    touch.Feed({0, engine::PointerEvent::Phase::Down, {520, 1150}});
    Frame();
    touch.Feed({0, engine::PointerEvent::Phase::Move, {560, 1150}});
    Frame();
    touch.Feed({0, engine::PointerEvent::Phase::Up, {560, 1150}});
    Frame();
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(GameManager::peopleAttended, attended);
    EXPECT_TRUE(GameManager::ready);
    EXPECT_EQ(GameManager::Score(), 0);
}

} // namespace
