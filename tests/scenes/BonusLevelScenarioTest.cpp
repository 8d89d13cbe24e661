// The bonus level on the real main scene: started behind the fade, played by holding and lifting a finger.
#include "tests/scenes/SceneFixture.h"

#include "game/door/InputManager.h"
#include "game/progression/BonusLevel.h"
#include "game/progression/BonusLevelManager.h"
#include "game/save/SaveKeys.h"

#include "engine/input/Gesture.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace {

// The start and current positions are the same point, so a hold or lift made from this gesture
// carries no drag.
engine::Gesture Finger() {
    engine::Gesture g;
    g.position = g.startPosition = {540.f, 1200.f};
    return g;
}

class BonusLevelPlay : public SceneFixture {
protected:
    BonusLevelManager& bonus() { return *BonusLevelManager::instance; }
    /// Starts the bonus level as the results' Next does, and waits for its rules window.
    void StartBonus() {
        auto* level = scene().FindObjectOfType<BonusLevel>(true);
        ASSERT_NE(level, nullptr);
        // SetGame runs as a routine over several frames. A people count above zero is taken as the
        // sign that the level is set up, and 300 frames is the limit for it.
        level->StartRoutine(level->SetGame(), "BonusLevel.SetGame");
        ASSERT_TRUE(StepUntil(300, [] { return BonusLevelManager::peopleNumber > 0; }));
        ASSERT_TRUE(InputManager::isBonus);
        ASSERT_TRUE(BonusLevelManager::isRuleWindowOpen);
    }
    /// Holds the finger for `frames` frames.
    void Hold(int frames) {
        // A held touch is reported once before each frame, so Hold(5) is five reports and five
        // frames, with no lift at the end.
        for (int i = 0; i < frames; ++i) {
            InputManager::instance->OnTouchHeld(Finger());
            Step();
        }
    }
    void Lift(int frames) {
        // A lift is one event, and the frames after it run with no touch at all.
        InputManager::instance->OnTouchEnd(Finger());
        Step(frames);
    }
};

TEST_F(BonusLevelPlay, HoldingLetsInLiftingTurnsAwayAndThePayFollowsTheStarsAndTheAdmissions) {
    // A saved 1 means the tutorial has been played. Without it the level would open in its
    // tutorial, as in the last test here.
    engine::PlayerPrefs::SetInt(SaveKeys::tutorialBonus, 1);
    LevelSelection::levelsForBonus = 5;
    StartBonus();
    EXPECT_TRUE(bonus().percent == 0.3f || bonus().percent == 0.4f);
    EXPECT_EQ(bonus().people.front()->transform()->localPosition().x, 0.f)
        << "the first client is at the door";
    Hold(5);
    EXPECT_EQ(bonus().admitted(), 0) << "nothing is decided while the rules are up";
    CloseRules();
    EXPECT_FALSE(BonusLevelManager::isRuleWindowOpen);
    EXPECT_FALSE(GameManager::isRuleWindowOpen) << "the one rules window is closed for the door too";
    EXPECT_FALSE(BonusLevelManager::isTutorial) << "the tutorial was played before";

    BonusLevelManager::Result result;
    bool ended = false;
    // The handler writes to the two locals by reference. The subscription is declared after them,
    // so it is destroyed before them.
    auto sub = BonusLevelManager::onEnded.Connect([&](const BonusLevelManager::Result& r) {
        result = r;
        ended = true;
    });
    // Let the first five in, turn the rest away.
    ASSERT_TRUE(StepUntil(1500, [&] {
        // Holds until five are in, then lifts. The check on touchUp keeps a new lift from being
        // sent while the last one is still being worked through.
        if (bonus().admitted() < 5)
            InputManager::instance->OnTouchHeld(Finger());
        else if (bonus().admitted() == 5 && !InputManager::touchUp.IsRunning())
            InputManager::instance->OnTouchEnd(Finger());
        return ended;
    }));
    EXPECT_EQ(result.admitted, 5);
    // The counter ends on the last person, not past them: with 12 people it would read 11.
    EXPECT_EQ(BonusLevelManager::peopleAttended, BonusLevelManager::peopleNumber - 1);
    EXPECT_FLOAT_EQ(bonus().progressSlider->maxValue(), 5.f);
    EXPECT_EQ(result.bonusStars, bonus().GetBonusStars(BonusLevelManager::percent));
    // Each admission pays 25 plus 25 for each star. With one star, five admissions pay 50 * 5 =
    // 250; with three stars, 100 * 5 = 500.
    EXPECT_EQ(result.pay, (result.bonusStars * 25 + 25) * 5);
    EXPECT_EQ(LevelSelection::levelsForBonus, 0);
}

TEST_F(BonusLevelPlay, NobodyLetInPaysNothingAndRatesOneStar) {
    engine::PlayerPrefs::SetInt(SaveKeys::tutorialBonus, 1);
    StartBonus();
    CloseRules();
    BonusLevelManager::Result result;
    bool ended = false;
    auto sub = BonusLevelManager::onEnded.Connect([&](const BonusLevelManager::Result& r) {
        result = r;
        ended = true;
    });
    InputManager::instance->OnTouchEnd(Finger());
    ASSERT_TRUE(StepUntil(900, [&] { return ended; }));
    EXPECT_EQ(result.admitted, 0);
    // With nobody admitted the share is not a number, and comparisons such as < or > with it are
    // false. The rating must still come out as one star.
    EXPECT_TRUE(std::isnan(bonus().share()));
    EXPECT_EQ(result.bonusStars, 1);
    EXPECT_EQ(result.pay, 0);
}

TEST_F(BonusLevelPlay, TheFirstBonusLevelTeachesHoldingThenLiftingAndFreezesUntilTheFingerIsUp) {
    // The tutorial key is left unset, which makes this the first bonus level.
    StartBonus();
    CloseRules();
    ASSERT_TRUE(BonusLevelManager::isTutorial);
    engine::GameObject* tutorial = bonus().tutorialBonus;
    EXPECT_TRUE(tutorial->activeSelf());
    // The tutorial's children are its steps in order: 0 once the rules close, 1 after the first
    // admission, 2 after the lift.
    EXPECT_TRUE(tutorial->transform()->GetChild(0)->gameObject()->activeSelf());
    Hold(1);
    ASSERT_EQ(bonus().admitted(), 1);
    Hold(150);
    EXPECT_EQ(engine::Time::timeScale, 0.f) << "the level freezes after the first admission";
    EXPECT_TRUE(tutorial->transform()->GetChild(1)->gameObject()->activeSelf());
    Lift(90);
    EXPECT_TRUE(tutorial->transform()->GetChild(2)->gameObject()->activeSelf());
    // Frames still step while the time scale is 0, so the tutorial can end the freeze itself once
    // the finger is up.
    Step(300);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    Step(60);
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_FALSE(BonusLevelManager::isTutorial);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::tutorialBonus), 1);
}

} // namespace
