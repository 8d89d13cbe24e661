// The fight in the queue and the bribe at the door, played on the real scene.
#include "tests/scenes/SceneFixture.h"
#include "tests/support/QuickLocalAds.h"

#include "game/progression/Earnings.h"
#include "game/progression/EarningsWindow.h"
#include "game/progression/ScoreWindow.h"
#include "game/services/AdManager.h"
#include "game/services/LocalAdMediation.h"
#include "game/services/Services.h"
#include "game/ui/UIManager.h"

#include "game/save/SaveManager.h"

#include "engine/input/TouchInput.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"

#include <algorithm>

#include <cmath>

namespace {

// One level with ten clients and a fight among them. The tests do the tapping themselves and then
// let the fixture play the shift to its end, where the earnings can be read.
class FightNight : public CustomLevelsFixture {
protected:
    void SetUp() override {
        // A static value outlives the scene, so it is set before the fixture builds one; otherwise
        // a test would start from what the last one left.
        UIManager::fightSceneCounter = 1;
        CustomLevelsFixture::SetUp();
    }
    std::vector<nlohmann::json> Levels() const override {
        return {LevelJson(1, 10, true, {RuleJson("fight", 1), RuleJson("age", 1)})};
    }
    const EarningsWindow& Earned() const { return *refs().ui->scoreWindow->earningsWindow; }
    /// Plays up to the fight's tap screen; the door index at which the fight broke out.
    int PlayToTheFight() {
        int attendedAtStart = -1;
        GameManager* gm = GameManager::instance;
        // Keeps the fixture from tapping the fight away while it steps, so that the test decides
        // how it ends.
        answers.tapFight = false;
        for (int guard = 0; guard < 20 && !gm->isFightOn; ++guard) {
            // Waits for whichever comes first, the fight or a door that is ready for a decision.
            // Swiping without this wait could fall between two clients.
            if (!StepUntil(1200, [gm] { return gm->isFightOn || (GameManager::ready && !gm->isFightOn); }))
                break;
            if (gm->isFightOn) break;
            gm->SwipeLeft();
            // The fight breaks out some time after a decision, so up to 200 steps are given before
            // the next client is looked at.
            for (int f = 0; f < 200 && !gm->isFightOn; ++f) Step();
        }
        // Read before waiting for the tap screen, so it is the index at the moment the fight
        // began.
        attendedAtStart = GameManager::peopleAttended;
        // EXPECT and not ASSERT, since ASSERT can be used only in functions that return nothing.
        EXPECT_TRUE(StepUntil(1200, [this] { return refs().ui->fightCanvas->activeSelf(); }));
        return attendedAtStart;
    }
};

TEST_F(FightNight, AFightBrokenUpInTimeThrowsTheFighterOutAndEarnsTwoHundred) {
    GameManager* gm = OpenLevel(1);
    const int fightIndex = GameManager::fightIndex;
    ASSERT_GE(fightIndex, 5);
    ASSERT_LE(fightIndex, 9);
    // Remembered now, because the index no longer points to the fighter once he has left the
    // queue. Later only the address is compared.
    People* fighter = gm->people[size_t(fightIndex)];
    // With the fighter at index 7, for instance, the fight starts when client 3 is at the door.
    EXPECT_EQ(PlayToTheFight(), fightIndex - 4) << "the fight breaks out four places behind the door";
    EXPECT_TRUE(GameManager::didFightHappen);
    EXPECT_FALSE(GameManager::ready && !gm->isFightOn) << "the door is closed during the fight";

    const int taps = gm->fightTaps;
    ASSERT_GE(taps, 8);
    ASSERT_LE(taps, 12);
    // One tap fewer than needed: if fightTaps is 10, nine taps must leave the fight running and
    // the tenth must end it.
    for (int t = 0; t < taps - 1; ++t) ASSERT_TRUE(Press("MainCanvas/FightCanvas/TapArea"));
    EXPECT_TRUE(gm->isFightOn) << "one tap short";
    ASSERT_TRUE(Press("MainCanvas/FightCanvas/TapArea"));
    EXPECT_TRUE(gm->fightSuccess);
    // The flag and the closing routine are both waited for, so the queue has settled before the
    // places are checked.
    ASSERT_TRUE(StepUntil(1200, [gm] { return !gm->isFightOn && !gm->endFight.IsRunning(); }));

    EXPECT_EQ(GameManager::peopleNumber, 9) << "the fighter left the queue";
    EXPECT_EQ(std::find(gm->people.begin(), gm->people.end(), fighter), gm->people.end());
    EXPECT_NEAR(DoorClient()->transform()->localPosition().x, 0.f, 1e-4f);
    // Covers the clients between the door and the fighter's old place. With the door at 3 and the
    // fighter at 7 these are 4, 5 and 6; client 3 was checked just above, at x 0.
    for (int i = GameManager::peopleAttended + 1; i < fightIndex; ++i)
        EXPECT_NEAR(gm->people[size_t(i)]->transform()->localPosition().x, gm->people[size_t(i)]->positionX,
                    1e-4f)
            << "client " << i << " is back in its place";
    EXPECT_TRUE(engine::TouchInput::main().enabled());

    // Hands the fight back to the fixture, then plays the rest of the shift so that the earnings
    // window is filled.
    answers.tapFight = true;
    PlayShiftPerfectly();
    EXPECT_TRUE(Earned().earningsFight->gameObject()->activeSelf());
    EXPECT_EQ(Earned().earningsFight->shown, 200);
}

TEST_F(FightNight, AFightThatOutlastsTheCountdownCostsAHundredAndTheShiftGoesOn) {
    GameManager* gm = OpenLevel(1);
    PlayToTheFight();
    // A single tap is far from the eight or more that are needed, so the fight is bound to be
    // lost.
    ASSERT_TRUE(Press("MainCanvas/FightCanvas/TapArea"));
    EXPECT_EQ(refs().ui->fightCounterTime, 5);
    // Just longer than the 5 seconds on the counter, so the countdown has run out.
    StepSeconds(5.2f);
    EXPECT_FALSE(gm->fightSuccess);
    EXPECT_TRUE(refs().ui->fightEnded);
    const float before = refs().ui->fightSlider->value();
    // Whether the press is accepted doesn't matter here, so its result is not checked; the slider
    // must merely stay where it was.
    Press("MainCanvas/FightCanvas/TapArea");
    EXPECT_EQ(refs().ui->fightSlider->value(), before) << "taps after the end are ignored";
    ASSERT_TRUE(StepUntil(2400, [gm] { return !gm->isFightOn && !gm->endFight.IsRunning(); }));
    // The fighter leaves the queue after a lost fight too, so ten clients become nine.
    EXPECT_EQ(GameManager::peopleNumber, 9);

    PlayShiftPerfectly();
    EXPECT_EQ(Earned().earningsFight->shown, -100);
    // The order holds one entry for each client not listed as incorrect: with nine clients and
    // three incorrect ones, six. A fighter still counted would upset this sum.
    EXPECT_EQ(gm->correctOrder.size(),
              size_t(GameManager::peopleNumber - int(GameManager::incorrectIndexes.size())));
}

/// A midnight shift with a bribe, and the local video service to take it through.
class BribeNight : public CustomLevelsFixture {
protected:
    std::vector<nlohmann::json> Levels() const override {
        // The first night's midnight has the bribe; its 9 pm has not.
        nlohmann::json midnight = LevelJson(2, 8, true, {RuleJson("age", 2)});
        // Both this level and the 9 pm one name the same bribe time, so what decides is whether
        // the level is played at that time, not whether the field is there.
        midnight["bribeLevelTime"] = "_02_12am";
        nlohmann::json nine = LevelJson(1, 8, true, {RuleJson("age", 2)});
        nine["bribeLevelTime"] = "_02_12am";
        return {nine, midnight, LevelJson(3, 8, true, {RuleJson("age", 2)})};
    }
    void InstallServices() override {
        auto local = testsupport::QuickLocalAds();
        // The plain pointer is taken before ownership moves to Services. It is good for as long as
        // those services stay installed.
        local_ = local.get();
        Services services;
        services.ads = std::move(local);
        Services::Install(std::move(services));
    }
    void SetUp() override {
        // The order matters: the reset would wipe the ad unit id if it came later, and local_ is
        // null until the fixture's SetUp has called InstallServices.
        AdManager::ResetStatics();
        AdManager::rewardedAdUnitId = "0123456789abcdef";
        CustomLevelsFixture::SetUp();
        local_->Initialize("key");
    }
    void TearDown() override {
        // The scene goes first, while the statics it uses are still in place. The listeners are
        // then removed by hand, because a static event would carry them into the next test.
        CustomLevelsFixture::TearDown();
        AdManager::ResetStatics();
        AdManager::OnBribeAccepted.RemoveAllListeners();
    }
    /// Plays, turning everyone away, until the bribe screen shows.
    void PlayToTheBribe() {
        GameManager* gm = GameManager::instance;
        answers.takeBribe = true;
        // Also stops at game over, since turning everyone away may end the shift before the bribe
        // comes.
        for (int guard = 0; guard < 20 && !gm->isBribeHappening && !gm->isGameOver; ++guard) {
            StepUntil(1200, [gm] { return gm->isBribeHappening || GameManager::ready; });
            if (gm->isBribeHappening) break;
            gm->SwipeLeft();
            Step();
        }
        // The flag goes up before the canvas does, so the screen gets its own wait.
        ASSERT_TRUE(StepUntil(600, [this] { return refs().ui->bribeCanvas->activeSelf(); }));
    }
    const EarningsWindow& Earned() const { return *refs().ui->scoreWindow->earningsWindow; }
    LocalAdMediation* local_ = nullptr;
};

TEST_F(BribeNight, ARefusedBribeKeepsTheDoorIndexAndTheScoreAndIsBookedAsRefused) {
    GameManager* gm = OpenLevel(2);
    ASSERT_TRUE(gm->isBribe);
    // Among eight clients, counted from 0, the bribe falls between the fourth and the last.
    ASSERT_GE(gm->bribeIndex, 3);
    ASSERT_LE(gm->bribeIndex, 7);
    PlayToTheBribe();
    EXPECT_EQ(GameManager::peopleAttended, gm->bribeIndex);
    // An admission is tried on purpose while the offer is open; it must change neither the score
    // nor the door index.
    gm->SwipeRight();
    EXPECT_EQ(GameManager::Score(), 0) << "no decision while the bribe is offered";
    ASSERT_TRUE(Press("MainCanvas/BribeCanvas/Panel/BtnNo"));
    EXPECT_FALSE(refs().ui->bribeCanvas->activeSelf());
    // A refusal uses up no client: the same index is still to be decided afterwards.
    EXPECT_EQ(GameManager::peopleAttended, gm->bribeIndex);
    EXPECT_TRUE(gm->didBribeHappen);
    EXPECT_FALSE(gm->bribeAccepted);
    answers.takeBribe = false;
    PlayShiftPerfectly();
    // The line is shown with 0 because a bribe was offered; on a night without one it stays
    // hidden.
    EXPECT_TRUE(Earned().earningsBribe->gameObject()->activeSelf());
    EXPECT_EQ(Earned().earningsBribe->shown, 0) << "a refused bribe pays nothing";
}

TEST_F(BribeNight, ATakenBribePaysOnlyWhenTheVideoIsWatchedAndALateRewardChangesNothing) {
    GameManager* gm = OpenLevel(2);
    PlayToTheBribe();
    // A video is loaded over several steps, and BtnYes can show one only when it is ready.
    ASSERT_TRUE(StepUntil(300, [this] { return local_->IsRewardedAdReady(AdManager::rewardedAdUnitId); }));

    // Closed early: no pay, and the screen stays for another answer.
    ASSERT_TRUE(Press("MainCanvas/BribeCanvas/Panel/BtnYes"));
    ASSERT_TRUE(local_->IsShowingRewardedAd());
    local_->Answer(LocalAdMediation::Outcome::closed);
    // Two steps give the outcome time to reach the game before the state is checked.
    Step(2);
    EXPECT_TRUE(gm->isBribeHappening);
    EXPECT_TRUE(refs().ui->bribeCanvas->activeSelf());

    // Read after the unpaid attempt and just before the paid one, so the difference of 500 belongs
    // to the second video alone.
    const int money = SaveManager::LoadKey("Money");
    // The closed video is spent, so another has to be loaded before BtnYes can be pressed again.
    ASSERT_TRUE(StepUntil(300, [this] { return local_->IsRewardedAdReady(AdManager::rewardedAdUnitId); }));
    ASSERT_TRUE(Press("MainCanvas/BribeCanvas/Panel/BtnYes"));
    local_->Answer(LocalAdMediation::Outcome::watched);
    Step(2);
    EXPECT_EQ(SaveManager::LoadKey("Money") - money, 500);
    EXPECT_TRUE(gm->bribeAccepted);
    EXPECT_FALSE(gm->isBribeHappening);
    EXPECT_FALSE(refs().ui->bribeCanvas->activeSelf());
    const int attended = GameManager::peopleAttended;
    // The same reward raised again (a second night's video, say) finds no handler of this shift.
    AdManager::OnBribeAccepted.Invoke();
    EXPECT_EQ(GameManager::peopleAttended, attended);
    answers.takeBribe = false;
    PlayShiftPerfectly();
    EXPECT_TRUE(Earned().earningsBribe->gameObject()->activeSelf());
    EXPECT_EQ(Earned().earningsBribe->shown, 500);
}

TEST_F(BribeNight, AVideoLeftUnpaidAndThenRefusedPaysTheShiftNothingWhenItsRewardComesLate) {
    GameManager* gm = OpenLevel(2);
    PlayToTheBribe();
    ASSERT_TRUE(StepUntil(300, [this] { return local_->IsRewardedAdReady(AdManager::rewardedAdUnitId); }));
    ASSERT_TRUE(Press("MainCanvas/BribeCanvas/Panel/BtnYes"));
    ASSERT_TRUE(local_->IsShowingRewardedAd());
    // The player gives up on the video and refuses; then the service reports the video watched after all.
    ASSERT_TRUE(Press("MainCanvas/BribeCanvas/Panel/BtnNo"));
    // Read after the refusal and before the late outcome, so a change would have to come from the
    // reward.
    const int attended = GameManager::peopleAttended;
    local_->Answer(LocalAdMediation::Outcome::watched);
    Step(2);
    EXPECT_FALSE(gm->bribeAccepted);
    EXPECT_EQ(GameManager::peopleAttended, attended);
}

TEST_F(BribeNight, ALevelOnAnotherTimeOfNightHasNoBribe) {
    // Level 1 is the 9 pm shift, which carries a bribe time that is not its own.
    GameManager* gm = OpenLevel(1);
    EXPECT_FALSE(gm->isBribe);
    PlayShiftPerfectly();
    EXPECT_FALSE(Earned().earningsBribe->gameObject()->activeSelf());
}

} // namespace
