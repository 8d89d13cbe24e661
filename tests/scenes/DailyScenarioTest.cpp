// The daily challenges, the daily reward, the gift bar and the random gift box on the real scene.
#include "tests/scenes/SceneFixture.h"
#include "tests/support/QuickLocalAds.h"

#include "scenes/FrameDrawing.h"
#include "scenes/HomeScreens.h"

#include "app/DailyDump.h"
#include "game/home/BouncerLook.h"
#include "game/home/RoomDecorations.h"
#include "game/progression/BonusReward.h"
#include "game/progression/DailyQuest.h"
#include "game/progression/DailySystem.h"
#include "game/progression/RandomGift.h"
#include "game/progression/ScoreWindow.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredDate.h"
#include "game/services/AdManager.h"
#include "game/services/AdMediation.h"
#include "game/services/Custom_Ads_AB_Test.h"
#include "game/services/LocalAdMediation.h"
#include "game/widgets/ParticleBurst.h"
#include "game/ui/UIManager.h"

#include "engine/platform/AppEvents.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/backend/SdlRenderTargetPainters.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

#include <set>
#include <string>
#include <vector>

using engine::DateTime;
using engine::GameObject;

namespace {
// Eight in the evening, so the next midnight is only four hours off and falls on another date.
const DateTime kStart{2026, 3, 1, 20, 0, 0};
const std::string kUnit = "0123456789abcdef";
} // namespace

// The main scene with a fixed clock, the challenge and gift box switches on and the home screen
// open. Tests set up a state by writing saved keys and having the feature load them, then act
// through scene paths or by invoking the ad hooks, and read the result back from the save and the
// screen.
class Daily : public SceneFixture {
protected:
    void SetUp() override {
        // The clock is fixed before the scene starts, because the features read it then: the first
        // start already saves the next midnight as the renewal moment.
        DateTime::SetNowOverride(kStart);
        DailyQuest::rv_dailyquest = 1;
        RandomGift::rv_randomgiftbox = 1;
        Custom_Ads_AB_Test::ResetStatics();
        SceneFixture::SetUp();
        // The remote settings have been read: the home screen's features are switched on.
        Custom_Ads_AB_Test::SetGottenValues(true);
        // The features' buttons stand in the room's right-hand column.
        scene().Find("MainCanvas/Home")->SetActive(true);
        Step(2);
    }
    void TearDown() override {
        // The scene goes first. What is reset after it is static and outlives the fixture, so the
        // next test would otherwise start with this clock, these ads and these listeners.
        SceneFixture::TearDown();
        DateTime::SetNowOverride(std::nullopt);
        Custom_Ads_AB_Test::ResetStatics();
        AdMediation::Install(nullptr);
        AdManager::ResetStatics();
        BonusReward::steps.playNext.RemoveAllListeners();
        BonusReward::steps.replay.RemoveAllListeners();
        BonusReward::steps.home.RemoveAllListeners();
        BonusReward::equipPurchaseGlasses.RemoveAllListeners();
        BonusReward::equipPurchaseShirt.RemoveAllListeners();
    }

    static void SetNow(DateTime t) { DateTime::SetNowOverride(t); }
    static int Money() { return SaveManager::LoadKey("Money"); }
    // The daily reward needs both flags, the door tutorial's and the home tutorial's. One alone
    // keeps its button hidden.
    static void FinishTutorials() {
        SaveManager::SaveTutorial(true);
        SaveManager::SaveTutorialHome(true);
    }
    GameObject* Find(const std::string& path) { return scene().Find(path); }
    // True only when the object and all its parents are active. A path that is not found also
    // reads as not shown.
    bool Shown(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // Runs no frames afterwards, so a test that needs an animation or a delay steps for it itself.
    void Click(const std::string& path) {
        GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
    }

    DailyQuest& quest() { return *DailyQuest::instance; }
    DailySystem& reward() { return *DailySystem::instance; }
    BonusReward& gifts() { return *BonusReward::Instance(); }
    RandomGift& box() { return *RandomGift::Instance(); }

    /// Makes challenge `index` of the pool today's first and `second` the second, from 0.
    void Choose(int index, int second) {
        // The choice goes in through the save, as an earlier run would have left it, so the keys
        // must be written before LoadChallenges reads them. Progress is put back to 0 with them.
        SaveManager::SaveKey("PrimaryChallenge", index);
        SaveManager::SaveKey("SecondaryChallenge", second);
        SaveManager::SaveKey("ChallengeProgress", 0);
        quest().LoadChallenges();
        quest().UpdateUI();
    }
    int PoolIndexOf(DailyChallenges type, int avoid = -1) {
        for (size_t i = 0; i < quest().challenges.size(); ++i)
            if (quest().challenges[i].dailyChallenge == type && static_cast<int>(i) != avoid)
                return static_cast<int>(i);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and index 0 returned.
        ADD_FAILURE() << "no such challenge in the pool";
        return 0;
    }
};

// --- daily challenges ---------------------------------------------------------------------------------

TEST_F(Daily, TheFirstStartDrawsTwoDifferentChallengesAndRenewsAtTheNextMidnight) {
    // The start is at eight in the evening, so the renewal is saved as the coming midnight and not
    // as 24 hours later.
    EXPECT_EQ(SaveManager::LoadStringKey("DailyQuestReset"), "2026-03-02T00:00:00");
    EXPECT_NE(SaveManager::LoadKey("PrimaryChallenge"), SaveManager::LoadKey("SecondaryChallenge"));
    EXPECT_EQ(SaveManager::LoadKey("ChallengeProgress"), 0);
    EXPECT_EQ(SaveManager::LoadKey("CompletedDailies"), 0);
    ASSERT_TRUE(quest().currentChallenge.has_value());
    EXPECT_TRUE(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyQuest"));
}

TEST_F(Daily, RealDoorEventsProgressTheActiveChallengeOnly) {
    // CompleteLevels is only second here. The shift below also ends a level, so progress equal to
    // the number of fake IDs shows that the waiting challenge gets nothing.
    Choose(PoolIndexOf(DailyChallenges::RejectFakeId), PoolIndexOf(DailyChallenges::CompleteLevels));
    int fakes = 0;
    OpenLevel(2); // the first night with fake IDs
    PlayShift([&](People* p) {
        // Returning false turns the client away, so each client counted here is also a rejected
        // fake ID.
        if (!p->correctPhotoID) ++fakes;
        return false; // everyone turned away, the fake IDs among them
    });
    StepSeconds(1);
    ASSERT_GT(fakes, 0) << "the level needs fake IDs to show anything";
    EXPECT_EQ(quest().challengeProgress, fakes);
    // Progress is saved as it is made, with no separate save step.
    EXPECT_EQ(SaveManager::LoadKey("ChallengeProgress"), fakes);

    // The end of a regular shift counts a level when that is the day's challenge.
    Choose(PoolIndexOf(DailyChallenges::CompleteLevels), PoolIndexOf(DailyChallenges::RejectFakeId));
    // Choose has put progress back to 0, so the 1 below is this one finished shift.
    OpenLevel(1);
    PlayShiftPerfectly();
    StepSeconds(1);
    EXPECT_EQ(quest().challengeProgress, 1);
}

TEST_F(Daily, ADayOfTwoChallengesCollectedThroughTheirRewards) {
    const int first = PoolIndexOf(DailyChallenges::FindWeapons);
    const int second = PoolIndexOf(DailyChallenges::BreakUpFight);
    Choose(first, second);
    // The goal is read from the pool, so the test still holds when the goals are tuned.
    const int goal = quest().currentChallenge->challengeGoal;
    Click("MainCanvas/Home/Panel/RightButtons/BtnDailyQuest");
    EXPECT_TRUE(Shown("HomeCanvas/DailyQuestWindow/Card/Incomplete"));
    EXPECT_EQ(
        Find("HomeCanvas/DailyQuestWindow/Card/Incomplete/Progress")->GetComponent<engine::Text>()->text,
        "0/" + std::to_string(goal));
    // The loop runs goal + 1 times: with a goal of 3, four events bring the progress to 4.
    for (int i = 0; i <= goal; ++i) quest().ProgressChallenge(DailyChallenges::FindWeapons);
    quest().ProgressChallenge(DailyChallenges::RejectFakeId); // not today's
    EXPECT_EQ(quest().challengeProgress, goal + 1) << "progress is not capped at the goal";
    quest().UpdateUI();
    // Past the goal is complete: the collect part shows, the progress text does not, the button wobbles.
    EXPECT_TRUE(Shown("HomeCanvas/DailyQuestWindow/Card/Complete"));
    EXPECT_FALSE(Shown("HomeCanvas/DailyQuestWindow/Card/Incomplete"));
    EXPECT_EQ(quest().btnDailyQuest->sprite, quest().sprComplete);
    EXPECT_FALSE(Shown("HomeCanvas/DailyQuestWindow/Card/Complete/BtnLooseIt"));
    // The button to give the reward up is held back when the window turns complete and must be
    // there within 2.1 seconds.
    StepSeconds(2.1f);
    EXPECT_TRUE(Shown("HomeCanvas/DailyQuestWindow/Card/Complete/BtnLooseIt"));

    // Invoking the hook stands for a video watched to its end. The DailyVideos tests go through
    // the ad itself.
    AdManager::hooks.dailyQuestReward.Invoke();
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(SaveManager::LoadKey("CompletedDailies"), 1);
    // One challenge completed with this flag at 1 means that the second is on offer but not yet
    // unlocked. Until then the first stays the current one.
    EXPECT_EQ(SaveManager::LoadKey("AskingForDaily"), 1);
    EXPECT_TRUE(Shown("HomeCanvas/DailyQuestWindow/Card/Another"));
    // A matching event while the offer is open counts, and is set back when the second one is unlocked.
    quest().ProgressChallenge(DailyChallenges::FindWeapons);
    AdManager::hooks.unlockSecondDaily.Invoke();
    EXPECT_EQ(quest().currentChallenge->dailyChallenge, DailyChallenges::BreakUpFight);
    EXPECT_EQ(quest().challengeProgress, 0);
    EXPECT_EQ(SaveManager::LoadKey("AskingForDaily"), 0);
    EXPECT_TRUE(Shown("HomeCanvas/DailyQuestWindow/Card/Incomplete"));

    // Exactly the goal this time, with no extra event.
    for (int i = 0; i < quest().currentChallenge->challengeGoal; ++i)
        quest().ProgressChallenge(DailyChallenges::BreakUpFight);
    quest().UpdateUI();
    AdManager::hooks.dailyQuestReward.Invoke();
    EXPECT_EQ(Money(), 2000);
    // Two is the end of the day: both challenges are used up and the button goes until the
    // renewal.
    EXPECT_EQ(SaveManager::LoadKey("CompletedDailies"), 2);
    EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyQuest"));
}

TEST_F(Daily, GivingUpOrDecliningEndsTheDayAndTheSwitchHidesTheButton) {
    Choose(0, 1);
    for (int i = 0; i < quest().currentChallenge->challengeGoal; ++i)
        quest().ProgressChallenge(quest().currentChallenge->dailyChallenge);
    quest().ShowWindow();
    quest().LoseReward();
    // Giving up goes straight from 0 to 2, so the second challenge is lost along with the first
    // reward.
    EXPECT_EQ(SaveManager::LoadKey("CompletedDailies"), 2);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyQuest"));

    // Writes the state in which the second challenge is on offer straight into the save, without
    // playing up to it.
    SaveManager::SaveKey("CompletedDailies", 1);
    SaveManager::SaveKey("AskingForDaily", 1);
    quest().LoadChallenges();
    quest().ShowWindow();
    Click("HomeCanvas/DailyQuestWindow/Card/Another/BtnDecline");
    EXPECT_EQ(SaveManager::LoadKey("CompletedDailies"), 2);
    EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyQuest"));

    // Both values are set back to a fresh day, so the switch is the only thing left that can hide
    // the button.
    SaveManager::SaveKey("CompletedDailies", 0);
    SaveManager::SaveKey("AskingForDaily", 0);
    quest().LoadChallenges();
    DailyQuest::rv_dailyquest = 0;
    quest().UpdateUI();
    EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyQuest"));
}

TEST_F(Daily, ChallengesRenewAtMidnightOnlyAndAClockSetBackRenewsNothing) {
    Choose(0, 1);
    // One step of progress gives the cases below something to keep or to clear.
    quest().ProgressChallenge(quest().currentChallenge->dailyChallenge);
    SaveManager::SaveKey("CompletedDailies", 1);
    // Yesterday's offer of a second challenge was left open: the new day must not start behind a video.
    SaveManager::SaveKey("AskingForDaily", 1);
    struct Case {
        DateTime now;
        bool renewed;
    };
    // The cases share one save, so the one that renews must come last: after it all three values
    // are 0 and a kept 1 could no longer be seen.
    const Case cases[] = {
        {{2026, 3, 1, 23, 59, 59}, false}, // later the same day
        {{2026, 2, 20, 9, 0, 0}, false},   // the clock set back
        {{2026, 3, 2, 0, 0, 0}, true},     // midnight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StoredDate::Format(c.now));
        SetNow(c.now);
        // The load comes before the reset, so a renewal has to work over a day that has already
        // been loaded.
        quest().LoadChallenges();
        quest().DailyQuestReset(); // what the next start does
        EXPECT_EQ(SaveManager::LoadKey("CompletedDailies"), c.renewed ? 0 : 1);
        EXPECT_EQ(SaveManager::LoadKey("ChallengeProgress"), c.renewed ? 0 : 1);
        EXPECT_EQ(SaveManager::LoadKey("AskingForDaily"), c.renewed ? 0 : 1);
    }
    EXPECT_TRUE(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyQuest"));
    quest().ShowWindow();
    EXPECT_TRUE(Shown("HomeCanvas/DailyQuestWindow/Card/Incomplete"));
    EXPECT_EQ(SaveManager::LoadStringKey("DailyQuestReset"), "2026-03-03T00:00:00");
    // A renewal moment that does not read renews at once, as on a first start.
    SaveManager::SaveStringKey("DailyQuestReset", "03/04/2026 00:00");
    // Set to 2 so that a renewal shows. The clock still stands at the midnight of the last case,
    // so the next renewal is the midnight after it.
    SaveManager::SaveKey("CompletedDailies", 2);
    quest().DailyQuestReset();
    EXPECT_EQ(SaveManager::LoadKey("CompletedDailies"), 0);
    EXPECT_EQ(SaveManager::LoadStringKey("DailyQuestReset"), "2026-03-03T00:00:00");
}

// --- the daily reward ---------------------------------------------------------------------------------

TEST_F(Daily, NoRewardButtonUntilBothTutorialsAreDone) {
    // The three calls go from no tutorial done to one and then both. The features look at the
    // flags only when asked to update.
    reward().UpdateDailyValues();
    EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyReward"));
    SaveManager::SaveTutorial(true);
    reward().UpdateDailyValues();
    EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyReward"));
    SaveManager::SaveTutorialHome(true);
    reward().UpdateDailyValues();
    EXPECT_TRUE(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyReward"));
}

TEST_F(Daily, TheSevenDayCycleAcrossMissedDaysAndAClockSetBack) {
    FinishTutorials();
    // One return to the game. The reward is 1000 times the day of the cycle, so a saved day of 3
    // pays 4000 and moves on to 4.
    struct Claim {
        DateTime day;
        int paid; ///< 0: no reward that day
        // The saved day afterwards, counted from 0. The claim on day 6 takes it back to 0.
        int nextDay;
    };
    // clang-format off
    const Claim claims[] = {
        {{2026, 3, 1, 20, 0, 0}, 1000, 1},
        {{2026, 3, 1, 23, 0, 0},    0, 1}, // the same day again
        {{2026, 3, 2, 8, 0, 0},  2000, 2},
        {{2026, 3, 6, 8, 0, 0},  3000, 3}, // three days missed: the cycle goes on
        {{2026, 3, 5, 8, 0, 0},     0, 3}, // the clock set back before the last claim
        {{2026, 3, 6, 22, 0, 0},    0, 3}, // ... and forward to the claimed day
        {{2026, 3, 7, 0, 0, 1},  4000, 4},
        {{2026, 3, 8, 0, 0, 1},  5000, 5},
        {{2026, 3, 9, 0, 0, 1},  6000, 6},
        {{2026, 3, 10, 0, 0, 1}, 7000, 0}, // the seventh day, then the first again
        {{2026, 3, 11, 0, 0, 1}, 1000, 1},
    };
    // clang-format on
    for (const Claim& c : claims) {
        SCOPED_TRACE(StoredDate::Format(c.day));
        // What counts is the calendar date, not 24 hours: the claim at eight in the morning comes
        // only twelve hours after the one at eight in the evening and is paid.
        SetNow(c.day);
        // Regaining focus is what makes the reward look at the clock again. Moving the clock alone
        // would leave the button as it was.
        engine::AppEvents::RaiseFocus(true); // the player comes back to the game
        const int before = Money();
        EXPECT_EQ(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyReward"), c.paid > 0);
        if (c.paid > 0) {
            Click("MainCanvas/Home/Panel/RightButtons/BtnDailyReward");
            EXPECT_TRUE(Shown("HomeCanvas/DailyRewardPanel"));
            Click("HomeCanvas/DailyRewardPanel/Card/BtnClaim");
            EXPECT_FALSE(Shown("HomeCanvas/DailyRewardPanel"));
        }
        // Money adds up over the cases, 29000 by the end, so each case checks only its own
        // difference.
        EXPECT_EQ(Money() - before, c.paid);
        EXPECT_EQ(SaveManager::LoadKey("DailyRewardDay"), c.nextDay);
        EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnDailyReward"));
    }
    // Only the date of the claim is kept, at midnight, though the clock stood one second past it.
    EXPECT_EQ(SaveManager::LoadStringKey("LastDailyLogged"), "2026-03-11T00:00:00");
    // Eight of the eleven cases pay, and each claim emits 20 particles, which makes 160.
    EXPECT_EQ(reward().system->totalEmitted, 20 * 8);
}

TEST_F(Daily, AClaimWhileThePanelIsStillOpenPaysOnce) {
    FinishTutorials();
    reward().UpdateDailyValues();
    Click("MainCanvas/Home/Panel/RightButtons/BtnDailyReward");
    // The handler is called directly because the first claim closes the panel and Click would
    // refuse a hidden button. The second call must find the day already claimed.
    reward().OnClaimDailyButtonClicked();
    reward().OnClaimDailyButtonClicked();
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(SaveManager::LoadKey("DailyRewardDay"), 1);
}

TEST_F(Daily, TheDaysOfThePanelShowWhatWasClaimed) {
    FinishTutorials();
    // A saved 3 means days 0 to 2 are claimed, 3 is today and 4 to 6 are still to come.
    SaveManager::SaveKey("DailyRewardDay", 3);
    reward().UpdateDailyValues();
    for (int d = 0; d < DailySystem::kDays; ++d) {
        SCOPED_TRACE(d);
        GameObject* tile = reward().rewardObjects[size_t(d)];
        // Child 1 is the mark of a claimed day, so today's tile does not have it yet.
        EXPECT_EQ(tile->transform()->GetChild(1)->gameObject()->activeSelf(), d < 3);
        // Only the days after today use the later picture. Claimed days share today's.
        EXPECT_EQ(tile->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite,
                  d > 3 ? "gift_later" : "gift_now");
        // Tiles count from 0 and their labels from 1, so tile 0 reads DAY 1.
        EXPECT_EQ(
            tile->transform()->GetChild(2)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text,
            "DAY " + std::to_string(d + 1));
    }
}

TEST_F(Daily, TheOpenPanelIsDrawnOverTheHomeScreenWithTodaysDayInView) {
    FinishTutorials();
    // Day 6 is the last tile, so the list has to scroll for it to be in view.
    SaveManager::SaveKey("DailyRewardDay", 6);
    reward().UpdateDailyValues();
    Click("MainCanvas/Home/Panel/RightButtons/BtnDailyReward");
    StepSeconds(0.5f);
    engine::RecordingPainter painter;
    engine::SdlRenderTargetPainters targets;
    DrawFrame(scene(), painter, &targets);
    const engine::RecordingPainter::DrawCall* claim = painter.FindText("CLAIM");
    ASSERT_NE(claim, nullptr);
    // Screen y grows downwards, so a larger value is lower on the card.
    EXPECT_GT(claim->bounds.y, 960.f) << "the claim control sits low on the card";
    // The list is scrolled to the last day, so the seventh day's gift is inside the card.
    const engine::Box days =
        Find("HomeCanvas/DailyRewardPanel/Card/Days")->GetComponent<engine::RectTransform>()->GetWorldRect();
    const engine::Box seventh = Find("HomeCanvas/DailyRewardPanel/Card/Days/Viewport/Content/Day7")
                                    ->GetComponent<engine::RectTransform>()
                                    ->GetWorldRect();
    // One unit of slack on both sides keeps rounding in the scrolled position from failing the
    // check.
    EXPECT_GE(seventh.x, days.x - 1.f);
    EXPECT_LE(seventh.xMax(), days.xMax() + 1.f);
}

// --- the gift bar -------------------------------------------------------------------------------------

class GiftBar : public Daily {
protected:
    // Listens to the three ways on and to the two equip signals. Shirts are recorded as 10 plus
    // their number, so one list tells glasses 5 from shirt 5, which shows as 15.
    void SetUp() override {
        Daily::SetUp();
        subs_.push_back(BonusReward::steps.playNext.Connect([this] { taken_.push_back("next"); }));
        subs_.push_back(BonusReward::steps.replay.Connect([this] { taken_.push_back("replay"); }));
        subs_.push_back(BonusReward::steps.home.Connect([this] { taken_.push_back("home"); }));
        subs_.push_back(BonusReward::equipPurchaseGlasses.Connect([this](int i) { equipped_.push_back(i); }));
        subs_.push_back(
            BonusReward::equipPurchaseShirt.Connect([this](int i) { equipped_.push_back(10 + i); }));
    }
    /// One exit from the results through `function`, run until the bar has moved.
    void Exit(int function) {
        // The argument picks the way on: 0 for the next level, 1 for a replay, 2 for home. The
        // wait covers the bar's movement and a little more, but ends before that step is taken.
        gifts().SetUp(function);
        StepSeconds(0.3f + gifts().timeToAnimateSlider + 0.1f);
    }
    /// Exits until the bar is full and a gift is offered; how many exits it took.
    int FillBar() {
        // The limit of 20 is twice what a ten-step bar needs, so a bar that never fills ends in -1
        // instead of looping on.
        for (int exits = 1; exits <= 20; ++exits) {
            Exit(0);
            // Returns with the offer still on screen. That exit's way on has not been taken yet,
            // which the tests rely on.
            if (gifts().OfferedGift() >= 0) return exits;
            // Outlasts the half second before the way on is taken, so the next exit starts with
            // the screen closed.
            StepSeconds(0.6f);
        }
        return -1;
    }
    std::vector<std::string> taken_;
    std::vector<int> equipped_;
    std::vector<engine::Subscription> subs_;
};

TEST_F(GiftBar, EachExitMovesTheBarOneStepThenTakesTheChosenStep) {
    Exit(1);
    EXPECT_TRUE(gifts().IsShowing());
    // The bar has ten steps, so one exit shows 10% and saves 1.
    EXPECT_EQ(Find("GiftCanvas/GiftScreen/Locked/Progress")->GetComponent<engine::Text>()->text, "10%");
    EXPECT_EQ(SaveManager::LoadKey("GiftProgress"), 1);
    EXPECT_TRUE(taken_.empty()) << "the step waits half a second after the bar";
    StepSeconds(0.6f);
    EXPECT_EQ(taken_, (std::vector<std::string>{"replay"}));
    EXPECT_FALSE(gifts().IsShowing());
    Exit(2);
    StepSeconds(0.6f);
    EXPECT_EQ(taken_.back(), "home");
    EXPECT_EQ(SaveManager::LoadKey("GiftProgress"), 2);
}

TEST_F(GiftBar, AFullBarOffersTheMaleGlassesAndAVideoTakesThem) {
    EXPECT_EQ(FillBar(), 10);
    EXPECT_EQ(Find("GiftCanvas/GiftScreen/Locked/Progress")->GetComponent<engine::Text>()->text, "100%");
    // The saved progress goes back to 0 as soon as the bar is full, while the offer stays open.
    // OfferedGift, and not the progress, tells that a gift is waiting.
    EXPECT_EQ(SaveManager::LoadKey("GiftProgress"), 0);
    EXPECT_EQ(gifts().OfferedGift(), 0);
    EXPECT_TRUE(Shown("GiftCanvas/GiftScreen/Unlocked/Holder3D/BouncerMale/Glasses5"));
    EXPECT_FALSE(Shown("GiftCanvas/GiftScreen/Unlocked/Holder3D/BouncerFem"));
    EXPECT_FALSE(Shown("GiftCanvas/GiftScreen/Unlocked/LooseIt"));
    StepSeconds(2.1f);
    EXPECT_TRUE(Shown("GiftCanvas/GiftScreen/Unlocked/LooseIt/BtnLooseIt"));
    // Ten exits were made but only nine led on. The tenth is held until the gift is taken or given
    // up.
    EXPECT_EQ(taken_.size(), 9u) << "the offer waits for the player";

    // The offer has put its own number in vipToUnlock, and the reward hook is called with that
    // number, as the video would do.
    AdManager::hooks.giveGift.Invoke(refs().ads->vipToUnlock);
    EXPECT_EQ(SaveManager::LoadKey("UnlockedVIP0"), 1);
    EXPECT_EQ(SaveManager::LoadKey("UnlockedGlasses5"), 1);
    EXPECT_EQ(equipped_, (std::vector<int>{5}));
    // Taking the gift releases the tenth exit's step.
    EXPECT_EQ(taken_.size(), 10u);
    EXPECT_FALSE(gifts().IsShowing());
    // A second reward for the same offer leads nowhere twice.
    AdManager::hooks.giveGift.Invoke(0);
    EXPECT_EQ(taken_.size(), 10u);
    // Gift 0 has been received, so the next full bar offers gift 1.
    EXPECT_EQ(BonusReward::NextGift(), 1);
}

TEST_F(GiftBar, GivingUpMovesTheOfferOnAndAfterTheLastItStartsAgain) {
    struct Case {
        int skip;          ///< the gift given up
        int savedSkip;     ///< "SkippedReward" afterwards
        int nextOffered;   ///< the gift of the next full bar
        bool shirtPreview; ///< that gift's preview wears shirt 5
    };
    ASSERT_EQ(FillBar(), 10);
    ASSERT_EQ(gifts().OfferedGift(), 0);
    // Each row starts from the offer that the row before it ended with. Giving up gift 1 saves 1
    // and leads to gift 2; giving up the last, 3, saves -1, so the round starts again at 0.
    const Case cases[] = {{0, 0, 1, false}, {1, 1, 2, true}, {2, 2, 3, true}, {3, -1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skip);
        ASSERT_EQ(gifts().OfferedGift(), c.skip);
        StepSeconds(2.1f);
        Click("GiftCanvas/GiftScreen/Unlocked/LooseIt/BtnLooseIt");
        EXPECT_EQ(SaveManager::LoadKey("SkippedReward"), c.savedSkip);
        // A gift given up is not marked as received, which is why it can come round again.
        EXPECT_EQ(SaveManager::LoadKey("UnlockedVIP" + std::to_string(c.skip)), 0);
        EXPECT_EQ(FillBar(), 10);
        EXPECT_EQ(gifts().OfferedGift(), c.nextOffered);
        // Even gifts are his and odd ones hers: 0 and 1 are glasses, 2 and 3 are shirts.
        const bool female = c.nextOffered % 2 == 1;
        EXPECT_EQ(Shown("GiftCanvas/GiftScreen/Unlocked/Holder3D/BouncerFem"), female);
        engine::Image* shirt = female ? gifts().bouncerLook.shirtFem : gifts().bouncerLook.shirtMale;
        // For glasses the preview wears the plain shirt 0, so nothing is left over from a shirt
        // shown before.
        EXPECT_EQ(shirt->sprite, c.shirtPreview ? "preview_shirt_5" : "preview_shirt_0");
    }
    EXPECT_TRUE(equipped_.empty());
}

TEST_F(GiftBar, WithEveryGiftReceivedTheScreenStepsAsideAtOnce) {
    SaveManager::SaveKey("UnlockedVIP1", 1);
    SaveManager::SaveKey("SkippedReward", 0);
    // Gift 1 is taken and gift 0 was given up: the shirts come next, the female one through its video.
    EXPECT_EQ(BonusReward::NextGift(), 2);
    // Gift 3 was not offered by the bar here, so its number is set by hand before the reward is
    // given.
    refs().ads->vipToUnlock = 3;
    AdManager::hooks.giveGift.Invoke(3);
    EXPECT_EQ(SaveManager::LoadKey("UnlockedShirtFem5"), 1);
    EXPECT_EQ(equipped_, (std::vector<int>{15}));
    SaveManager::SaveKey("UnlockedVIP0", 1);
    SaveManager::SaveKey("UnlockedVIP2", 1);
    // All four gifts are now received: 1 and 3 first, then 0 and 2. With none left the answer is
    // -1.
    EXPECT_EQ(BonusReward::NextGift(), -1);
    gifts().SetUp(0);
    // No frames are run after SetUp: with nothing to offer, the way on is taken within the call
    // and the bar does not move.
    EXPECT_EQ(taken_, (std::vector<std::string>{"next"}));
    EXPECT_FALSE(gifts().IsShowing());
    EXPECT_EQ(SaveManager::LoadKey("GiftProgress"), 0);
    // A gift the bar never offers grants nothing.
    AdManager::hooks.giveGift.Invoke(4);
    // HasKey is asked because LoadKey gives 0 both for a key never written and for one saved as 0.
    EXPECT_FALSE(SaveManager::HasKey("UnlockedVIP4"));
}

// --- the random gift box ------------------------------------------------------------------------------

TEST_F(Daily, TheGiftBoxComesAfterTheHomeTutorialAndReturnsOneOrTwoDaysLater) {
    box().SetUp();
    EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnRandomGift"));
    // Before the tutorial the box does not even save a date, so the wait cannot start early.
    EXPECT_FALSE(SaveManager::HasKey("RandomGift"));
    FinishTutorials();
    box().SetUp();
    EXPECT_TRUE(Shown("MainCanvas/Home/Panel/RightButtons/BtnRandomGift"));
    // The first date saved is the present moment, so the first box can be opened at once.
    EXPECT_EQ(SaveManager::LoadStringKey("RandomGift"), "2026-03-01T20:00:00");

    // Twelve rounds give both spacings, one day and two, the chance to come up.
    std::set<int> spacings;
    DateTime day = kStart;
    for (int round = 0; round < 12; ++round) {
        SetNow(day);
        // Pays the gift and saves the date of the next box, which the rest of the round reads
        // back.
        AdManager::hooks.randomGift.Invoke();
        const auto next = StoredDate::Load("RandomGift");
        ASSERT_TRUE(next.has_value());
        // Counted in whole dates. From three in the afternoon to the next midnight is nine hours
        // but counts as 1.
        const long long spacing = next->Date().DaysSinceEpoch() - day.Date().DaysSinceEpoch();
        spacings.insert(static_cast<int>(spacing));
        EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnRandomGift"));
        // Shut until the night before, open from midnight of its day, shut again with the clock set back.
        SetNow(next->Date().AddSeconds(-1));
        engine::AppEvents::RaiseFocus(true);
        EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnRandomGift"));
        SetNow(next->Date());
        // The button is only looked at again when the app regains focus, so each change of the
        // clock is followed by that event.
        engine::AppEvents::RaiseFocus(true);
        EXPECT_TRUE(Shown("MainCanvas/Home/Panel/RightButtons/BtnRandomGift"));
        // The next box is opened in the afternoon of its day, so counting by hours and counting by
        // dates would differ.
        day = next->Date().AddSeconds(3600 * 15);
    }
    EXPECT_EQ(spacings, (std::set<int>{1, 2}));
    // Each round pays 1000 and emits 20 particles.
    EXPECT_EQ(Money(), 12 * 1000);
    EXPECT_EQ(box().moneyParticles->totalEmitted, 12 * 20);

    RandomGift::rv_randomgiftbox = 0;
    box().SetUp();
    EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnRandomGift"));
}

// --- the rewarded videos behind the controls, and the dump --------------------------------------------

class DailyVideos : public Daily {
protected:
    // Runs while Daily::SetUp is at work, so local_ is already set when SetUp below uses it.
    void InstallServices() override {
        Daily::InstallServices();
        local_ = testsupport::InstallQuickLocalAds(kUnit);
    }
    void SetUp() override {
        Daily::SetUp();
        local_->Initialize("key");
        // Gives the first video time to load. The clicks in the tests need one that is ready.
        Step(40);
        ASSERT_TRUE(local_->IsRewardedAdReady(kUnit));
    }
    // Ends the video on screen, then waits until the next one is ready. Without that wait a second
    // click on the same control could find no video to show.
    void Answer(LocalAdMediation::Outcome outcome) {
        ASSERT_TRUE(local_->IsShowingRewardedAd());
        local_->Answer(outcome);
        Step(2);
        ASSERT_TRUE(StepUntil(300, [this] { return local_->IsRewardedAdReady(kUnit); }));
    }
    LocalAdMediation* local_ = nullptr;
};

TEST_F(DailyVideos, AVideoClosedEarlyPaysNothingAndTheControlAsksAgain) {
    FinishTutorials();
    Choose(0, 1);
    for (int i = 0; i < quest().currentChallenge->challengeGoal; ++i)
        quest().ProgressChallenge(quest().currentChallenge->dailyChallenge);
    quest().ShowWindow();
    Click("HomeCanvas/DailyQuestWindow/Card/Complete/BtnCollect");
    Answer(LocalAdMediation::Outcome::closed);
    EXPECT_EQ(Money(), 0);
    // A video closed early changes neither the money nor the count, so the same button can be
    // pressed again.
    EXPECT_EQ(SaveManager::LoadKey("CompletedDailies"), 0);
    Click("HomeCanvas/DailyQuestWindow/Card/Complete/BtnCollect");
    Answer(LocalAdMediation::Outcome::watched);
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(SaveManager::LoadKey("AskingForDaily"), 1);
    Click("HomeCanvas/DailyQuestWindow/Card/Another/BtnUnlock");
    Answer(LocalAdMediation::Outcome::closed);
    // The offer of the second challenge also survives a closed video.
    EXPECT_EQ(SaveManager::LoadKey("AskingForDaily"), 1);
    Click("HomeCanvas/DailyQuestWindow/Card/Another/BtnUnlock");
    Answer(LocalAdMediation::Outcome::watched);
    EXPECT_EQ(SaveManager::LoadKey("AskingForDaily"), 0);
    // Choose(0, 1) made entry 1 of the pool the second challenge, so that is what the unlock must
    // bring.
    EXPECT_EQ(quest().currentChallenge->dailyChallenge, quest().challenges[1].dailyChallenge);

    box().SetUp();
    Click("MainCanvas/Home/Panel/RightButtons/BtnRandomGift");
    Answer(LocalAdMediation::Outcome::closed);
    EXPECT_TRUE(Shown("MainCanvas/Home/Panel/RightButtons/BtnRandomGift"));
    Click("MainCanvas/Home/Panel/RightButtons/BtnRandomGift");
    Answer(LocalAdMediation::Outcome::watched);
    // 1000 from the challenge and 1000 from the box. The unlocking video pays nothing itself.
    EXPECT_EQ(Money(), 2000);
    EXPECT_FALSE(Shown("MainCanvas/Home/Panel/RightButtons/BtnRandomGift"));
}

TEST_F(DailyVideos, TheGiftScreenTakesTheVipGiftThroughItsVideoAndTheDumpShowsIt) {
    std::vector<std::string> taken;
    engine::Subscription next = BonusReward::steps.playNext.Connect([&] { taken.push_back("next"); });
    // One step short of full, so a single exit brings the offer.
    SaveManager::SaveKey("GiftProgress", 9);
    gifts().SetUp(0);
    StepSeconds(0.3f + gifts().timeToAnimateSlider + 0.1f);
    nlohmann::json dump;
    AddDailyToDump(dump);
    EXPECT_EQ(dump["screen"], "gift");
    EXPECT_EQ(dump["daily"]["giftBar"]["offered"], 0);
    EXPECT_EQ(dump["daily"]["giftBar"]["max"], 10);
    Click("GiftCanvas/GiftScreen/Unlocked/BtnGetGift");
    Answer(LocalAdMediation::Outcome::closed);
    // Closing the video leaves the gift on offer and writes no key for it.
    EXPECT_FALSE(SaveManager::HasKey("UnlockedVIP0"));
    EXPECT_TRUE(gifts().IsShowing());
    Click("GiftCanvas/GiftScreen/Unlocked/BtnGetGift");
    Answer(LocalAdMediation::Outcome::watched);
    EXPECT_EQ(SaveManager::LoadKey("UnlockedVIP0"), 1);
    EXPECT_EQ(taken, (std::vector<std::string>{"next"}));

    // The dump is filled into the object it is given. A fresh one is needed, or the screen entry
    // from the first dump would still be there.
    dump = nlohmann::json::object();
    AddDailyToDump(dump);
    EXPECT_FALSE(dump.contains("screen"));
    EXPECT_EQ(dump["daily"]["giftBar"]["nextGift"], 1);
    // The gift is an item to wear and brings no money.
    EXPECT_EQ(dump["money"], 0);
    EXPECT_EQ(dump["daily"]["canClaim"], false) << "the tutorials are not done";
    EXPECT_EQ(dump["daily"]["rewardDay"], 0);
    ASSERT_EQ(dump["daily"]["challenges"].size(), 2u);
    // Both challenges of the day are listed, but only one is active at a time.
    EXPECT_EQ(dump["daily"]["challenges"][0]["active"], true);
    EXPECT_EQ(dump["daily"]["challenges"][1]["active"], false);
}

// --- the gift screen and the column as the scene wires them -------------------------------------------

class GiftScreenWiring : public Daily {
protected:
    // Lets the real flow run through to the home screen, with no tutorial, gender choice or
    // consent question in its way.
    void PrepareSave() override {
        // A male bouncer back from his door tutorial, with consent settled so the flow reaches home.
        SaveManager::SaveKey("UnlockedGender0", 1);
        SaveManager::SaveKey("Gender", 0);
        SaveManager::SaveKey("GDPRConsent", 1);
        FinishTutorials();
    }
    // The menu can be active while the transition is still running, so both are checked.
    bool AtHome() { return refs().ui->mainMenuCanvas->activeInHierarchy() && !refs().ui->inTransition; }
};

TEST_F(GiftScreenWiring, TheEarningsHomePassesTheGiftScreenAndAWonGiftIsWornByTheChosenGender) {
    // One way home from the earnings with a full bar: which gift is on offer, whether it is taken,
    // and what the male bouncer wears afterwards.
    struct Case {
        const char* name;
        int skipped;     ///< "SkippedReward" before, -2 for none: which gift the full bar offers
        bool take;       ///< through the video, or given up
        int glassesWorn; ///< the male bouncer's "Glasses" afterwards
        const char* unlocked;
    };
    const Case cases[] = {{"his glasses taken", -2, true, 5, "UnlockedGlasses5"},
                          {"his glasses given up", -2, false, 0, nullptr},
                          {"her glasses taken", 0, true, 0, "UnlockedGlassesFem5"}};
    int homes = 0;
    engine::Subscription home = BonusReward::steps.home.Connect([&homes] { ++homes; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears what the one before it left: the glasses worn, the unlocked items and
        // the gift given up. Otherwise the 5 worn after the first case would fail the second.
        BouncerLook::GlassesType(0);
        for (const char* key : {"UnlockedGlasses5", "UnlockedGlassesFem5", "UnlockedVIP0", "UnlockedVIP1"})
            engine::PlayerPrefs::DeleteKey(key);
        engine::PlayerPrefs::DeleteKey("SkippedReward");
        if (c.skipped != -2) SaveManager::SaveKey("SkippedReward", c.skipped);
        SaveManager::SaveKey("GiftProgress", 9);

        // Starts from the score window's own signal and not from SetUp, so the connection made in
        // the scene is what is tested.
        refs().ui->scoreWindow->homeRequested.Invoke();
        EXPECT_TRUE(gifts().IsShowing());
        StepSeconds(0.3f + gifts().timeToAnimateSlider + 0.1f);
        // With no gift given up the bar offers 0. With gift 0 given up it offers 1, her glasses.
        ASSERT_EQ(gifts().OfferedGift(), c.skipped == -2 ? 0 : 1);
        // Longer than the half second after which an exit without an offer leads on, so a screen
        // that did not wait would be gone.
        StepSeconds(1.f);
        EXPECT_TRUE(gifts().IsShowing()) << "the offer waits for the player";
        const int before = homes;
        if (c.take) {
            AdManager::hooks.giveGift.Invoke(refs().ads->vipToUnlock);
        } else {
            // Together with the second above this makes 2.1, by which time the button to give up
            // is there.
            StepSeconds(1.1f);
            Click("GiftCanvas/GiftScreen/Unlocked/LooseIt/BtnLooseIt");
            EXPECT_EQ(SaveManager::LoadKey("SkippedReward"), 0);
        }
        EXPECT_EQ(SaveManager::LoadKey("Glasses"), c.glassesWorn);
        EXPECT_EQ(BouncerLook::GlassesType(), c.glassesWorn) << "worn at once";
        if (c.unlocked) {
            EXPECT_EQ(SaveManager::LoadKey(c.unlocked), 1);
        }
        // The player is male. Her glasses are unlocked in the last case but must not be put on.
        EXPECT_FALSE(SaveManager::HasKey("GlassesFem") && SaveManager::LoadKey("GlassesFem") == 5)
            << "the other gender's look is not put on";
        EXPECT_EQ(homes, before + 1) << "then the way on is taken: home";
        // The next case sends another home request, so this one has to arrive first, with its
        // transition over.
        EXPECT_TRUE(StepUntil(300, [this] { return AtHome(); }));
    }
}

TEST_F(GiftScreenWiring, ClosingTheShopBringsBackOnlyWhatHasSomethingToOfferAndTheColumnStaysPacked) {
    HomeScreens::OpenHome(scene());
    Step(2);
    // Today's gift box was opened; the reward and the challenge wait.
    box().SetUp();
    // Opening the box moves its next date one or two days on, so its button is hidden before the
    // shop opens.
    AdManager::hooks.randomGift.Invoke();
    reward().UpdateDailyValues();
    quest().UpdateUI();
    const std::string column = "MainCanvas/Home/Panel/RightButtons/";
    ASSERT_FALSE(Shown(column + "BtnRandomGift"));
    Click(column + "BtnUpgrade");
    // The app regaining focus while the shop is open has the features look again; they stay put away.
    engine::AppEvents::RaiseFocus(true);
    // The shop hides the features' buttons and the focus event makes the features update, so this
    // shows that the update does not bring them back.
    for (const char* b : {"BtnRandomGift", "BtnDailyQuest", "BtnDailyReward"})
        EXPECT_FALSE(Shown(column + b)) << b << " steps aside for the shop";
    Click("MainCanvas/Home/Shop/Window/BtnClose");
    // Closing the shop has each feature decide again; the buttons are not simply all switched back
    // on.
    EXPECT_FALSE(Shown(column + "BtnRandomGift")) << "a box already opened today stays shut";
    EXPECT_TRUE(Shown(column + "BtnDailyQuest"));
    EXPECT_TRUE(Shown(column + "BtnDailyReward"));

    // Two days on the box is back in its place; the shown buttons stand one under the other without
    // touching, in the column's order.
    SetNow(DateTime{2026, 3, 3, 9, 0, 0});
    engine::AppEvents::RaiseFocus(true);
    ASSERT_TRUE(Shown(column + "BtnRandomGift"));
    // Starts far above any screen, so the first button always passes the comparison.
    float lastBottom = -1e9f;
    int shown = 0;
    for (engine::RectTransform* b : RoomDecorations::rightButtons) {
        // Hidden buttons take no place in the column, so they are left out and do not move
        // lastBottom.
        if (!b->gameObject()->activeSelf()) continue;
        const engine::Box r = b->GetWorldRect();
        // A button may start exactly where the last one ended but not above it. This checks both
        // the order and that none overlap.
        EXPECT_GE(r.y, lastBottom) << b->gameObject()->name;
        lastBottom = r.yMax();
        ++shown;
    }
    // The count keeps the loop honest: with buttons missing from the column, the comparisons alone
    // would still pass.
    EXPECT_EQ(shown, 8);
    const engine::Box screen = Find("MainCanvas")->GetComponent<engine::RectTransform>()->GetWorldRect();
    EXPECT_LE(lastBottom, screen.yMax()) << "the last button is on screen";
}
