// A bot plays through the pipe as a player does, with only dump, click, touch, swipe, wait and ad: from the
// very first launch (a save that holds only the bouncer's gender) the tutorial shift and the rest of the
// first night, the x-ray night decided by scanning, to the home screen; and a returning player's two days,
// with the bonus level after the fifth shift.
#include "tests/app/DayDriver.h"
#include "tests/app/ScriptedRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

/// Every shift scored what the bot's decisions earn and is saved with the three stars of a perfect shift.
void ExpectShiftsEarnedTheirDecisions(const app_test::DayDriver& bot) {
    const auto& saved = bot.last["saved"];
    for (const auto& s : bot.shifts) {
        SCOPED_TRACE("level " + std::to_string(s.levelNo));
        EXPECT_EQ(s.score, s.expected) << "the score is what the decisions earn";
        EXPECT_EQ(saved.value("Level" + std::to_string(s.levelNo) + "bestscore", 0), 3)
            << "a perfect shift is saved with three stars";
        if (s.levelTime == "_INSIDE") {
            EXPECT_TRUE(s.scanned) << "the x-ray night is decided by scanning";
        }
    }
}

TEST(WholeDays, AFirstLaunchPlaysTheTutorialShiftAndTheFakeIdTutorialThenTheNightEndsAtHome) {
    const auto save = scripted_run::TempDir("first-launch");
    scripted_run::SaveKeys(save, {{"Gender", 0}, {"UnlockedGender0", 1}});
    app_test::PipedGame game({"--headless", "--seed", "7", "--script", "-", "--save-dir", save.string()});
    app_test::DayDriver bot(game);
    ASSERT_TRUE(bot.PlayUntilHome(1)) << bot.failure;

    ASSERT_EQ(bot.shifts.size(), 3u) << "the first night's three shifts";
    EXPECT_EQ(bot.shifts[0].levelNo, 1);
    EXPECT_TRUE(bot.shifts[0].tutorial) << "the first launch plays the tutorial shift";
    for (const char* step : {"SwipeRight", "SwipeLeft", "Rules", "ID", "FakeID"})
        EXPECT_NE(std::find(bot.tutorialSteps.begin(), bot.tutorialSteps.end(), step),
                  bot.tutorialSteps.end())
            << step;
    ExpectShiftsEarnedTheirDecisions(bot);
    const auto& saved = bot.last["saved"];
    for (const char* key : {"Tutorial", "TutorialFakeID"}) EXPECT_EQ(saved.value(key, 0), 1) << key;
    EXPECT_FALSE(saved.contains("TutorialHome")) << "the home tutorial is still to come";
    EXPECT_EQ(game.Finish(), 0);
}

TEST(WholeDays, AReturningPlayersDaysScoreWhatTheirDecisionsEarnWithTheBonusLevelAfterTheFifthShift) {
    const auto save = scripted_run::TempDir("whole-days");
    scripted_run::SaveKeys(
        save,
        {{"Gender", 0}, {"UnlockedGender0", 1}, {"Tutorial", 1}, {"TutorialFakeID", 1}, {"TutorialHome", 1}});
    app_test::PipedGame game({"--headless", "--seed", "7", "--script", "-", "--save-dir", save.string()});
    app_test::DayDriver bot(game);
    // The launch comes home, and so does the end of each of the two days.
    ASSERT_TRUE(bot.PlayUntilHome(3)) << bot.failure;

    EXPECT_EQ(bot.shifts.size(), 6u) << "three shifts a day";
    ExpectShiftsEarnedTheirDecisions(bot);
    ASSERT_EQ(bot.bonuses.size(), 1u) << "the fifth shift's Next plays the bonus level";
    EXPECT_GT(bot.bonuses.front().moneyAfter, bot.bonuses.front().moneyBefore) << "the bonus level pays";
    EXPECT_EQ(bot.bonuses.front().tutorialSeen.rfind("BonusHold", 0), 0u) << bot.bonuses.front().tutorialSeen;
    EXPECT_EQ(bot.last["saved"].value("TutorialBonus", 0), 1);
    EXPECT_EQ(game.Finish(), 0);
}

} // namespace
