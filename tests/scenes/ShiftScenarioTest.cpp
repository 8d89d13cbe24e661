// Whole shifts on the real main scene: decisions, scoring, the queue, the end of a shift and what it saves.
#include "tests/scenes/SceneFixture.h"

#include "game/progression/Earnings.h"
#include "game/clients/Id.h"
#include "game/progression/EarningsWindow.h"
#include "game/progression/ScoreResults.h"
#include "game/progression/JobOffers.h"
#include "game/progression/ScoreResultsWindow.h"
#include "game/progression/ScoreWindow.h"
#include "game/shift/StarRating.h"
#include "game/save/SaveKeys.h"
#include "game/services/AdManager.h"
#include "game/services/Services.h"
#include "tests/support/RecordingServices.h"
#include "game/services/Attribution.h"
#include "game/widgets/StarSystem.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

/// Captures analytics events by name.
std::string BubbleText(engine::Scene& scene) {
    auto* t = scene.Find("MainCanvas/Gameplay/MessageBubble/Text")->GetComponent<engine::Text>();
    return t->text;
}

/// Ten clients: two fake IDs and one under age, so seven may enter.
class TenClientShift : public CustomLevelsFixture {
protected:
    std::vector<nlohmann::json> Levels() const override {
        return {LevelJson(1, 10, true, {RuleJson("fakeID", 2), RuleJson("age", 1)})};
    }
};

TEST_F(TenClientShift, LettingInTheRightOnesAndTurningAwayTheRestReachesTheProgressLimit) {
    GameManager* gm = OpenLevel(1);
    EXPECT_EQ(GameManager::incorrectIndexes.size(), 3u);
    EXPECT_FLOAT_EQ(refs().ui->progressBar->maxValue(), 14.f) << "(10 - 3) x 2";
    PlayShiftPerfectly();
    EXPECT_EQ(GameManager::Score(), 14);
    EXPECT_EQ(gm->correctOrder.size(), 7u);
    EXPECT_TRUE(std::all_of(gm->correctOrder.begin(), gm->correctOrder.end(), [](bool b) { return b; }));
    EXPECT_FLOAT_EQ(refs().ui->progressBar->value(), 14.f);
    EXPECT_EQ(GameManager::CurrentStars(), 3);
}

TEST_F(TenClientShift, AWrongAdmissionCostsTwoAndSaysSoInPink) {
    GameManager* gm = OpenLevel(1);
    ASSERT_TRUE(WaitForDoor());
    // Walk the queue up to the first wrong client, turning everyone away: the score stays at 0.
    while (DoorClient()->correct) {
        gm->SwipeLeft();
        EXPECT_EQ(GameManager::Score(), 0);
        const std::string said = BubbleText(scene());
        EXPECT_TRUE(said == "m3" || said == "m4" || said == "m5") << said;
        ASSERT_TRUE(WaitForDoor());
    }
    People* wrong = DoorClient();
    gm->SwipeRight();
    EXPECT_EQ(GameManager::Score(), -2);
    ASSERT_EQ(gm->correctOrder.size(), 1u);
    EXPECT_FALSE(gm->correctOrder.back());
    EXPECT_EQ(BubbleText(scene()), "<color=#FF0078>m6");
    EXPECT_NE(wrong->visualAid, nullptr) << "a fake ID or an age points at its strip icon";

    ASSERT_TRUE(WaitForDoor());
    while (!DoorClient()->correct) {
        gm->SwipeLeft();
        ASSERT_TRUE(WaitForDoor());
    }
    gm->SwipeRight();
    EXPECT_EQ(GameManager::Score(), 0);
    EXPECT_TRUE(gm->correctOrder.back());
    const std::string said = BubbleText(scene());
    EXPECT_TRUE(said == "m0" || said == "m1" || said == "m2") << said;
}

TEST_F(TenClientShift, DecisionsWaitForTheRulesWindowAndForTheNextClientToArrive) {
    GameManager* gm = StartLevel(1);
    gm->SwipeRight();
    gm->SwipeLeft();
    EXPECT_EQ(GameManager::peopleAttended, 0) << "the rules window covers the door";
    CloseRules();
    gm->SwipeLeft();
    EXPECT_EQ(GameManager::peopleAttended, 1);
    EXPECT_FALSE(GameManager::ready);
    gm->SwipeLeft();
    gm->SwipeRight();
    EXPECT_EQ(GameManager::peopleAttended, 1) << "the queue is still moving up";
    EXPECT_EQ(GameManager::Score(), 0);

    // Each blocking flag drops a decision on its own.
    ASSERT_TRUE(WaitForDoor());
    for (bool* flag : {&gm->isFightOn, &gm->isBribeHappening, &gm->isXRaysOn}) {
        *flag = true;
        gm->SwipeRight();
        gm->SwipeLeft();
        *flag = false;
    }
    EXPECT_EQ(GameManager::peopleAttended, 1);
}

TEST_F(TenClientShift, TheQueueMovesUpOnePlaceAndTheNewDoorClientStandsInTheMiddle) {
    GameManager* gm = OpenLevel(1);
    ASSERT_TRUE(WaitForDoor());
    for (int step = 1; step <= 4; ++step) {
        std::vector<engine::Vector3> before;
        for (People* p : gm->people) before.push_back(p->transform()->localPosition());
        gm->SwipeLeft();
        // A step takes 0.1 s with closed eyes and 1.2 s of walking; the door opens a frame after.
        StepSeconds(1.2f);
        EXPECT_FALSE(GameManager::ready);
        ASSERT_TRUE(WaitForDoor(30));
        People* door = DoorClient();
        EXPECT_NEAR(door->transform()->localPosition().x, 0.f, 1e-4f)
            << "whatever its offset " << door->positionX;
        EXPECT_NEAR(door->transform()->localPosition().z, 0.f, 1e-3f);
        for (size_t k = size_t(step) + 1; k < gm->people.size(); ++k) {
            engine::Vector3 now = gm->people[k]->transform()->localPosition();
            EXPECT_NEAR(now.x, before[k].x, 1e-4f) << "client " << k;
            EXPECT_NEAR(now.z, before[k].z + 1.35f, 1e-3f) << "client " << k;
        }
    }
}

TEST_F(TenClientShift, DecidingTheLastClientEndsTheShiftAndBlocksEverySwipe) {
    GameManager* gm = OpenLevel(1);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(WaitForDoor());
        gm->SwipeLeft();
    }
    ASSERT_TRUE(WaitForDoor());
    EXPECT_FALSE(gm->isGameOver);
    gm->SwipeLeft();
    EXPECT_TRUE(gm->isGameOver) << "in the same call";
    EXPECT_EQ(GameManager::peopleAttended, 9);
    EXPECT_EQ(LevelSelection::levelsForBonus, 1);
    EXPECT_EQ(RatingPrompt::SignificantEventCount(), 1);
    EXPECT_TRUE(refs().ui->scoreWindow->gameObject()->activeSelf());

    StepSeconds(2.f);
    EXPECT_TRUE(GameManager::ready) << "Ready runs once more after the last step";
    EXPECT_FALSE(refs().ui->id->gameObject()->activeSelf() || refs().ui->idFemale->gameObject()->activeSelf())
        << "the last card stays away behind the results";
    gm->SwipeRight();
    gm->SwipeLeft();
    gm->OnGameOver();
    EXPECT_EQ(GameManager::Score(), 0);
    EXPECT_TRUE(gm->correctOrder.empty());
    EXPECT_EQ(GameManager::peopleAttended, 9);
    EXPECT_EQ(LevelSelection::levelsForBonus, 1) << "the end counts once";
    EXPECT_EQ(RatingPrompt::SignificantEventCount(), 1);

    // Nobody let in: a perfect shift, with one bonus star, though a poor score.
    const ScoreResultsWindow* results = refs().ui->scoreWindow->resultsWindow;
    EXPECT_EQ(GameManager::CurrentStars(), 1);
    EXPECT_EQ(results->bonusStars, 1);
    EXPECT_TRUE(results->noWrongGuests->achieved);
    EXPECT_EQ(refs().ui->scoreWindow->earningsWindow->earningsCustomers->shown, 1 * JobOffers::starValue);
}

TEST_F(TenClientShift, ARestartInTheMiddleOfAShiftStartsItAfresh) {
    GameManager* gm = OpenLevel(1);
    ASSERT_TRUE(WaitForDoor());
    while (DoorClient()->correct) {
        gm->SwipeLeft();
        ASSERT_TRUE(WaitForDoor());
    }
    gm->SwipeRight();
    gm->isFightOn = true;
    gm->Restart();
    EXPECT_EQ(GameManager::peopleAttended, 0);
    EXPECT_EQ(GameManager::Score(), 0);
    EXPECT_TRUE(gm->correctOrder.empty());
    EXPECT_FALSE(gm->isFightOn);
    EXPECT_TRUE(GameManager::ready);
    EXPECT_TRUE(GameManager::isRuleWindowOpen);
    EXPECT_EQ(GameManager::incorrectIndexes.size(), 3u);
    CloseRules();
    PlayShiftPerfectly();
    EXPECT_EQ(GameManager::Score(), 14);
}

TEST_F(TenClientShift, HintsShowOnlyWhileSomeAreLeft) {
    GameManager* gm = OpenLevel(1);
    engine::Animator* hints = refs().ads->hintSystem;
    ASSERT_TRUE(WaitForDoor());
    gm->SwipeLeft();
    ASSERT_TRUE(WaitForDoor());
    EXPECT_FALSE(hints->GetBool("SwipeRight"));
    EXPECT_FALSE(hints->GetBool("SwipeLeft"));

    // A rewarded hint with rv_hint = 1 shows the swipe for the current client only.
    GameManager::hint = GameManager::rv_hint - 1;
    hints->SetBool(DoorClient()->correct ? "SwipeRight" : "SwipeLeft", true);
    gm->SwipeLeft();
    EXPECT_FALSE(hints->GetBool("SwipeRight"));
    EXPECT_FALSE(hints->GetBool("SwipeLeft"));
    ASSERT_TRUE(WaitForDoor());
    EXPECT_FALSE(hints->GetBool("SwipeRight") || hints->GetBool("SwipeLeft"));

    // With hints in hand every new door client shows the right swipe.
    GameManager::hint = 3;
    gm->SwipeLeft();
    ASSERT_TRUE(WaitForDoor());
    EXPECT_EQ(GameManager::hint, 1);
    const char* expected = DoorClient()->correct ? "SwipeRight" : "SwipeLeft";
    EXPECT_TRUE(hints->GetBool(expected));
}

/// A day of three short levels, the last at 3 am on the fourth night.
class FourthNight : public CustomLevelsFixture {
protected:
    std::vector<nlohmann::json> Levels() const override {
        std::vector<nlohmann::json> out;
        for (int no = 1; no <= 12; ++no) out.push_back(LevelJson(no, 5, true, {RuleJson("age", 1)}));
        out[5]["rules"].push_back(RuleJson("drunk", 1));
        return out;
    }
};

TEST_F(FourthNight, TheLastShiftOfANightUsesUpItsJobOffer) {
    for (std::string key : {"JOStarValue", "JOminpay", "JOmaxpay"}) {
        engine::PlayerPrefs::SetInt(key + "3", 150);
        engine::PlayerPrefs::SetInt(key + "2", 150);
    }
    OpenLevel(12);
    PlayShiftPerfectly();
    for (std::string key : {"JOStarValue", "JOminpay", "JOmaxpay"}) {
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key + "3")) << key;
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(key + "2")) << key;
    }
    OpenLevel(11);
    engine::PlayerPrefs::SetInt("JOStarValue3", 150);
    PlayShiftPerfectly();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("JOStarValue3")) << "midnight keeps the offer";
}

TEST_F(FourthNight, OnlyTheFirstCompletionOfAMilestoneLevelIsReported) {
    auto analytics = std::make_shared<testsupport::RecordingAnalytics>();
    auto attribution = std::make_shared<testsupport::RecordingAttribution>();
    Services services;
    services.analytics = analytics;
    services.attribution = attribution;
    Services::Install(std::move(services));
    auto completions = [&] {
        return std::count_if(analytics->events.begin(), analytics->events.end(),
                             [](const auto& e) { return e.name == "Level Complete"; });
    };
    auto attributed = [&] {
        std::vector<std::string> seen;
        for (const auto& e : attribution->events) {
            if (e.token != Attribution::levelCompleteToken) continue; // the ad layer's retention events
            EXPECT_EQ(e.params.size(), 1u);
            if (e.params.empty()) continue;
            seen.push_back(e.name + "/" + e.token + ":" + std::get<std::string>(e.params[0].second));
        }
        return seen;
    };

    OpenLevel(5);
    PlayShiftPerfectly();
    EXPECT_EQ(completions(), 1);
    EXPECT_EQ(attributed(),
              std::vector<std::string>{"Level Complete/" + Attribution::levelCompleteToken + ":5"});
    StepSeconds(5.f); // the results count the level's stars
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Level5Stars"));

    OpenLevel(5);
    PlayShiftPerfectly();
    OpenLevel(6);
    PlayShiftPerfectly();
    EXPECT_EQ(completions(), 1);
    EXPECT_EQ(attributed().size(), 1u);

    // A player who declined analytics is never reported.
    engine::PlayerPrefs::SetInt("Analytics", 1);
    OpenLevel(10);
    PlayShiftPerfectly();
    EXPECT_EQ(completions(), 1);
}

TEST_F(FourthNight, TheEndOfAShiftRecordsTheLevelAndItsEarnings) {
    OpenLevel(6);
    // Let the drunk in to see the earnings line for drunks.
    PlayShift([](People* p) { return p->correct || p->isDrunk; });
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastLevelPlayed"), 6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level7locked"), 1) << "the next level is unlocked and saved";
    const EarningsWindow* earned = refs().ui->scoreWindow->earningsWindow;
    EXPECT_TRUE(earned->earningsDrunk->gameObject()->activeSelf());
    EXPECT_EQ(earned->earningsDrunk->shown, -GameManager::drunksAmount) << "a drunk was let in";
    EXPECT_FALSE(earned->earningsFight->gameObject()->activeSelf()) << "no fight on this night";
    EXPECT_EQ(refs().ui->scoreWindow->resultsWindow->bonusStars, 0) << "a wrong client was let in";
    EXPECT_EQ(refs().levels[5]->bestScore, GameManager::CurrentStars());
}

/// Levels of data/levels.json played from start to end as the player would.
class GameLevels : public SceneFixture {
protected:
    // Levels 1 and 2 teach on a first run and ignore a wrong swipe: these play them as a returning player.
    void PrepareSave() override {
        engine::PlayerPrefs::SetInt(SaveKeys::tutorial, 1);
        engine::PlayerPrefs::SetInt(SaveKeys::tutorialFakeId, 1);
    }
    static bool Inside() { return GameManager::getInstanceLevel() == Level::LEVELTIME::_INSIDE; }
    /// The stars of the shift as its results rate them: an x-ray night by its pairs.
    static int Stars() {
        return Inside() ? StarRating::GetXRayStars(GameManager::peopleNumber, GameManager::Score())
                        : GameManager::CurrentStars();
    }
};

TEST_F(GameLevels, TheFirstThreeNightsPlayedWithoutAMistakeEarnThreeStarsEach) {
    for (int n = 1; n <= 9; ++n) {
        OpenLevel(n);
        PlayShiftPerfectly();
        // Inside the club every client is scanned and each pair refused is worth two points.
        const int limit =
            Inside()
                ? (GameManager::peopleNumber + 1) / 2 * 2
                : (GameManager::peopleNumber - static_cast<int>(GameManager::incorrectIndexes.size())) * 2;
        EXPECT_EQ(GameManager::Score(), limit) << "level " << n;
        EXPECT_EQ(Stars(), 3) << "level " << n;
        StepSeconds(4.5f);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCount"), 27);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastLevelPlayed"), 9);
}

TEST_F(GameLevels, FightsRejectBoardsAndLongQueuesPlayToTheirEnd) {
    for (int n : {16, 24, 44, 60}) {
        GameManager* gm = OpenLevel(n);
        EXPECT_EQ(GameManager::peopleNumber, gm->clientsInLevel);
        if (gm->FindRule(Rule::RuleType::fight)) {
            ASSERT_GE(GameManager::fightIndex, 5);
            EXPECT_TRUE(gm->people[size_t(GameManager::fightIndex)]->isFighter);
        }
        PlayShiftPerfectly();
        EXPECT_EQ(Stars(), 3) << "level " << n;
    }
}

TEST_F(GameLevels, EveryLevelScoresWhatItsDecisionsEarn) {
    // A bot plays all sixty levels. On the street every third client is decided wrongly, so the score
    // is two for each right admission less two for each wrong one; inside the club it scans every
    // client and refuses the pairs, the most the night can give.
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        OpenLevel(n);
        int expected = 0;
        int decided = 0;
        const bool inside = Inside();
        PlayShift([&](People* p) {
            if (inside) return p->correct;
            const bool admit = decided++ % 3 == 0 ? !p->correct : p->correct;
            if (admit) expected += p->correct ? 2 : -2;
            return admit;
        });
        if (inside) expected = (GameManager::peopleNumber + 1) / 2 * 2;
        EXPECT_EQ(GameManager::Score(), expected);
        StepSeconds(4.5f);
    }
}

TEST_F(GameLevels, LettingEveryoneInCostsAStarAndTheBonus) {
    OpenLevel(22);
    PlayShift([](People*) { return true; });
    // Six right ones and three wrong ones on a night of nine: (6 - 3) x 2 = 6 of 12.
    EXPECT_EQ(GameManager::Score(), 6);
    EXPECT_EQ(GameManager::CurrentStars(), 2);
    EXPECT_EQ(refs().ui->scoreWindow->resultsWindow->bonusStars, 0);
}

} // namespace
