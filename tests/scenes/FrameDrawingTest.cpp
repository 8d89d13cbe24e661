// One headless frame of the real door, drawn exactly as the window draws it, checked for what a player
// must see: the queue in the street, the door client's card in the bouncer's hand, the HUD at the top.
#include "scenes/FrameDrawing.h"

#include "tests/scenes/SceneFixture.h"

#include "engine/render/RecordingPainter.h"
#include "engine/render/backend/SdlRenderTargetPainters.h"

namespace {
// Each test brings the scene to a known moment, has DrawFrame send its drawing to a
// RecordingPainter, and then asks the painter where an object or a text ended up. Objects are
// looked up by their scene name and texts by the words drawn. The y axis grows downwards, so
// "above" means a smaller y, and the expected positions assume a screen 1080 wide and 1920 high.
class FrameDrawing : public SceneFixture {};

float CenterX(const engine::Box& b) {
    return b.x + b.width / 2;
}
} // namespace

TEST_F(FrameDrawing, TheQueueTheIdCardAndTheHudAreDrawnWhereTheyBelong) {
    OpenLevel(4);
    ASSERT_TRUE(WaitForDoor());
    Step(30);
    engine::RecordingPainter painter;
    engine::SdlRenderTargetPainters targets;
    DrawFrame(scene(), painter, &targets);

    // Nobody has been decided yet, so the two lookups below use indexes 0 and 1 and need at least
    // two clients.
    ASSERT_GE(GameManager::peopleCopy.size(), 2u);
    People* door = GameManager::peopleCopy[static_cast<size_t>(GameManager::peopleAttended)];
    People* next = GameManager::peopleCopy[static_cast<size_t>(GameManager::peopleAttended) + 1];
    engine::Box doorClient = painter.BoundsOf(door->gameObject()->name);
    engine::Box nextClient = painter.BoundsOf(next->gameObject()->name);
    // An empty box must stop the test here: a next client who was not drawn would have height 0
    // and pass the "farther is smaller" check below.
    ASSERT_GT(doorClient.height, 0) << "the door client is drawn";
    ASSERT_GT(nextClient.height, 0) << "the next client is drawn";
    // The centre may lie anywhere between 340 and 740.
    EXPECT_NEAR(CenterX(doorClient), 540.f, 200.f) << "the door client stands in the middle of the street";
    EXPECT_GT(doorClient.y, 300.f);
    EXPECT_LT(doorClient.yMax(), 1500.f);
    EXPECT_LT(nextClient.height, doorClient.height) << "farther clients are smaller";

    // This is the name printed on the card, which is not the scene object's name used for the
    // bounds above.
    const engine::RecordingPainter::DrawCall* name = painter.FindText(door->name());
    ASSERT_NE(name, nullptr) << "the card shows the door client's name";
    EXPECT_GT(name->bounds.y, 960.f) << "the card is held in the lower half of the screen";
    EXPECT_GT(name->bounds.y, doorClient.y);

    const engine::RecordingPainter::DrawCall* day = painter.FindText("DAY");
    ASSERT_NE(day, nullptr) << "the HUD shows the day";
    EXPECT_LT(day->bounds.yMax(), 300.f) << "the HUD sits at the top";
}

TEST_F(FrameDrawing, TheResultsAndEarningsPagesDrawTheirWordsOnScreenInOrder) {
    OpenLevel(1);
    PlayShiftPerfectly();
    StepSeconds(2.5f);
    engine::SdlRenderTargetPainters targets;
    {
        // The painter lives only for this block. The second page gets a new one, since with the
        // first page's calls still recorded the last check would find its text again.
        engine::RecordingPainter painter;
        DrawFrame(scene(), painter, &targets);
        const auto* title = painter.FindText("SHIFT OVER!");
        const auto* row = painter.FindText("No wrong guests");
        // With the extra-star video on offer, the way on declines it.
        const auto* next = painter.FindText("NO, THANKS");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(next, nullptr) << "the way on shows after its delay";
        // Comparing the bottom of one text with the top of the next proves both the order and that
        // they do not overlap.
        EXPECT_LT(title->bounds.yMax(), row->bounds.y);
        EXPECT_LT(row->bounds.yMax(), next->bounds.y);
        EXPECT_LT(next->bounds.yMax(), 1920.f);
    }
    scene().Find("MainCanvas/ScoreWindow/Results/BtnContinue")->GetComponent<engine::Button>()->Click();
    StepSeconds(2.5f);
    engine::RecordingPainter painter;
    DrawFrame(scene(), painter, &targets);
    const auto* customers = painter.FindText("Customers");
    const auto* total = painter.FindText("TOTAL");
    const auto* home = painter.FindText("HOME");
    ASSERT_NE(customers, nullptr);
    ASSERT_NE(total, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_LT(customers->bounds.yMax(), total->bounds.y) << "the total comes under the rows";
    EXPECT_LT(total->bounds.yMax(), home->bounds.y);
    EXPECT_EQ(painter.FindText("No wrong guests"), nullptr) << "page one has gone";
}
