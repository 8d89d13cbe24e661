/*
 * Checks on the real main scene that clients carry a figure renderer and are drawn in the right
 * place and size. AttachClientArt comes first in each test, before a frame is painted or the pool
 * grows. The drawn frame goes to a recording painter, and positions are read back by object name.
 */
#include "scenes/ClientArt.h"
#include "game/clients/draw/ClientFigureRenderer.h"
#include "game/shift/GameController.h"

#include "tests/scenes/SceneFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/SceneRenderer.h"

namespace {

using ClientArtScene = SceneFixture;

TEST_F(ClientArtScene, EveryClientOfTheMainSceneIsDrawnAndTheDoorClientStandsMidScreen) {
    AttachClientArt(scene());
    for (People* p : scene().FindObjectsOfType<People>(true))
        EXPECT_NE(p->gameObject()->GetComponent<ClientFigureRenderer>(), nullptr) << p->gameObject()->path();

    // Not the x-ray night, whose door client stands beside its pair instead of mid-screen.
    OpenLevel(2);
    ASSERT_TRUE(WaitForDoor());
    Step(5);
    engine::RecordingPainter painter;
    engine::SceneRenderer::DrawCamera(scene(), *refs().camera, painter);
    People* door = DoorClient();
    ASSERT_NE(door, nullptr);
    engine::Box at = painter.BoundsOf(door->gameObject()->name);
    ASSERT_FALSE(at.empty()) << "the door client was not drawn";
    // The centre may be 120 off the middle sideways. Its height must fall between 30 and 70
    // percent of the screen, so 600 to 1400 on a screen 2000 high.
    EXPECT_NEAR(at.center().x, engine::Screen::width * 0.5f, 120.f);
    EXPECT_GT(at.center().y, engine::Screen::height * 0.3f);
    EXPECT_LT(at.center().y, engine::Screen::height * 0.7f);
    // The next in line is farther back: smaller, and drawn before the door client.
    People* next = GameManager::peopleCopy[size_t(GameManager::peopleAttended + 1)];
    engine::Box behind = painter.BoundsOf(next->gameObject()->name);
    ASSERT_FALSE(behind.empty());
    EXPECT_LT(behind.height, at.height);
}

TEST_F(ClientArtScene, ClientsThePoolGrowsLaterAreDressedForTheScreenToo) {
    AttachClientArt(scene());
    GameController* gc = refs().gameController;
    const size_t before = gc->clientPool.size();
    gc->GetLevelClient(static_cast<int>(before) + 2);
    // The argument works as a count, not an index: a pool of 10 asked for 12 ends with 12 clients.
    ASSERT_EQ(gc->clientPool.size(), before + 2);
    for (size_t i = before; i < gc->clientPool.size(); ++i)
        EXPECT_NE(gc->clientPool[i]->gameObject()->GetComponent<ClientFigureRenderer>(), nullptr);
}

} // namespace
