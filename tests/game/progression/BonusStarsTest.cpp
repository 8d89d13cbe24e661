#include "game/progression/BonusStars.h"

#include <gtest/gtest.h>

namespace {

TEST(BonusStars, TheShareOfMenIsRatedByTheFirstToleranceItFallsWithin) {
    const std::vector<float> tolerances{0.05f, 0.1f, 0.2f};
    struct Case {
        int men, admitted;
        float target;
        int stars;
    } cases[] = {
        {4, 10, 0.4f, 3},  // right on the mark
        {5, 10, 0.4f, 2},  // 0.1 off: the second tolerance, its bound included
        {11, 20, 0.4f, 1}, // 0.15 off: the third tolerance
        {7, 10, 0.4f, 1},  // 0.3 off: no tolerance, still one star
        {0, 0, 0.3f, 1},   // nobody let in: the share is not a number
    };
    for (const Case& c : cases)
        EXPECT_EQ(BonusStars::Get(c.men, c.admitted, c.target, tolerances), c.stars)
            << c.men << " of " << c.admitted << " for " << c.target;
}

} // namespace
