#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine::detail {

/// A set of 64-bit hashes, built anew from a list and asked whether it holds one: open addressing in a
/// table kept at most half full, so a frame's drawing is looked up in the last frame's in constant time
/// instead of sorting both. The hashes are spread already, so their low bits pick the slot.
class HashSet {
public:
    void Assign(std::span<const uint64_t> hashes) {
        const size_t size = std::bit_ceil(std::max<size_t>(16, 2 * hashes.size()));
        slots_.assign(size, 0);
        mask_ = size - 1;
        hasZero_ = false;
        for (uint64_t h : hashes) {
            if (h == 0) { // 0 marks an empty slot
                hasZero_ = true;
                continue;
            }
            for (size_t at = h & mask_;; at = (at + 1) & mask_) {
                if (slots_[at] == h) break;
                if (slots_[at] == 0) {
                    slots_[at] = h;
                    break;
                }
            }
        }
    }
    bool Contains(uint64_t h) const {
        if (h == 0) return hasZero_;
        if (slots_.empty()) return false;
        for (size_t at = h & mask_;; at = (at + 1) & mask_) {
            if (slots_[at] == h) return true;
            if (slots_[at] == 0) return false;
        }
    }
    void swap(HashSet& other) noexcept {
        slots_.swap(other.slots_);
        std::swap(mask_, other.mask_);
        std::swap(hasZero_, other.hasZero_);
    }

private:
    std::vector<uint64_t> slots_;
    size_t mask_ = 0;
    bool hasZero_ = false;
};

} // namespace engine::detail
