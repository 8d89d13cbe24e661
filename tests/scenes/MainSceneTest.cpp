#include "tests/scenes/SceneFixture.h"

#include "game/shift/GameController.h"

#include "engine/render/Camera.h"

namespace {

class MainScene : public SceneFixture {};

TEST_F(MainScene, BuildsTheDoorFromTheLevelFile) {
    EXPECT_EQ(refs().levels.size(), 60u);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->name, "Main Camera");
    EXPECT_FLOAT_EQ(cam->transform()->localPosition().z, 10.7f);
    GameManager* gm = StartLevel(1);
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->clientsInLevel, 5);
    EXPECT_EQ(GameManager::peopleNumber, 5);
    EXPECT_TRUE(GameManager::isRuleWindowOpen);
    CloseRules();
    EXPECT_FALSE(GameManager::isRuleWindowOpen);
    PlayShiftPerfectly();
}

} // namespace
