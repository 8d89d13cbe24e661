#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

/// A 64-bit mix step: a bijection of `h` for every `v`, so two sequences that differ in one word always
/// end differently, and order matters. Not for anything an attacker chooses: it keys caches of our own
/// drawing.
inline uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v;
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

inline uint64_t MixFloat(uint64_t h, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Mix(h, bits);
}

/// `n` bytes mixed into `h`, eight at a time.
inline uint64_t HashBytes(uint64_t h, const void* data, size_t n) {
    const auto* b = static_cast<const uint8_t*>(data);
    h = Mix(h, n);
    for (; n >= 8; n -= 8, b += 8) {
        uint64_t w;
        std::memcpy(&w, b, 8);
        h = Mix(h, w);
    }
    if (n > 0) {
        uint64_t w = 0;
        std::memcpy(&w, b, n);
        h = Mix(h, w);
    }
    return h;
}

} // namespace engine
