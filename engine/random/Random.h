#pragma once

#include <cstdint>

namespace engine {

/// The game's one random source. Seeding it (`--seed`) makes a whole run repeatable; draws are uniform
/// and computed by our own code, so the numbers do not change with the standard library.
class Random {
public:
    static void InitState(uint64_t seed);
    /// An integer from `lo` to `hi`, both included. Returns `lo` when `hi` < `lo`.
    static int Int(int lo, int hi);
    /// A float from `lo` to `hi`.
    static float Float(float lo, float hi);
    /// A float in [0, 1).
    static float value();
    /// True with probability `p`.
    static bool Chance(float p);

private:
    static uint64_t Next();
};

} // namespace engine
