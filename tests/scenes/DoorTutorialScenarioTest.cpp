// The door tutorials on the real main scene: the first launch's tutorial shift from the splash's end to the
// home screen, a tutorial left half way, the level once played, and the fake-ID tutorial's hint.
#include "tests/scenes/SceneFixture.h"

#include "app/StateDump.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/ConsentQuestion.h"
#include "game/ui/TutorialFakeIdManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace {

// The scenarios open a shift, decide its clients through GameManager's swipes or the HUD buttons,
// and read the tutorial back as a step name, which is empty when the running shift is no
// TutorialManager. DecideRightly waits for the door and follows the client's own verdict, so a
// test can advance a shift without knowing who comes next. PlayedTutorials runs the same helpers
// over a save in which the door tutorial is already played.
class DoorTutorial : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // SetSource hands back the source it replaces. That one is kept and restored in TearDown,
        // because the setting is static and would otherwise carry over into later tests.
        previousSource_ = ConsentQuestion::SetSource([] { return ConsentQuestion::Verdict::dontAsk; });
    }
    void TearDown() override {
        ConsentQuestion::SetSource(previousSource_);
        SceneFixture::TearDown();
    }
    // The cast gives null both when no shift exists and when the shift is of another kind, so
    // callers can use it as the test for "is this the tutorial".
    TutorialManager* Tutorial() const { return dynamic_cast<TutorialManager*>(GameManager::instance); }
    std::string Step() const { return Tutorial() ? Tutorial()->StepName() : ""; }
    /// Waits for the next client at the door, with nothing else in the way.
    void AtDoor() {
        // The bound of 900 turns a door that never opens into a failure instead of an endless
        // wait. ASSERT_TRUE needs a function returning void, which is why nothing is returned
        // here.
        ASSERT_TRUE(
            StepUntil(900, [] { return GameManager::instance && GameManager::instance->DoorOpen(); }));
    }
    /// Decides the door client as the tutorial asks.
    void DecideRightly() {
        AtDoor();
        if (DoorClient()->correct)
            GameManager::instance->SwipeRight();
        else
            GameManager::instance->SwipeLeft();
    }
    bool ClipboardUp() const {
        InputManager* input = InputManager::instance;
        // A missing input manager or missing arms also read as "not up", so a false answer means
        // something only after a true one has been seen.
        return input && input->arms() && input->arms()->GetBool("Clipboard");
    }

private:
    ConsentQuestion::Source previousSource_;
};

TEST_F(DoorTutorial, TheFirstLaunchPlaysTheTutorialShiftThatTeachesTheSwipesAndTheButtonsThenComesHome) {
    StartScreenFlow(scene());
    ASSERT_TRUE(StepUntil(900, [] { return GameManager::instance && GameManager::isRuleWindowOpen; }));
    TutorialManager* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr) << "the first launch's shift is the tutorial";
    EXPECT_EQ(tutorial->level->levelNo, 1);
    EXPECT_EQ(Step(), "") << "no hand points over the rules window";
    CloseRules();

    // Five clients; the two to turn away are underage, and the bar's limit counts the three to let in.
    ASSERT_EQ(GameManager::peopleNumber, 5);
    EXPECT_EQ(GameManager::incorrectIndexes, (std::vector<int>{1, 4}));
    // Comparing the two conditions checks both directions: clients 1 and 4 are under 21, and
    // clients 0, 2 and 3 are not.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tutorial->people[static_cast<size_t>(i)]->age < 21, i == 1 || i == 4) << i;
    // Three clients to let in at two points each make the bar's 6.
    EXPECT_EQ(refs().ui->progressBar->maxValue(), 6.f);

    AtDoor();
    EXPECT_EQ(Step(), "SwipeRight");
    EXPECT_EQ(nlohmann::json(BuildStateDump(scene()))["tutorial"], "SwipeRight");
    // Client 0 is to be let in, so a left swipe must change neither the count nor the score.
    tutorial->SwipeLeft();
    EXPECT_EQ(GameManager::peopleAttended, 0) << "the wrong way is ignored";
    EXPECT_EQ(GameManager::Score(), 0);
    tutorial->SwipeRight();
    // The step already names the direction for client 1, before any further frame has run.
    EXPECT_EQ(Step(), "SwipeLeft") << "the next client is underage";
    // These two calls refuse client 1 and admit client 2, which brings the count of attended
    // clients to 3.
    DecideRightly();
    DecideRightly();

    // After the third decision the hand points at the rule board; no swipe is taken until the board and
    // then the card have been looked at.
    AtDoor();
    EXPECT_EQ(Step(), "Rules");
    const int score = GameManager::Score();
    // Client 3 is to be let in, so even the swipe that would be right for him has to be refused at
    // this step.
    tutorial->SwipeRight();
    tutorial->SwipeLeft();
    EXPECT_EQ(GameManager::peopleAttended, 3);
    EXPECT_EQ(GameManager::Score(), score);
    EXPECT_FALSE(Press("MainCanvas/Gameplay/HUD/BtnID")) << "the card's button waits its turn";
    ASSERT_TRUE(Press("MainCanvas/Gameplay/HUD/BtnRules"));
    EXPECT_EQ(Step(), "ID");
    EXPECT_TRUE(ClipboardUp());
    tutorial->SwipeRight();
    EXPECT_EQ(GameManager::peopleAttended, 3);
    ASSERT_TRUE(Press("MainCanvas/Gameplay/HUD/BtnID"));
    EXPECT_FALSE(ClipboardUp());
    // Looking at the card lowers the clipboard and gives the swipes back, with the hand showing
    // the direction for client 3.
    EXPECT_EQ(Step(), "SwipeRight");
    DecideRightly();
    DecideRightly();
    ASSERT_TRUE(StepUntil(300, [tutorial] { return tutorial->isGameOver; }));

    // Clients 0, 2 and 3 were admitted for two points each and the two refusals added nothing: 3 *
    // 2 = 6.
    EXPECT_EQ(GameManager::Score(), 6);
    EXPECT_TRUE(SaveManager::WasTutorialPlayed());
    EXPECT_EQ(Step(), "");
    // The ordinary results, and from them the home screen with its own tutorial.
    ASSERT_TRUE(StepUntil(300, [this] { return Press("MainCanvas/ScoreWindow/Results/BtnContinue"); }));
    // Press serves as the condition itself: it is tried again until the button accepts it, and
    // that first success both presses the button and ends the wait.
    ASSERT_TRUE(StepUntil(300, [this] { return Press("MainCanvas/ScoreWindow/Earnings/BtnHome"); }));
    ASSERT_TRUE(StepUntil(900, [] { return CurrentScreenName() == "home"; }));
    EXPECT_TRUE(refs().ui->tutorialHomeCanvas->activeSelf());
}

TEST_F(DoorTutorial, ATutorialLeftHalfWayStartsAgainFromItsFirstClientWithNothingOfItsLastStepShowing) {
    OpenLevel(1);
    // Three right decisions lead to the rule board step, and pressing its button leaves the
    // tutorial at the card step, with the clipboard raised.
    for (int i = 0; i < 3; ++i) DecideRightly();
    AtDoor();
    ASSERT_TRUE(Press("MainCanvas/Gameplay/HUD/BtnRules"));
    ASSERT_EQ(Step(), "ID");

    OpenLevel(1);
    EXPECT_FALSE(SaveManager::WasTutorialPlayed()) << "leaving saves nothing";
    AtDoor();
    EXPECT_EQ(GameManager::peopleAttended, 0);
    EXPECT_EQ(Step(), "SwipeRight");
    // The card's button was the one being pointed at when the shift was left, so a visible button
    // here would be a remnant of that step.
    EXPECT_FALSE(scene().Find("MainCanvas/Gameplay/HUD/BtnID")->activeSelf());
}

// With this key set, level 1 opens with a manager that is not a TutorialManager, so Step() stays
// empty and wrong swipes count.
class PlayedTutorials : public DoorTutorial {
protected:
    void PrepareSave() override { engine::PlayerPrefs::SetInt(SaveKeys::tutorial, 1); }
};

TEST_F(PlayedTutorials, OncePlayedTheFirstLevelIsAnOrdinaryShiftThatTakesAWrongAdmission) {
    OpenLevel(1);
    AtDoor();
    EXPECT_EQ(Step(), "");
    EXPECT_TRUE(nlohmann::json(BuildStateDump(scene()))["tutorial"].is_null());
    const auto& wrong = GameManager::incorrectIndexes;
    // The loop below reads front(), which is undefined on an empty vector.
    ASSERT_FALSE(wrong.empty());
    while (GameManager::peopleAttended != wrong.front()) DecideRightly();
    AtDoor();
    const int score = GameManager::Score();
    GameManager::instance->SwipeRight();
    // A wrong admission costs two points: a score of 4 before the swipe must read 2 after it.
    EXPECT_EQ(GameManager::Score(), score - 2);
}

TEST_F(PlayedTutorials, TheFakeIdHintShowsFromAFakeCardsArrivalUntilItsDecisionAndNeverForAGenuineOne) {
    GameManager* gm = OpenLevel(2);
    auto* fake = dynamic_cast<TutorialFakeIdManager*>(gm);
    ASSERT_NE(fake, nullptr);
    int fakes = 0;
    while (!gm->isGameOver) {
        ASSERT_TRUE(WaitForDoor());
        // The shift can end during this wait, so isGameOver is looked at again before a door
        // client is read.
        if (gm->isGameOver) break;
        const bool genuine = DoorClient()->correctPhotoID;
        fakes += genuine ? 0 : 1;
        // The hint follows the card and not the verdict: a client who must be refused for another
        // reason but holds a genuine card brings no hint.
        EXPECT_EQ(fake->ShowsHint(), !genuine) << "at " << GameManager::peopleAttended;
        EXPECT_EQ(nlohmann::json(BuildStateDump(scene()))["tutorial"],
                  genuine ? nlohmann::json(nullptr) : nlohmann::json("FakeID"));
        if (DoorClient()->correct)
            gm->SwipeRight();
        else
            gm->SwipeLeft();
        Step();
        EXPECT_FALSE(fake->ShowsHint()) << "the decision clears it";
    }
    // Without at least one fake card the loop would have passed without ever checking a shown
    // hint.
    EXPECT_GT(fakes, 0);
    EXPECT_TRUE(SaveManager::WasTutorialFakeIDPlayed());

    // Played once, the level shows no hint for a fake card.
    gm = OpenLevel(2);
    bool sawFake = false;
    while (!gm->isGameOver) {
        ASSERT_TRUE(WaitForDoor());
        if (gm->isGameOver) break;
        if (!DoorClient()->correctPhotoID) {
            sawFake = true;
            EXPECT_FALSE(fake->ShowsHint());
        }
        if (DoorClient()->correct)
            gm->SwipeRight();
        else
            gm->SwipeLeft();
    }
    EXPECT_TRUE(sawFake);
}

} // namespace
