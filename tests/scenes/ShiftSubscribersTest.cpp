// What the shift publishes, heard on the real scene.
#include "tests/scenes/SceneFixture.h"

#include "game/progression/ScoreResultsWindow.h"
#include "game/progression/ScoreWindow.h"
#include "game/shift/ShiftResult.h"
#include "game/ui/UIManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/signal/Subscription.h"

namespace {

/// Five clients, one under age.
class ShiftEvents : public CustomLevelsFixture {
protected:
    std::vector<nlohmann::json> Levels() const override {
        // One of the five is under age, so four may enter and the best score is (5 - 1) x 2 = 8.
        return {LevelJson(1, 5, true, {RuleJson("age", 1)})};
    }
};

TEST_F(ShiftEvents, EveryDecisionIsPublishedWithWhatThePlayerDidAndWhetherItWasRight) {
    std::vector<ClientDecision> heard;
    // Connected before the level opens so that the first decision is heard too. It is declared
    // after the vector its handler fills, so it is destroyed first.
    engine::Subscription sub =
        GameManager::onClientDecided.Connect([&](const ClientDecision& d) { heard.push_back(d); });
    OpenLevel(1);
    std::vector<ClientDecision> made;
    PlayShift([&](People* p) {
        // The size is read before the push below, so it is the index of the current client: 0
        // admits, 1 turns away, 2 admits.
        const bool admit = made.size() % 2 == 0; // right, wrong, right, ... whatever the client
        // The last value is the client's own flag, whatever the choice: a correct client turned
        // away is still expected with true.
        made.push_back({p, admit, p->correct});
        return admit;
    });
    // Stops here on a mismatch, since the loop indexes both vectors by the size of one.
    ASSERT_EQ(heard.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(heard[i].client, made[i].client) << i;
        EXPECT_EQ(heard[i].admitted, made[i].admitted) << i;
        EXPECT_EQ(heard[i].correct, made[i].correct) << i;
    }
}

TEST_F(ShiftEvents, TheEndOfAShiftIsPublishedOnceWithItsResultAfterTheLevelIsSaved) {
    std::vector<ShiftResult> results;
    int savedStarsSeen = -1;
    engine::Subscription sub = GameManager::onShiftEnded.Connect([&](const ShiftResult& r) {
        results.push_back(r);
        // Read inside the handler, so it shows what was saved at the moment of publishing, not
        // after the test's later calls.
        savedStarsSeen = engine::PlayerPrefs::GetInt("Level1bestscore");
    });
    GameManager* gm = OpenLevel(1);
    PlayShiftPerfectly();
    gm->OnGameOver(); // a second call changes nothing
    ASSERT_EQ(results.size(), 1u);
    const ShiftResult& r = results[0];
    EXPECT_TRUE(r.hasLevel);
    EXPECT_EQ(r.levelNo, 1);
    EXPECT_EQ(r.levelDay, 1);
    EXPECT_FALSE(r.inside);
    EXPECT_EQ(r.score, 8);
    EXPECT_EQ(r.stars, 3);
    EXPECT_TRUE(r.perfect);
    EXPECT_EQ(r.drunksEntered, 0);
    // Connected after the scene's own subscribers, this one hears the end last: the level is saved and the
    // results window filled by then.
    EXPECT_EQ(savedStarsSeen, 3);
    EXPECT_EQ(refs().ui->scoreWindow->resultsWindow->bonusStars, 1) << "a perfect shift's bonus star";
}

TEST_F(ShiftEvents, AShiftThatLetsAWrongClientInIsNotPerfectEvenWithThreeStars) {
    // Stays empty unless the end is published, so it is checked before it is dereferenced.
    std::optional<ShiftResult> result;
    engine::Subscription sub = GameManager::onShiftEnded.Connect([&](const ShiftResult& r) { result = r; });
    OpenLevel(1);
    PlayShift([](People*) { return true; });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->perfect);
    // Four right admissions less one wrong: 4 x 2 - 2 = 6 of 8.
    EXPECT_EQ(result->score, 6);
    EXPECT_EQ(result->stars, 3) << "three quarters of the best score";
}

} // namespace
