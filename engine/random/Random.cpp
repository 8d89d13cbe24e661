/*
 * Produces the engine's random numbers from one file-wide four-word state. InitState fills the
 * state, Next advances it, and the public draws all go through Next, so each draw shifts the
 * results of later ones. Nothing here locks the state.
 */
#include "engine/random/Random.h"

namespace engine {
namespace {
// xoshiro256** seeded through splitmix64.
uint64_t gState[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

// The four mixed inputs differ and the mixing is one-to-one, so at most one word becomes zero; an
// all-zero state would make Next return 0 forever.
void Random::InitState(uint64_t seed) {
    for (auto& s : gState) {
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        s = z ^ (z >> 31);
    }
}

uint64_t Random::Next() {
    uint64_t result = Rotl(gState[1] * 5, 7) * 9;
    // Taken before gState[1] changes below.
    uint64_t t = gState[1] << 17;
    gState[2] ^= gState[0];
    gState[3] ^= gState[1];
    gState[1] ^= gState[2];
    gState[0] ^= gState[3];
    gState[2] ^= t;
    gState[3] = Rotl(gState[3], 45);
    return result;
}

int Random::Int(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened to 64 bits so that the full int range does not overflow. Int(1, 6) gives span 6, and
    // r % 6 then adds 0 to 5 to lo.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Rejection keeps the draw exactly uniform.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = Next();
    while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(r % span));
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to
// 1.
float Random::value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

float Random::Float(float lo, float hi) { return lo + (hi - lo) * value(); }

bool Random::Chance(float p) { return value() < p; }

} // namespace engine
