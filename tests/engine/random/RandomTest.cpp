/*
 * Checks the ranges and the repeatability of a generator whose state is shared through static
 * calls, so each test seeds it before drawing and does not depend on the tests run earlier.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using engine::Random;

TEST(Random, IntegerRangesIncludeBothEnds) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Int(18, 20);
        ASSERT_GE(v, 18);
        ASSERT_LE(v, 20);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{18, 19, 20}));
    EXPECT_EQ(Random::Int(5, 5), 5);
    EXPECT_EQ(Random::Int(5, 2), 5) << "an empty range gives its low end";
}

TEST(Random, OneSeedRepeatsTheWholeSequence) {
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 50; ++i) {
            // Drawn into a local first: C++ leaves the order of the operands of + open, and the
            // two draws must come in a fixed order.
            const float fraction = Random::Float(-1, 1);
            v.push_back(fraction + static_cast<float>(Random::Int(0, 1000)));
        }
        return v;
    };
    Random::InitState(42);
    auto a = draw();
    Random::InitState(42);
    EXPECT_EQ(a, draw());
    Random::InitState(43);
    EXPECT_NE(a, draw());
}

TEST(Random, FloatsStayInsideTheirRange) {
    Random::InitState(1);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LT(v, 1.f);
    }
}
