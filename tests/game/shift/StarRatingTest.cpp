/*
 * Checks the star ratings of finished shifts against tables of cases. The rating calls take no
 * arguments: they work from static state of the game manager, which Shift fills before each call
 * and the fixture resets around each test. The last test needs none of that state and only limits
 * a count to the size of a display.
 */
#include "game/shift/GameManager.h"
#include "game/shift/StarSystem.h"
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

namespace {

class StarRating : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetGameGlobals(); }
    void TearDown() override { testsupport::ReleaseGameGlobals(); }
    /// A shift of `clients` with `wrong` of them wrong, at `score`.
    static void Shift(int clients, int wrong, int score) {
        GameManager::peopleNumber = clients;
        // The list's length carries the number of mistakes; the entries themselves are all index
        // 0.
        GameManager::incorrectIndexes.assign(static_cast<size_t>(wrong), 0);
        GameManager::SetScore(score);
    }
};

TEST_F(StarRating, RegularShiftsNeedHalfTheBestScoreForTwoStarsAndThreeQuartersForThree) {
    struct Case {
        int clients, wrong, score, stars;
    };
    // Here a is half the clients served right and the best score is 4a. With 3 wrong of 10, a is
    // 3.5 and the best 14, so two stars start at 7 and three at 10.5: 6 rates one, 8 and 10 two,
    // 12 three.
    const Case cases[] = {
        // 10 clients, 3 wrong: a = 3.5, best 14.
        {10, 3, -4, 1},
        {10, 3, 0, 1},
        {10, 3, 6, 1},
        {10, 3, 8, 2},
        {10, 3, 10, 2},
        {10, 3, 12, 3},
        {10, 3, 14, 3},
        // 10 clients, none wrong: a = 5, best 20.
        {10, 0, 8, 1},
        {10, 0, 10, 2},
        {10, 0, 14, 2},
        {10, 0, 16, 3},
        // An empty shift rates three stars: nothing was there to get wrong.
        {0, 0, 0, 3},
    };
    for (const Case& c : cases) {
        Shift(c.clients, c.wrong, c.score);
        EXPECT_EQ(StarSystem::GetStars(), c.stars)
            << c.clients << " clients, " << c.wrong << " wrong, score " << c.score;
    }
}

TEST_F(StarRating, XRayShiftsRateByThirdsOfTheQueue) {
    struct Case {
        int clients, score, stars;
    };
    // 12 clients: a = 4.
    const Case cases[] = {{12, 0, 1},  {12, 4, 1}, {12, 6, 2}, {12, 7, 2}, {12, 8, 3},
                          {12, 12, 3}, {10, 4, 2}, {10, 6, 2}, {10, 7, 3}};
    // The thirds are not rounded down: 10 clients give bounds of 3.33 and 6.67, so 6 still rates
    // two stars and 7 rates three. A score of exactly one third, 4 of 12, stays at one star.
    for (const Case& c : cases) {
        Shift(c.clients, 0, c.score);
        EXPECT_EQ(StarSystem::GetXRayStars(), c.stars) << c.clients << " clients, score " << c.score;
    }
}

TEST_F(StarRating, AStarCountIsKeptWithinTheStarsShown) {
    StarSystem display;
    // Only the size of the list matters here: 5 is cut to 3 and -1 is raised to 0.
    display.stars.resize(3);
    EXPECT_EQ(display.GetStars(5), 3);
    EXPECT_EQ(display.GetStars(-1), 0);
    EXPECT_EQ(display.GetStars(2), 2);
}

} // namespace
