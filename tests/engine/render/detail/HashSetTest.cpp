#include "engine/render/detail/HashSet.h"

#include <gtest/gtest.h>

#include <vector>

using engine::detail::HashSet;

TEST(HashSet, HoldsWhatItWasBuiltFromAndNothingElseThroughCollisionsAndZero) {
    // Hashes sharing their low bits land in one run of slots; 0, which marks an empty slot, is held apart.
    const std::vector<uint64_t> held = {0x100, 0x200, 0x300, 0x1000000000000100ull,
                                        0,     7,     7,     0xFFFFFFFFFFFFFFFFull};
    HashSet set;
    EXPECT_FALSE(set.Contains(0x100)) << "empty before it is built";
    set.Assign(held);
    for (uint64_t h : held) EXPECT_TRUE(set.Contains(h)) << h;
    for (uint64_t h : {uint64_t{0x400}, uint64_t{0x500}, uint64_t{8}, uint64_t{0xFFFFFFFFFFFFFFFEull}})
        EXPECT_FALSE(set.Contains(h)) << h;
    // Built again from another list, it forgets the first.
    set.Assign(std::vector<uint64_t>{0x400});
    EXPECT_TRUE(set.Contains(0x400));
    EXPECT_FALSE(set.Contains(0x100));
    EXPECT_FALSE(set.Contains(0));
}
