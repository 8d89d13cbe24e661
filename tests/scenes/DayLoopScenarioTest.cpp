// A day at the door as the player lives it on the real scene: the level list starts a shift, the results
// and earnings windows pay it, and Next, Replay and Home lead on from them.
#include "tests/scenes/SceneFixture.h"
#include "tests/support/QuickLocalAds.h"

#include "app/StateDump.h"
#include "game/progression/BonusLevelManager.h"
#include "game/progression/Earnings.h"
#include "game/progression/EarningsWindow.h"
#include "game/progression/LevelButton.h"
#include "game/progression/LevelSelectContent.h"
#include "game/progression/MoneyCounter.h"
#include "game/progression/RewardedVideoHook.h"
#include "game/progression/ScoreResults.h"
#include "game/progression/ScoreResultsWindow.h"
#include "game/progression/ScoreWindow.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdMediation.h"
#include "game/services/LocalAdMediation.h"
#include "game/widgets/StarSystem.h"
#include "game/ui/UIManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

using engine::PlayerPrefs;

// Drives the real scene by object path: the tests press the same buttons as a player, then compare
// the window objects, the static game state and PlayerPrefs with each other.
class DayLoop : public SceneFixture {
protected:
    // Tests here point the static hook at lambdas that capture locals of the test body by
    // reference, so it is cleared before the scene comes down. Left set, it would call into a dead
    // vector in the next test.
    void TearDown() override {
        RewardedVideoHook::show = nullptr;
        SceneFixture::TearDown();
    }

    LevelSelection* list() const { return refs().levelSelection; }
    ScoreWindow* window() const { return refs().ui->scoreWindow; }

    // A missing path is reported as a failure here, but an object without a Button, or a button
    // that refuses the click, just gives false. Callers therefore assert on the result.
    bool Click(const std::string& path) {
        engine::GameObject* o = scene().Find(path);
        if (!o) {
            ADD_FAILURE() << "no " << path;
            return false;
        }
        auto* b = o->GetComponent<engine::Button>();
        return b && b->Click();
    }
    // A missing object counts as not shown, so a false answer does not tell an absent control from
    // a hidden one.
    bool Shown(const std::string& path) {
        engine::GameObject* o = scene().Find(path);
        return o && o->activeInHierarchy();
    }
    /// Waits for the shift the level list started to open its rules, then plays it perfectly.
    Level* PlayStartedShift() {
        // EXPECT rather than ASSERT, because gtest's fatal macros need a function that returns
        // void. On a timeout the failure is recorded and the helper carries on.
        EXPECT_TRUE(StepUntil(600, [] { return GameManager::instance && GameManager::isRuleWindowOpen; }))
            << "the level's start fades in and opens the rules";
        Level* level = list()->GetCurrentLevel();
        CloseRules();
        PlayShiftPerfectly();
        return level;
    }
    /// From the results page through to the earnings page's controls.
    void ToEarnings() {
        // A failed ASSERT in this helper leaves the helper, not the test that called it. Each
        // page's control is awaited before it is pressed, since the pages bring up their buttons
        // with a delay.
        ASSERT_TRUE(StepUntil(300, [this] { return Shown("MainCanvas/ScoreWindow/Results/BtnContinue"); }));
        ASSERT_TRUE(Click("MainCanvas/ScoreWindow/Results/BtnContinue"));
        ASSERT_TRUE(StepUntil(300, [this] { return Shown("MainCanvas/ScoreWindow/Earnings/BtnNext"); }));
    }
};

// Follows the save through levels 1 to 3. Each pass checks the pay, the progress and the locks
// after the shift, then takes Next, which starts the following shift or, after the third, ends the
// day.
TEST_F(DayLoop, AFirstDayPlaysNinePmMidnightAndTheXRayNightThenEndsAtHome) {
    int dayEnds = 0;
    auto sub = list()->dayEnded.Connect([&dayEnds] { ++dayEnds; });
    PlayerPrefs::SetInt("JOStarValue0", 150); // the job taken for day 1
    // Makes the list take up the stored progress. The same call at the end of the test, with level
    // 3 stored as last played, moves NextLevelDay from 1 to 2.
    list()->SetLastLevelPlayed();
    EXPECT_EQ(list()->NextLevelDay(), 1) << "a fresh install starts on day 1";
    list()->Play();

    struct Slot {
        int levelNo;
        Level::LEVELTIME time;
    };
    const Slot day[] = {
        {1, Level::LEVELTIME::_01_9pm}, {2, Level::LEVELTIME::_02_12am}, {3, Level::LEVELTIME::_INSIDE}};
    int money = 0;
    for (const Slot& s : day) {
        SCOPED_TRACE("level " + std::to_string(s.levelNo));
        Level* level = PlayStartedShift();
        // The checks below dereference the level, so a null has to stop the test here.
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->levelNo, s.levelNo);
        EXPECT_EQ(level->levelTime, s.time);
        EXPECT_EQ(refs().ui->levelNumber->text, "LEVEL " + std::to_string(s.levelNo))
            << "the HUD names the level";
        // The expected balance is summed from what the window says it paid, so the test does not
        // depend on the levels' pay. It is read now, while the total still belongs to this shift.
        money += window()->earningsWindow->total;
        EXPECT_EQ(PlayerPrefs::GetInt("Money"), money) << "the shift is paid once, when the page is filled";
        EXPECT_EQ(PlayerPrefs::GetInt("LastLevelPlayed"), s.levelNo);
        EXPECT_EQ(PlayerPrefs::GetInt("Level" + std::to_string(s.levelNo) + "locked"), 1) << "played is open";
        // This holds across the day's end as well: finishing level 3 opens level 4, the first of
        // day 2.
        EXPECT_EQ(PlayerPrefs::GetInt("Level" + std::to_string(s.levelNo + 1) + "locked"), 1);
        // The job has to survive levels 1 and 2 and be gone after level 3, so the expected value
        // flips on the last pass.
        EXPECT_EQ(PlayerPrefs::HasKey("JOStarValue0"), s.levelNo < 3)
            << "the day's last shift uses up its job";
        ToEarnings();
        EXPECT_EQ(PlayerPrefs::GetInt("Money"), money) << "turning the page pays nothing more";
        ASSERT_TRUE(Click("MainCanvas/ScoreWindow/Earnings/BtnNext"));
        // Gives the click two steps to take effect before the next pass starts waiting for a rules
        // window.
        Step(2);
    }
    // The gift bar moves its step before the way on is taken.
    EXPECT_TRUE(StepUntil(300, [&dayEnds] { return dayEnds == 1; })) << "the third shift ends the day";
    // On a fresh save each level was played once, so its stored stars must equal its best score,
    // and the three together must equal the running total.
    int counted = 0;
    for (int n = 1; n <= 3; ++n) {
        const int stars = PlayerPrefs::GetInt("Level" + std::to_string(n) + "Stars");
        EXPECT_EQ(stars, PlayerPrefs::GetInt("Level" + std::to_string(n) + "bestscore")) << "level " << n;
        counted += stars;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("StarCount"), counted) << "each shift's stars are counted once";
    // Indexes count from zero, so 3 is level 4.
    EXPECT_EQ(list()->nextLevelIndex, 3);
    EXPECT_FALSE(refs().ui->gameplayCanvas->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("Level3bestscore"), refs().levels[2]->bestScore);
    list()->SetLastLevelPlayed();
    EXPECT_EQ(list()->NextLevelDay(), 2);
}

// Levels run three to a day, so after level 5 the next index is 5, and 5 % 3 == 2 is the day's
// x-ray slot. It must come up as level 6 of day 2.
TEST_F(DayLoop, EveryThirdSlotIsTheXRayNightUnderItsOwnNumber) {
    PlayerPrefs::SetInt("LastLevelPlayed", 5);
    // Planted to catch a result saved under the wrong number. The x-ray night is one Level object
    // shared by many slots, so its number has to come from the slot being played.
    PlayerPrefs::SetInt("Level3bestscore", 1);
    list()->SetLastLevelPlayed();
    list()->Play();
    Level* level = PlayStartedShift();
    EXPECT_EQ(level, list()->xRayLevel);
    EXPECT_EQ(level->levelNo, 6);
    EXPECT_EQ(level->levelDay, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Level6locked"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level7locked"), 1) << "the next day's first level opens";
    EXPECT_EQ(PlayerPrefs::GetInt("Level3bestscore"), 1) << "another slot's result is its own";
    EXPECT_TRUE(window()->resultsWindow->findAllItems->gameObject()->activeSelf());
    // The x-ray night pays a flat sum instead of adding up customers, bribes and fights.
    EXPECT_EQ(window()->earningsWindow->total, 300) << "the x-ray night's fixed pay";
    // Walks indexes 2, 5, 8 and so on, and expects the very same object in both chunks. The bound
    // comes from levelChunkA, so levelChunkB must be at least as long.
    for (int i = 2; i < static_cast<int>(list()->levelChunkA.size()); i += 3) {
        EXPECT_EQ(list()->levelChunkA[size_t(i)], list()->xRayLevel) << i;
        EXPECT_EQ(list()->levelChunkB[size_t(i)], list()->xRayLevel) << i;
    }
}

// Starts from a save that is well ahead, replays level 4 twice and goes on to level 5. Progress
// must stay at 10 throughout, because playing an earlier level may not pull it back.
TEST_F(DayLoop, ReplayingAnEarlierLevelKeepsTheLastLevelPlayedAndNextContinuesItsDay) {
    PlayerPrefs::SetInt("LastLevelPlayed", 10);
    int phoneDay = 0;
    auto sub = list()->phoneViewRequested.Connect([&phoneDay](int d) { phoneDay = d; });
    // SelectLevel takes a zero-based index, so 3 picks level 4. With three levels to a day its day
    // is (4 - 1) / 3 + 1 = 2, the number the signal has to carry.
    list()->SelectLevel(3);
    EXPECT_EQ(phoneDay, 2) << "level 4's job offer is day 2's";
    list()->Play();
    EXPECT_EQ(PlayStartedShift()->levelNo, 4);
    ToEarnings();
    ASSERT_TRUE(Click("MainCanvas/ScoreWindow/Earnings/BtnReplay"));
    EXPECT_EQ(PlayStartedShift()->levelNo, 4) << "Replay plays the same level";
    ToEarnings();
    ASSERT_TRUE(Click("MainCanvas/ScoreWindow/Earnings/BtnNext"));
    // Next goes on from the level just replayed, not from the stored last level, which would have
    // led to 11.
    EXPECT_EQ(PlayStartedShift()->levelNo, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("LastLevelPlayed"), 10);

    int home = 0;
    auto homeSub = window()->homeRequested.Connect([&home] { ++home; });
    ToEarnings();
    ASSERT_TRUE(Click("MainCanvas/ScoreWindow/Earnings/BtnHome"));
    EXPECT_EQ(home, 1);
}

// Sets the static shift counter by hand to try PlayNext on both sides of the limit of five, and
// then at the limit again straight after an x-ray night.
TEST_F(DayLoop, TheFifthShiftLeadsToTheBonusLevelExceptAfterTheXRayNight) {
    int bonus = 0;
    auto sub = list()->bonusLevelStarted.Connect([&bonus] { ++bonus; });
    engine::GameObject* bonusObject = list()->bonusLevel;
    ASSERT_NE(bonusObject, nullptr) << "the scene's bonus level";

    list()->Play();
    PlayStartedShift();
    // Written after the shift, because finished shifts move this counter too. Set earlier, the
    // value would no longer be the one PlayNext sees.
    LevelSelection::levelsForBonus = 4;
    list()->PlayNext();
    EXPECT_EQ(bonus, 0) << "four shifts are not enough: Next plays on";
    PlayStartedShift();

    LevelSelection::levelsForBonus = 5;
    list()->PlayNext(); // after level 2: the x-ray night comes next, but the bonus level goes first
    EXPECT_EQ(bonus, 1);
    EXPECT_TRUE(bonusObject->activeSelf());

    // After the x-ray night a later Next starts it.
    list()->HideBonus();
    // Puts the list back to where it stands after level 2, so that PlayNext starts index 2, the
    // x-ray night.
    list()->currentLevelIndex = 1;
    list()->nextLevelIndex = 2;
    // With the counter still at five, PlayNext would open the bonus level again instead of the
    // x-ray night.
    LevelSelection::levelsForBonus = 0;
    list()->PlayNext();
    PlayStartedShift();
    // The last check means nothing unless the shift just played really was the x-ray night, so
    // this is confirmed first.
    ASSERT_EQ(GameManager::instance->level->levelTime, Level::LEVELTIME::_INSIDE);
    LevelSelection::levelsForBonus = 5;
    list()->PlayNext();
    // The count is still the 1 from before: a full counter alone does not start the bonus level
    // here.
    EXPECT_EQ(bonus, 1) << "the shift just played was the x-ray night";
}

// Runs the whole detour through the controls: five counted shifts, the bonus level, its own pay
// window, and then level 2, the shift that Next would otherwise have started.
TEST_F(DayLoop, NextAfterTheFifthShiftPlaysTheBonusLevelWhoseResultsPayItsStarsAndTheDayGoesOn) {
    PlayerPrefs::SetInt(SaveKeys::tutorial, 1);
    PlayerPrefs::SetInt(SaveKeys::tutorialBonus, 1);
    list()->Play();
    // Five shifts through the results' controls: the first level and four replays of it.
    for (int shift = 1; shift <= 5; ++shift) {
        SCOPED_TRACE("shift " + std::to_string(shift));
        PlayStartedShift();
        ToEarnings();
        // The fifth shift stays on its earnings page, because the way on from there has to be
        // Next. The replays count like new levels, which is why one level played five times fills
        // the counter.
        if (shift < 5) {
            ASSERT_TRUE(Click("MainCanvas/ScoreWindow/Earnings/BtnReplay"));
        }
    }
    EXPECT_EQ(LevelSelection::levelsForBonus, 5);
    // Taken after all five shifts are paid, so the later difference is the bonus level's pay
    // alone.
    const int moneyBefore = PlayerPrefs::GetInt("Money");
    ASSERT_TRUE(Click("MainCanvas/ScoreWindow/Earnings/BtnNext"));
    // An open rules window is not enough: the level must also have set its number of people. The
    // instance is tested first because the manager exists only once the level has started.
    ASSERT_TRUE(StepUntil(600, [] {
        return BonusLevelManager::instance && BonusLevelManager::isRuleWindowOpen &&
               BonusLevelManager::peopleNumber > 0;
    }));
    EXPECT_TRUE(InputManager::isBonus);
    EXPECT_EQ(refs().ui->levelDay->text, "BONUS LEVEL");
    CloseRules();

    BonusLevelManager::Result result;
    bool ended = false;
    // The result is copied because the callback gets a reference, which need not outlive the call.
    // The flag tells the loop below that the copy is filled.
    auto sub = BonusLevelManager::onEnded.Connect([&](const BonusLevelManager::Result& r) {
        result = r;
        ended = true;
    });
    // A finger held throughout lets every client in.
    engine::Gesture finger;
    // Start and current position are equal, so the gesture is a still finger and not a swipe.
    finger.position = finger.startPosition = {540.f, 1200.f};
    // The condition also does the work: each time it is polled it feeds the held touch once more,
    // then tells whether the level has ended. Polling stops at the first true.
    ASSERT_TRUE(StepUntil(3600, [&] {
        InputManager::instance->OnTouchHeld(finger);
        return ended;
    }));
    EXPECT_EQ(result.admitted, 10);
    // Each of the ten clients pays 25 plus 25 for each bonus star. Three stars, for example, give
    // (75 + 25) * 10 = 1000, and none give 250.
    EXPECT_EQ(result.pay, (result.bonusStars * 25 + 25) * 10);
    // The counter starts again from zero, so the next bonus level needs five more shifts.
    EXPECT_EQ(LevelSelection::levelsForBonus, 0);

    // Its own results window, open on what it pays: the money is saved, the stars are the shift's.
    ScoreWindow* bonusWindow = refs().ui->scoreWindowBonus;
    ASSERT_TRUE(bonusWindow->IsActive());
    EXPECT_EQ(bonusWindow->earningsWindow->total, result.pay);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), moneyBefore + result.pay);
    EXPECT_EQ(CurrentScreenName(), "earnings") << "it opens on its pay";
    ASSERT_TRUE(StepUntil(300, [this] { return Shown("MainCanvas/ScoreWindowBonus/Earnings/BtnNext"); }));
    ASSERT_TRUE(Click("MainCanvas/ScoreWindowBonus/Earnings/BtnNext"));
    // The gift bar moves its step before the way on is taken.
    EXPECT_TRUE(StepUntil(300, [] { return !InputManager::isBonus; }));
    // All five shifts were level 1, so the day goes on at level 2. The instance is checked before
    // its level is read, since it may be absent while the levels change over.
    ASSERT_TRUE(StepUntil(600, [this] {
        return GameManager::instance && GameManager::instance->level->levelNo == 2 &&
               Shown("MainCanvas/RulesWindow/BtnClose");
    })) << "the day goes on with its next shift";
    EXPECT_EQ(CurrentScreenName(), "gameplay") << "the bonus screen went with its level";
    CloseRules();
    PlayShiftPerfectly();
}

// The hook here only records the request. The test then delivers the reward itself, twice, to show
// that the second delivery adds nothing.
TEST_F(DayLoop, TheMultiplyVideoPaysTheDifferenceOnce) {
    std::vector<RewardedVideoHook::Video> asked;
    RewardedVideoHook::show = [&asked](RewardedVideoHook::Video v) { asked.push_back(v); };
    list()->Play();
    PlayStartedShift();
    const int paid = PlayerPrefs::GetInt("Money");
    EarningsWindow* earnings = window()->earningsWindow;
    ASSERT_EQ(paid, earnings->total);
    ToEarnings();
    ASSERT_TRUE(Click("MainCanvas/ScoreWindow/Earnings/BtnDoubleMoney"));
    // Comparing the whole list proves that one click asked for one video, and for the right one.
    ASSERT_EQ(asked, std::vector<RewardedVideoHook::Video>{RewardedVideoHook::Video::doubleCoins});
    earnings->MultiplyMoneyReward();
    earnings->MultiplyMoneyReward();
    // The multiplied sum replaces the pay instead of coming on top of it. A shift paid 300 ends at
    // 1500; a second payment of the 1200 difference would make it 2700.
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), paid * EarningsWindow::rv_levelendreward);
    EXPECT_FALSE(Shown("MainCanvas/ScoreWindow/Earnings/BtnDoubleMoney"));
}

/// The day loop with the local ad service behind the results windows' video controls.
class DayLoopWithVideos : public DayLoop {
protected:
    // The first run's tutorial hides the skip and hint controls: these days are a returning player's.
    void PrepareSave() override {
        PlayerPrefs::SetInt(SaveKeys::tutorial, 1);
        PlayerPrefs::SetInt(SaveKeys::tutorialFakeId, 1);
    }
    // The ad service goes in after the base services. The fixture keeps a plain pointer to it and
    // does not release it.
    void InstallServices() override {
        DayLoop::InstallServices();
        ads = testsupport::InstallQuickLocalAds();
    }
    // The base SetUp has to come first: ads is null until InstallServices has run, and that
    // happens within it.
    void SetUp() override {
        DayLoop::SetUp();
        ads->Initialize("key");
    }
    // An outcome can only be given to an ad that is on screen, so this waits for one first. The
    // two steps afterwards let the answer reach the game before the caller checks the save.
    void Watch(LocalAdMediation::Outcome outcome) {
        ASSERT_TRUE(StepUntil(300, [this] { return ads->IsShowingRewardedAd(); }));
        ads->Answer(outcome);
        Step(2);
    }
    LocalAdMediation* ads = nullptr;
};

// The same payment as with the bare hook, but this time the reward comes from the ad layer's own
// callback after the video is answered as watched.
TEST_F(DayLoopWithVideos, TheMultiplyVideoWatchedThroughTheAdLayerPaysTheShiftsDoubleOnce) {
    // Ads load over time, so the test waits until one is ready before it plays on to the control
    // that needs it.
    ASSERT_TRUE(StepUntil(300, [this] { return ads->IsRewardedAdReady("0123456789abcdef"); }));
    list()->Play();
    PlayStartedShift();
    const int paid = PlayerPrefs::GetInt("Money");
    ToEarnings();
    ASSERT_TRUE(Click("MainCanvas/ScoreWindow/Earnings/BtnDoubleMoney"));
    Watch(LocalAdMediation::Outcome::watched);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), window()->earningsWindow->doubleTotal);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), paid * EarningsWindow::rv_levelendreward);
    EXPECT_FALSE(Shown("MainCanvas/ScoreWindow/Earnings/BtnDoubleMoney")) << "one video per shift";
}

TEST_F(DayLoopWithVideos, TheExtraStarVideoClosedEarlyPaysNothing) {
    ASSERT_TRUE(StepUntil(300, [this] { return ads->IsRewardedAdReady("0123456789abcdef"); }));
    list()->Play();
    PlayStartedShift();
    // Read after the shift has been counted, so any later change could only come from the video.
    const int stars = PlayerPrefs::GetInt("StarCount");
    ASSERT_TRUE(window()->btnExtra && window()->btnExtra->gameObject()->activeInHierarchy());
    // This control sits on the results page, so it is pressed before turning to the earnings.
    ASSERT_TRUE(window()->btnExtra->Click());
    Watch(LocalAdMediation::Outcome::closed);
    EXPECT_EQ(PlayerPrefs::GetInt("StarCount"), stars);
    EXPECT_FALSE(window()->btnExtra->gameObject()->activeInHierarchy()) << "the control goes with its video";
}

// Skips level 1 twice, first with the video closed early and then watched, and after that levels 2
// and 3. Progress and locks must move as after played shifts, while money, stars and the bonus
// counter stay put.
TEST_F(DayLoopWithVideos, TheSkipVideoLeadsOnThroughTheDayAsAFinishedShiftWouldButPaysNothing) {
    ASSERT_TRUE(StepUntil(300, [this] { return ads->IsRewardedAdReady("0123456789abcdef"); }));
    int dayEnds = 0;
    auto sub = list()->dayEnded.Connect([&dayEnds] { ++dayEnds; });
    PlayerPrefs::SetInt("JOStarValue0", 150);
    list()->SetLastLevelPlayed();
    list()->Play();
    const int bonusCount = LevelSelection::levelsForBonus;
    // Brings a freshly started shift to the point where its skip control can be pressed: rules
    // open, rules closed, door ready. It returns whether the click was taken.
    const auto skip = [this] {
        EXPECT_TRUE(StepUntil(600, [] { return GameManager::instance && GameManager::isRuleWindowOpen; }));
        CloseRules();
        EXPECT_TRUE(WaitForDoor());
        return Click("MainCanvas/Gameplay/HUD/BtnSkip");
    };

    ASSERT_TRUE(skip());
    Watch(LocalAdMediation::Outcome::closed);
    // Leaves a full second in which a wrongly accepted skip would show itself by changing the
    // level.
    StepSeconds(1.f);
    EXPECT_EQ(list()->GetCurrentLevel()->levelNo, 1) << "closed early: the shift goes on";
    EXPECT_TRUE(GameManager::ready);
    EXPECT_FALSE(PlayerPrefs::HasKey("LastLevelPlayed"));

    // The closed video has used up its ad, so another has to load before the control can work
    // again.
    ASSERT_TRUE(StepUntil(300, [this] { return ads->IsRewardedAdReady("0123456789abcdef"); }));
    // Pressed directly and not through the helper: the same shift is still running and its rules
    // are already closed, so waiting for them to open would time out.
    ASSERT_TRUE(Click("MainCanvas/Gameplay/HUD/BtnSkip"));
    Watch(LocalAdMediation::Outcome::watched);
    for (int levelNo : {2, 3}) {
        SCOPED_TRACE("level " + std::to_string(levelNo));
        // The level number is part of the condition so that the checks below look at the new shift
        // and not at the one just skipped.
        ASSERT_TRUE(StepUntil(600, [this, levelNo] {
            return GameManager::isRuleWindowOpen && list()->GetCurrentLevel()->levelNo == levelNo;
        })) << "the day's next shift starts";
        // Each pass checks the level skipped before it. With level 2 on screen, level 1 must be
        // stored as last played.
        EXPECT_EQ(PlayerPrefs::GetInt("LastLevelPlayed"), levelNo - 1);
        EXPECT_EQ(PlayerPrefs::GetInt("Level" + std::to_string(levelNo - 1) + "locked"), 1)
            << "the skipped level stays open in the menu";
        EXPECT_EQ(PlayerPrefs::GetInt("Level" + std::to_string(levelNo) + "locked"), 1);
        ASSERT_TRUE(StepUntil(300, [this] { return ads->IsRewardedAdReady("0123456789abcdef"); }));
        ASSERT_TRUE(skip());
        Watch(LocalAdMediation::Outcome::watched);
    }
    ASSERT_TRUE(StepUntil(300, [&dayEnds] { return dayEnds == 1; }))
        << "skipping the x-ray night ends the day";
    EXPECT_EQ(PlayerPrefs::GetInt("LastLevelPlayed"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 0) << "a skipped shift earns nothing";
    EXPECT_EQ(PlayerPrefs::GetInt("StarCount"), 0);
    EXPECT_EQ(LevelSelection::levelsForBonus, bonusCount) << "nor counts towards the bonus level";
    EXPECT_FALSE(Shown("MainCanvas/ScoreWindow"));
}

// Feeds the earnings page directly, without playing, and checks the sums, the video's offer and
// which rows are visible.
TEST_F(DayLoop, TheEarningsPageAddsUpTheShift) {
    EarningsWindow* e = window()->earningsWindow;
    struct Case {
        const char* what;
        int customer;
        bool bribeAccepted, bribe, fight;
        int fightAmount;
        bool drunks, drunkIn;
        int total, doubleTotal, drunkRow;
    };
    // The first case is 360 + 500 - 100 = 760, and five times that is 3800. The second is 50 - 100
    // - 100 = -150, which is held at 0, yet the video still offers 500. The third is 100 + 100 =
    // 200, offering 1000.
    const Case cases[] = {
        {"three stars at 120, a bribe taken, a fight lost", 360, true, true, true, -100, false, false, 760,
         3800, 0},
        {"one star at 50, a bribe refused, a fight lost, a drunk let in", 50, false, true, true, -100, true,
         true, 0, 500, -100},
        {"the drunks kept out", 100, false, false, false, 0, true, false, 200, 1000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetAll adds its total to the stored money at once, so the balance is cleared before each
        // case.
        PlayerPrefs::SetInt("Money", 0);
        e->SetAll(c.customer, c.bribeAccepted, c.bribe, 500, c.fight, c.fightAmount, c.drunks, c.drunkIn,
                  100);
        EXPECT_EQ(e->total, c.total);
        EXPECT_EQ(e->txtTotal->text, "$" + std::to_string(c.total));
        EXPECT_EQ(e->doubleTotal, c.doubleTotal);
        // coinPrize is what the video adds on top of the pay already made, 3800 - 760 = 3040 in
        // the first case.
        EXPECT_EQ(EarningsWindow::coinPrize, c.doubleTotal - c.total);
        EXPECT_EQ(PlayerPrefs::GetInt("Money"), c.total);
        // The bribe row depends on a bribe being offered, not on its being taken, so the refused
        // one in the second case still shows.
        EXPECT_EQ(e->earningsBribe->gameObject()->activeSelf(), c.bribe);
        EXPECT_EQ(e->earningsDrunk->gameObject()->activeSelf(), c.drunks);
        if (c.drunks) {
            // The row is +100 with a tick when the drunks were kept out and -100 with a cross when
            // one got in.
            EXPECT_EQ(e->earningsDrunk->shown, c.drunkRow);
            EXPECT_EQ(e->earningsDrunk->status->sprite, c.drunkRow < 0 ? "results_cross" : "results_tick");
        }
    }
    PlayerPrefs::SetInt("Money", 0);
    e->SetXRay();
    EXPECT_EQ(e->total, 300);
    EXPECT_EQ(e->txtAdsDouble->text, "$1,500");
    EXPECT_EQ(EarningsWindow::coinPrize, 1200);
    EXPECT_FALSE(e->earningsCustomers->gameObject()->activeSelf());

    // The bonus level's window opens on its earnings, one amount with no floor for the video.
    ScoreWindow* bonus = refs().ui->scoreWindowBonus;
    ASSERT_NE(bonus, nullptr);
    bonus->Show();
    bonus->Next();
    EXPECT_FALSE(bonus->resultsWindow->gameObject()->activeSelf());
    EXPECT_TRUE(bonus->earningsWindow->gameObject()->activeSelf());
    PlayerPrefs::SetInt("Money", 0);
    // This overload takes the finished amount: 750 * 5 = 3750, so the video adds 3000.
    bonus->earningsWindow->SetAll(750);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 750);
    EXPECT_EQ(EarningsWindow::coinPrize, 3000);
    // Unlike a shift's earnings, where a total of 0 still offers 500, nothing multiplied stays
    // nothing here.
    bonus->earningsWindow->SetAll(0);
    EXPECT_EQ(bonus->earningsWindow->doubleTotal, 0);
}

// Fills the results page directly to check its badge, the delay on the way on, and a bonus that is
// paid a single time however often it is delivered.
TEST_F(DayLoop, TheResultsPageOffersTheBonusStarsOnce) {
    std::vector<RewardedVideoHook::Video> asked;
    RewardedVideoHook::show = [&asked](RewardedVideoHook::Video v) { asked.push_back(v); };
    ScoreResultsWindow* page = window()->resultsWindow;
    window()->Show();
    page->SetAll(2, 1, true, true);
    EXPECT_EQ(page->bonusStars, 3);
    // Looks the label up again on each call, so it always reads the current text. The badge is the
    // text on the star image's first child.
    auto badge = [page] {
        return page->imgStar->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    };
    EXPECT_EQ(badge()->text, "+5");
    EXPECT_FALSE(Shown("MainCanvas/ScoreWindow/Results/BtnContinue")) << "the way on waits";
    // The two waits close in on the delay: still hidden at 1.9 seconds, visible by 2.1.
    StepSeconds(1.9f);
    EXPECT_FALSE(Shown("MainCanvas/ScoreWindow/Results/BtnContinue"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown("MainCanvas/ScoreWindow/Results/BtnContinue"));

    // A known start makes the sum plain: 4 + 3 bonus stars = 7. If the second ExtraStar call paid
    // too, it would be 10.
    PlayerPrefs::SetInt("StarCount", 4);
    ASSERT_TRUE(Click("MainCanvas/ScoreWindow/Results/BtnExtraStar"));
    EXPECT_EQ(asked.back(), RewardedVideoHook::Video::extraStar);
    window()->ExtraStar();
    window()->ExtraStar();
    EXPECT_EQ(PlayerPrefs::GetInt("StarCount"), 7);
    EXPECT_FALSE(Shown("MainCanvas/ScoreWindow/Results/BtnExtraStar"));

    // The same page is filled again, so leftovers of the earlier shift would show: the badge is 1
    // + 0 here and 3 + 1 for the x-ray night below.
    page->SetAll(1, 0, false, false);
    EXPECT_EQ(page->bonusStars, 0);
    EXPECT_EQ(badge()->text, "+1");
    EXPECT_FALSE(page->useBeard->achieved);
    page->SetXRay();
    EXPECT_EQ(page->bonusStars, 1);
    EXPECT_EQ(badge()->text, "+4");
    EXPECT_FALSE(page->noWrongGuests->gameObject()->activeSelf());
}

TEST_F(DayLoop, TheCountersEndOnTheStoredAmounts) {
    MoneyCounter* counter = MoneyCounter::instance;
    ASSERT_NE(counter, nullptr);
    window()->Show();
    // The amounts go up and then down, so the counter has to run both ways. They are balances and
    // not additions: after 7 comes 1500, not 1507.
    for (int amount : {7, 1500, 1490}) {
        SaveManager::SaveAndChangeMoney(amount);
        // The shown figure runs towards the new balance over several steps, and forty are enough
        // for it to arrive.
        Step(40);
        EXPECT_EQ(counter->GetMoney(), amount);
        EXPECT_EQ(counter->text->text, MoneyCounter::MoneyText(amount));
    }
    SaveManager::SaveKey("StarCount", 12);
    Step(2);
    EXPECT_EQ(counter->starText->text, "12");
}

// Builds a save that has best scores but no star total, and checks that enabling the counter fills
// in the total and the stars of each level.
TEST_F(DayLoop, AnOlderSaveGetsItsStarTotalFromItsBestResults) {
    MoneyCounter* counter = MoneyCounter::instance;
    // Switched off while the save is written, because the fill happens when the counter is
    // enabled. No step is needed between enabling it and reading the result.
    counter->gameObject()->SetActive(false);
    PlayerPrefs::SetInt("LastLevelPlayed", 5);
    const int best[] = {3, 2, 3, 1, 2};
    for (int n = 1; n <= 5; ++n) PlayerPrefs::SetInt("Level" + std::to_string(n) + "bestscore", best[n - 1]);
    counter->gameObject()->SetActive(true);
    // 3 + 2 + 3 + 1 + 2 = 11.
    EXPECT_EQ(PlayerPrefs::GetInt("StarCount"), 11);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(PlayerPrefs::GetInt("Level" + std::to_string(n) + "Stars"), best[n - 1]);
    // Enables it once more with the total already there. A fill that added again would give 22.
    counter->gameObject()->SetActive(false);
    counter->gameObject()->SetActive(true);
    EXPECT_EQ(PlayerPrefs::GetInt("StarCount"), 11) << "the fill runs only without a total";
}

TEST_F(DayLoop, TheLevelMenuShowsLocksResultsAndPagesRoundTheWeeks) {
    // Despite the key's name, 1 means open. Level 2 has no entry and level 6 holds 2, and both
    // must come out locked.
    PlayerPrefs::SetInt("Level1locked", 1);
    PlayerPrefs::SetInt("Level1bestscore", 2);
    PlayerPrefs::SetInt("Level3locked", 1);
    PlayerPrefs::SetInt("Level3bestscore", 3);
    PlayerPrefs::SetInt("Level6locked", 2);
    list()->OpenUI();
    // One button for each slot of levelChunkB, so the button indexes below are level indexes:
    // levelUI[5] is level 6.
    ASSERT_EQ(list()->levelUI.size(), list()->levelChunkB.size());
    const LevelButton* first = list()->levelUI[0].btn;
    EXPECT_EQ(first->txt->text, "1");
    EXPECT_TRUE(first->btn->interactable);
    const LevelButton* second = list()->levelUI[1].btn;
    EXPECT_FALSE(second->btn->interactable);
    EXPECT_TRUE(second->imgLock->gameObject()->activeSelf());
    const LevelButton* xray = list()->levelUI[2].btn;
    EXPECT_EQ(xray->txt->text, "3") << "an x-ray slot shows its own number and result";
    // The third star is lit because level 3's stored best is 3.
    EXPECT_EQ(xray->starSystem->stars[2]->sprite, "star_on");
    EXPECT_FALSE(list()->levelUI[5].btn->btn->interactable);
    EXPECT_EQ(scene()
                  .Find("MainCanvas/LevelMenu/Pages/Week 1/Day 1")
                  ->GetComponent<LevelSelectContent>()
                  ->txtDay->text,
              "DAY\n<size=+9><space=-7>1");

    const int weeks = static_cast<int>(list()->weeks.size());
    ASSERT_EQ(weeks, 3);
    // Paging wraps at both ends: back from week index 0 goes to 2, and forward from 2 returns to
    // 0.
    ASSERT_TRUE(Click("MainCanvas/LevelMenu/BtnPrevious"));
    EXPECT_EQ(list()->activeWeek, weeks - 1) << "back from the first week shows the last";
    EXPECT_EQ(list()->txtWeeks->text, "WEEK 3");
    ASSERT_TRUE(Click("MainCanvas/LevelMenu/BtnNextWeek"));
    EXPECT_EQ(list()->activeWeek, 0);
    // The page index changes at once, but the page objects need a moment to change over, so their
    // visibility is checked after half a second.
    StepSeconds(0.5f);
    EXPECT_TRUE(list()->weeks[0]->activeSelf());
    EXPECT_FALSE(list()->weeks[2]->activeSelf());

    // Choosing a level closes the menu and stores the zero-based index, 0 for level 1.
    ASSERT_TRUE(Click("MainCanvas/LevelMenu/Pages/Week 1/Day 1/Level 1"));
    EXPECT_EQ(list()->levelSelected, 0);
    EXPECT_FALSE(list()->levelMenu->activeSelf());
}

} // namespace
