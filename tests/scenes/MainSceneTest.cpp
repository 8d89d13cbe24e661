/*
 * Checks the main scene built from the level data, then follows the start of a shift by two
 * routes. The first tests look at the wiring: the camera, the client pool, the list of levels and
 * the boards on the clipboards. Later ones start a level at once by its number, or run
 * Level::SetGame, which fades the screen to black before the level is switched on. The running
 * shift is shared through GameManager::instance, so the refused starts are checked before any
 * level has begun.
 */
#include "tests/scenes/SceneFixture.h"

#include "game/clients/Id.h"
#include "game/door/InputManager.h"
#include "game/shift/GameController.h"
#include "game/ui/Requirements.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/platform/DataError.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace {

class MainScene : public SceneFixture {};

TEST_F(MainScene, BuildsTheDoorFromTheLevelFile) {
    ASSERT_EQ(refs().levels.size(), 60u);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->name, "Main Camera");
    EXPECT_EQ(cam->transform()->localPosition(), (engine::Vector3{0.f, 2.55f, 10.7f}));
    EXPECT_EQ(cam->transform()->GetChild(0)->gameObject()->name, "DoorHands");
    // The longest queue, its fighter's partner and its briber.
    EXPECT_EQ(refs().gameController->clientPool.size(), 18u);
    // Pool indexes and object names both count from 0, so the last of the 18 clients is number 17.
    EXPECT_EQ(scene().Find("Clients/Client (17)")->GetComponent<People>(),
              refs().gameController->clientPool[17]);
    // Level n sits at index n - 1. None of these three numbers is a multiple of 3, so none lands
    // on the shared x-ray record checked below.
    for (int n : {1, 29, 59}) {
        Level* level = refs().levels[size_t(n - 1)];
        EXPECT_EQ(level->gameObject()->name, "Level " + std::to_string(n));
        EXPECT_EQ(level->levelNo, n);
        EXPECT_FALSE(level->gameObject()->activeSelf());
        ASSERT_NE(level->gameManager, nullptr);
        EXPECT_NE(level->gameManager->id, nullptr) << "the door's cards are wired to every shift";
    }
    // The third slot of every day is the one x-ray record.
    for (int n : {3, 30, 60}) {
        // Indexes 2, 29 and 59 hold the same pointer, so changing that record changes it for every
        // day.
        Level* level = refs().levels[size_t(n - 1)];
        EXPECT_EQ(level->gameObject()->name, "Level XRay");
        EXPECT_EQ(level->levelTime, Level::LEVELTIME::_INSIDE);
        EXPECT_EQ(level, refs().levelSelection->xRayLevel);
    }
    // Compares the pointers in order, so the search has to return the x-ray level once for each
    // day and not just once.
    EXPECT_EQ(FindLevels(scene()), refs().levels);
    // Every board sits on a bouncer's clipboard.
    EXPECT_EQ(refs().ui->req->gameObject()->parent(), refs().door.input->clipboardMale);
    EXPECT_EQ(refs().ui->reqFemale->gameObject()->parent(), refs().door.input->clipboardFemale);
}

TEST_F(MainScene, TheLevelOptionStartsAShiftAtOnce) {
    // The numbers run from 1 to 60. One past the end and zero are both refused, and neither leaves
    // a shift behind.
    EXPECT_FALSE(StartLevelShift(scene(), 61));
    EXPECT_FALSE(StartLevelShift(scene(), 0));
    EXPECT_EQ(GameManager::instance, nullptr);

    GameManager* gm = StartLevel(4);
    ASSERT_EQ(gm, refs().levels[3]->gameManager);
    EXPECT_TRUE(refs().levels[3]->gameObject()->activeSelf());
    EXPECT_EQ(refs().levelSelection->GetCurrentLevel(), refs().levels[3]);
    EXPECT_EQ(GameManager::peopleNumber, 5);
    EXPECT_TRUE(GameManager::isRuleWindowOpen);
    EXPECT_TRUE(scene().Find("MainCanvas/RulesWindow")->activeSelf());
    // With three slots a day, level 4 opens the second day: (4 - 1) / 3 + 1 = 2 in whole numbers.
    EXPECT_EQ(scene().Find("MainCanvas/RulesWindow/LevelDay")->GetComponent<engine::Text>()->text, "DAY 2");
    EXPECT_EQ(scene().Find("MainCanvas/RulesWindow/LevelTime")->GetComponent<engine::Text>()->text,
              "09:00 PM");
    EXPECT_EQ(refs().gameController->lanscape->sprite, refs().gameController->lanscapes[0]);

    // Another level switches the first one off.
    StartLevel(5);
    EXPECT_FALSE(refs().levels[3]->gameObject()->activeSelf());
    EXPECT_EQ(refs().gameController->lanscape->sprite, refs().gameController->lanscapes[1]);
    CloseRules();
    PlayShiftPerfectly();
}

TEST_F(MainScene, StartingALevelFadesToBlackBeforeItsShiftBegins) {
    Level* level = refs().levels[1];
    refs().levelSelection->currentLevelIndex = 1;
    // The routine runs on the level selection because the level's own object is still inactive.
    // The index is set by hand above, as the test starts the routine directly.
    refs().levelSelection->StartRoutine(level->SetGame(level->gameObject()), "SetGame");
    engine::Animator* fade = refs().ui->fade;
    Step();
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    EXPECT_TRUE(fade->GetBool("Fade"));
    EXPECT_FALSE(level->gameObject()->activeSelf()) << "not before the screen is black";
    ASSERT_TRUE(StepUntil(120, [&] { return level->gameObject()->activeSelf(); }));
    // The level may appear only once the animator has reached the black state, so the swap is
    // never seen.
    EXPECT_TRUE(fade->GetCurrentAnimatorStateInfo(0).IsName("Fade"));
    EXPECT_EQ(GameManager::instance, level->gameManager);
    EXPECT_TRUE(GameManager::isRuleWindowOpen);
    EXPECT_FALSE(fade->GetBool("Fade")) << "and it clears again";
    EXPECT_TRUE(scene().Find("MainCanvas/Gameplay")->activeSelf());
}

TEST_F(MainScene, ABrokenNamesFileStopsTheBuildWithItsName) {
    engine::Scene other;
    MainSceneOptions o;
    o.dataDir = VR_DATA_DIR;
    // The second name is a number. Positions in the message count from 0, hence
    // partner[0].maleNames[1].
    o.namesText = "{\"partner\": [{\"maleNames\": [\"Ann\", 3]}]}";
    try {
        BuildMainScene(other, o);
        // Reached only if the build returns without throwing.
        FAIL() << "built";
    } catch (const engine::DataError& e) {
        EXPECT_STREQ(e.what(), "names: partner[0].maleNames[1]: must be a name");
    }
    // Makes the fixture's scene the active one again before `other` goes out of scope.
    engine::Scene::SetActive(&scene());
}

} // namespace
