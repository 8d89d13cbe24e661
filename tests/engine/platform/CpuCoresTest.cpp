/*
 * Checks that the usable core count follows the affinity mask, by narrowing the mask to at most
 * two allowed cores.
 */
#include "engine/platform/CpuCores.h"

#include <gtest/gtest.h>

#include <sched.h>

using namespace engine;

TEST(CpuCores, CountsTheCoresOfTheAffinityMaskNotOfTheMachine) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(CpuCores::Usable(), CPU_COUNT(&all));
    cpu_set_t some;
    CPU_ZERO(&some);
    int kept = 0;
    for (int c = 0; c < CPU_SETSIZE && kept < 2; ++c)
        if (CPU_ISSET(c, &all)) {
            CPU_SET(c, &some);
            ++kept;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
    int pinned = CpuCores::Usable();
    // The full mask goes back before the comparison, so later tests get their cores back.
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(pinned, kept) << "as under taskset -c 0,1";
}
