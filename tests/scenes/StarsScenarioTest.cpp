// Star ratings on the real scene: the live preview, the results stars and the saved star total.
#include "tests/scenes/SceneFixture.h"

#include "game/door/InputManager.h"
#include "game/shift/StarRating.h"

#include "game/progression/Earnings.h"
#include "game/progression/EarningsWindow.h"
#include "game/progression/ScoreResults.h"
#include "game/progression/ScoreResultsWindow.h"
#include "game/progression/ScoreWindow.h"
#include "game/widgets/ParticleBurst.h"
#include "game/ui/StarPreview.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/input/Gesture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {

/// Five clients, one under age: four to let in, for 8 points at most.
class Stars : public CustomLevelsFixture {
protected:
    std::vector<nlohmann::json> Levels() const override {
        return {LevelJson(1, 5, true, {RuleJson("age", 1)}), LevelJson(2, 5, true, {RuleJson("age", 1)}),
                LevelJson(3, 6, true, {RuleJson("age", 1)}, "_INSIDE")};
    }
    /// Plays level `n` letting in `admissions` right clients and turning every other client away.
    void PlayWithAdmissions(int n, int admissions) {
        OpenLevel(n);
        int let = 0;
        PlayShift([&](People* p) { return p->correct && let++ < admissions; });
        StepSeconds(5.f); // the results animation lights the stars and counts them
    }
    int StarCount() const { return engine::PlayerPrefs::GetInt("StarCount"); }
};

TEST_F(Stars, TheTotalGrowsOnlyByALevelsImprovement) {
    PlayWithAdmissions(1, 2); // 4 of 8: two stars
    EXPECT_EQ(GameManager::CurrentStars(), 2);
    EXPECT_EQ(StarCount(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level1Stars"), 2);

    PlayWithAdmissions(1, 4); // 8 of 8: three stars, one more than counted
    EXPECT_EQ(StarCount(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level1Stars"), 3);

    PlayWithAdmissions(1, 0); // one star adds nothing and keeps the level's three
    EXPECT_EQ(StarCount(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level1Stars"), 3);
    EXPECT_EQ(refs().levels[0]->bestScore, 3);

    PlayWithAdmissions(2, 2); // another level counts on its own
    EXPECT_EQ(StarCount(), 5);
}

TEST_F(Stars, TheResultsLightTheStarsOneByOne) {
    OpenLevel(1);
    PlayShift([](People* p) { return p->correct; });
    StarSystem* shown = refs().ui->scoreWindow->gameOverStar;
    auto lit = [shown](size_t i) {
        return shown->stars[i]->gameObject()->GetComponent<engine::Animator>()->GetBool("Success");
    };
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    StepSeconds(0.4f);
    EXPECT_TRUE(lit(1));
    StepSeconds(0.4f);
    EXPECT_TRUE(lit(2));
    EXPECT_EQ(StarCount(), 0) << "counted only once the stars have been shown";
    StepSeconds(3.f);
    EXPECT_EQ(StarCount(), 3);
    for (engine::Image* star : shown->stars) EXPECT_EQ(star->sprite, shown->on);
}

TEST_F(Stars, ThePreviewLightsAStarWithASparkleAndFadesOneOutWhenTheRatingDrops) {
    GameManager* gm = OpenLevel(1);
    StarPreview* preview = refs().ui->starPreview;
    auto active = [preview](size_t i) { return preview->stars[i]->gameObject()->activeSelf(); };
    auto sparkles = [preview](size_t i) {
        return preview->stars[i]->gameObject()->GetComponentInChildren<ParticleBurst>(true)->totalEmitted;
    };
    EXPECT_TRUE(active(0));
    EXPECT_FALSE(active(1));

    // Every decision shows the rating so far.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WaitForDoor());
        if (DoorClient()->correct)
            gm->SwipeRight();
        else
            gm->SwipeLeft();
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(active(size_t(s)), s < GameManager::CurrentStars()) << "star " << s;
    }

    preview->SetStars(3);
    EXPECT_TRUE(active(2));
    EXPECT_EQ(sparkles(2), 5) << "a star lights at once, with a sparkle";
    preview->SetStars(3);
    EXPECT_EQ(sparkles(2), 5) << "a lit star does not sparkle again";

    preview->SetStars(2);
    EXPECT_TRUE(active(2));
    EXPECT_TRUE(preview->stars[2]->gameObject()->GetComponent<engine::Animator>()->GetBool("Fail"));
    StepSeconds(0.15f);
    EXPECT_FALSE(active(2)) << "gone a tenth of a second later";

    preview->Restart();
    EXPECT_TRUE(active(0));
    EXPECT_FALSE(active(1));
}

TEST_F(Stars, AnInsideNightRatesByAThirdOfItsQueueAndCountsItsStarsAtOnce) {
    GameManager* gm = OpenLevel(3);
    // Every pair is scanned and refused once its weapon is found: 6 points of a = 6 / 3 = 2, three stars.
    for (int guard = 0; guard < 10 && !gm->isGameOver; ++guard) {
        ASSERT_TRUE(StepUntil(600, [&] { return gm->isXRaysOn || gm->isGameOver; }));
        if (gm->isGameOver) break;
        InputManager& input = *InputManager::instance;
        engine::Gesture g;
        g.position = g.startPosition = input.weapon->GetWorldPivot();
        input.OnTouchStart(g);
        input.OnTouchEnd(g);
        ASSERT_TRUE(input.weaponFound());
        ASSERT_TRUE(StepUntil(120, [&] { return !gm->isXRaysOn; }));
    }
    ASSERT_TRUE(gm->isGameOver);
    EXPECT_EQ(GameManager::Score(), 6);
    EXPECT_EQ(StarRating::GetXRayStars(GameManager::peopleNumber, GameManager::Score()), 3);
    EXPECT_TRUE(refs().ui->scoreWindow->resultsWindow->findAllItems->gameObject()->activeSelf());
    EXPECT_TRUE(refs().ui->scoreWindow->earningsWindow->earningsXRay->gameObject()->activeSelf());
    EXPECT_EQ(StarCount(), 3) << "no results animation needed";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level3Stars"), 3);
    EXPECT_FLOAT_EQ(refs().ui->progressBar->maxValue(), 6.f) << "the queue length";
    StepSeconds(5.f);
    EXPECT_EQ(StarCount(), 3) << "the results stars add nothing more";
}

} // namespace
