// The home tutorial and the bouncer's balloon on the real scene.
#include "tests/scenes/HomeFixture.h"

#include "game/home/HomeBallonText.h"
#include "game/home/RoomDecorations.h"
#include "game/home/RoomTranslate.h"
#include "game/ui/UIManager.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
const std::string kTutorial = "MainCanvas/Home/TutorialHome";
const std::string kRow = "MainCanvas/Home/Panel/RightButtons";
} // namespace

// Each test decides whether the tutorial counts as played by what it saves before calling
// OpenHome, so nothing here opens the screen. The helpers address buttons by child position, which
// ties the numbers in the tests to the order of the children in the scene.
class HomeTutorial : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        SaveReturningPlayer();
        SaveManager::SaveKey("UpdateRoomKeys", 1);
    }
    // Reads the button's own switch, not its parents', so a button under a hidden panel can still
    // count as shown.
    bool RowShown(int k) { return Child(Object(kRow), k)->activeSelf(); }
    bool ControlShown(int k) { return Child(Object("MainCanvas/Home/Bottom/Controls"), k)->activeSelf(); }
};

TEST_F(HomeTutorial, APlayedTutorialRemovesItselfAndHidesNothing) {
    SaveManager::SaveTutorialHome(true);
    OpenHome();
    EXPECT_FALSE(Object(kTutorial)->activeSelf());
    for (int k : {0, 1, 2, 3, 7}) EXPECT_TRUE(RowShown(k)) << k;
    for (int k : {0, 1, 2}) EXPECT_TRUE(ControlShown(k)) << k;
}

TEST_F(HomeTutorial, WaitsForTheSplashThenPointsAtTheShopUntilItIsUsed) {
    // A splash still up holds the tutorial back.
    engine::GameObject* splash = scene().CreateObject("SplashCanvas");
    // The splash has to be assigned before OpenHome, as the tutorial looks at it while it waits.
    Object(kTutorial)->GetComponent<TutorialHome>()->splashScreenCanvas = splash;
    OpenHome();
    auto* translate = Object("MainCanvas/Home/Room")->GetComponent<RoomTranslate>();
    EXPECT_FALSE(translate->enabled()) << "the room stays put";
    for (int k : {0, 2, 3, 4, 5, 6, 7}) EXPECT_FALSE(RowShown(k)) << k;
    EXPECT_TRUE(RowShown(1));
    for (int k : {0, 1, 2}) EXPECT_FALSE(ControlShown(k)) << k;
    // Two seconds is well beyond the 0.5 s delay, so a tutorial that ignored the splash would have
    // shown its bubble by now.
    StepSeconds(2);
    EXPECT_FALSE(Child(Object(kTutorial), 0)->activeSelf()) << "no bubble while the splash is up";

    splash->SetActive(false);
    // 0.4 s and then 0.2 s more bracket the delay: still hidden at 0.4 s, shown by 0.6 s.
    StepSeconds(0.4f);
    EXPECT_FALSE(Child(Object(kTutorial), 0)->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(Child(Object(kTutorial), 0)->activeSelf()) << "the bubble 0.5 s after the splash";
    ASSERT_TRUE(StepUntil(600, [&] { return RowShown(0); })) << "the shop button comes back under the hand";
    const auto& slots = RoomDecorations::rightButtonsPositions;
    // Slot 0 now belongs to the shop button and slot 1 to the settings; only the heights are
    // compared.
    EXPECT_EQ(RoomDecorations::rightButtons[0]->anchoredPosition.y, slots[0].y)
        << "at the top, as the hand shows";
    EXPECT_EQ(RoomDecorations::rightButtons[1]->anchoredPosition.y, slots[1].y) << "the settings below it";
    engine::GameObject* pages = Child(Object(kTutorial), 0);
    EXPECT_FALSE(Child(pages, 0)->activeSelf());
    EXPECT_TRUE(Child(pages, 1)->activeSelf()) << "the second page";
    // The key is written by the click on the shop button below, not by reaching the second page.
    EXPECT_FALSE(SaveManager::HasKey("TutorialHome")) << "closing the app now would show it again";

    ASSERT_TRUE(Click(kRow + "/BtnUpgrade"));
    EXPECT_TRUE(SaveManager::HasKey("TutorialHome"));
    EXPECT_TRUE(TutorialHome::wasTutorialPlayed);
    EXPECT_TRUE(translate->enabled());
    EXPECT_TRUE(ControlShown(0));
    EXPECT_TRUE(ControlShown(1));
    EXPECT_TRUE(Object("MainCanvas/Home/Shop/Window")->activeSelf()) << "the hand led to the shop";
    EXPECT_TRUE(StepUntil(300, [&] { return !Object(kTutorial)->activeSelf(); })) << "the bubble goes";
    ASSERT_TRUE(Click("MainCanvas/Home/Shop/Window/BtnClose"));
    for (int k : {0, 2, 3, 7}) EXPECT_TRUE(RowShown(k)) << k;
}

TEST_F(HomeTutorial, TheBalloonSaysItsLinesInTurnAndWraps) {
    SaveManager::SaveTutorialHome(true);
    engine::Localization::SetTables("en", {{"L1", "one"}, {"L2", "two"}}, {});
    OpenHome();
    engine::GameObject* balloonObject = Object("MainCanvas/Home/Bottom/Controls/Balloon");
    auto* balloon = balloonObject->GetComponent<HomeBallonText>();
    // The dialogs hold localization keys, so the texts expected below are the table's "one" and
    // "two", not "L1" and "L2".
    balloon->dialogs = {"L1", "L2"};
    balloon->currentDialog = 0;
    // Switching the object off and on starts the balloon's wait again with the replaced dialogs
    // and index.
    balloonObject->SetActive(false);
    balloonObject->SetActive(true);
    auto* text = Child(balloonObject, 0)->GetComponent<engine::Text>();
    // Emptied by hand, so that an empty text later proves silence and not just a line that was
    // never set.
    text->text.clear();
    // 6.9 s and then 7.1 s in total bracket the 7 s of silence before the first line.
    StepSeconds(6.9f);
    EXPECT_TRUE(text->text.empty()) << "silent for 7 s";
    StepSeconds(0.2f);
    EXPECT_EQ(text->text, "one");
    ASSERT_TRUE(StepUntil(1200, [&] { return text->text == "two"; }));
    EXPECT_EQ(balloon->currentDialog, 1);
    ASSERT_TRUE(StepUntil(1200, [&] { return text->text == "one"; })) << "wraps to the first line";
}
