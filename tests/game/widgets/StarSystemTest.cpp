/*
 * Limits a star count to a display of three: 5 becomes 3, and -1 becomes 0.
 */
#include "game/widgets/StarSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(StarSystemDisplay, AStarCountIsKeptWithinTheStarsShown) {
    StarSystem display;
    display.stars.resize(3);
    EXPECT_EQ(display.GetStars(5), 3);
    EXPECT_EQ(display.GetStars(-1), 0);
    EXPECT_EQ(display.GetStars(2), 2);
}

} // namespace
