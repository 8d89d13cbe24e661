#include "engine/audio/PackedPcm.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace engine {
namespace {

constexpr size_t kPartition = 256;  ///< residuals sharing one Rice parameter
constexpr int kMaxOrder = 3;        ///< predictors 0 (none) to 3 (a cubic through the last samples)
constexpr uint8_t kVerbatim = 0xff; ///< the block is kept as it is
constexpr int kParameterBits = 5;
constexpr unsigned kMaxParameter = 24;

/// The prediction of `s[i]` from the samples before it, by a fixed predictor of `order`.
int32_t Predict(const int16_t* s, size_t i, int order) {
    switch (order) {
    case 1:
        return s[i - 1];
    case 2:
        return 2 * s[i - 1] - s[i - 2];
    case 3:
        return 3 * s[i - 1] - 3 * s[i - 2] + s[i - 3];
    default:
        return 0;
    }
}

uint32_t ZigZag(int32_t v) {
    return v >= 0 ? static_cast<uint32_t>(v) * 2u : static_cast<uint32_t>(-(v + 1)) * 2u + 1u;
}

int32_t UnZigZag(uint32_t u) {
    return (u & 1u) ? -static_cast<int32_t>(u >> 1) - 1 : static_cast<int32_t>(u >> 1);
}

/// Bits, most significant first, gathered in a word and written out a byte at a time.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    /// The low `bits` (at most 32) of `value`.
    void Put(uint32_t value, unsigned bits) {
        if (bits == 0) return;
        word_ = word_ << bits | (value & (bits == 32 ? 0xffffffffu : (1u << bits) - 1u));
        used_ += bits;
        while (used_ >= 8) {
            used_ -= 8;
            out_.push_back(static_cast<uint8_t>(word_ >> used_));
        }
    }
    void Zeros(uint32_t count) {
        for (; count > 32; count -= 32) Put(0, 32);
        Put(0, count);
    }
    void Bit(unsigned bit) { Put(bit, 1); }
    void Flush() {
        if (used_ != 0) out_.push_back(static_cast<uint8_t>(word_ << (8 - used_)));
        word_ = 0;
        used_ = 0;
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t word_ = 0;
    unsigned used_ = 0; ///< bits in `word_` not yet written, fewer than 8 between calls
};

/// Reads what `BitWriter` wrote; past the end it reads ones, so a unary count always ends.
class BitReader {
public:
    BitReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    unsigned Bit() {
        if (pos_ >= size_ * 8) return 1;
        const unsigned bit = (data_[pos_ >> 3] >> (7 - (pos_ & 7))) & 1u;
        ++pos_;
        return bit;
    }
    uint32_t Get(unsigned bits) {
        uint32_t v = 0;
        for (unsigned b = 0; b < bits; ++b) v = v << 1 | Bit();
        return v;
    }
    /// Zeros before the next one, which is taken too.
    uint32_t Unary() {
        uint32_t n = 0;
        // Whole zero bytes at once: a long quotient is rare but must not cost a bit at a time.
        while ((pos_ & 7) == 0 && pos_ + 8 <= size_ * 8 && data_[pos_ >> 3] == 0) {
            n += 8;
            pos_ += 8;
        }
        while (Bit() == 0) ++n;
        return n;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

/// The Rice parameter that codes `residuals` in the fewest bits, and how many that is.
std::pair<unsigned, uint64_t> BestParameter(std::span<const uint32_t> residuals) {
    uint64_t sum = 0;
    for (uint32_t u : residuals) sum += u;
    const uint64_t mean = residuals.empty() ? 0 : sum / residuals.size();
    const unsigned guess = mean > 0 ? static_cast<unsigned>(std::bit_width(mean)) - 1 : 0;
    std::pair<unsigned, uint64_t> best{0, UINT64_MAX};
    // The best parameter lies next to the mean's magnitude; three tries find it.
    for (unsigned k = guess > 0 ? guess - 1 : 0; k <= std::min(guess + 1, kMaxParameter); ++k) {
        uint64_t bits = 0;
        for (uint32_t u : residuals) bits += (u >> k) + 1 + k;
        if (bits < best.second) best = {k, bits};
    }
    return best;
}

} // namespace

void PackedPcm::Append(std::span<const int16_t> samples) {
    while (!samples.empty()) {
        if (pending_.capacity() < kBlock) pending_.reserve(kBlock);
        const size_t take = std::min(samples.size(), kBlock - pending_.size());
        pending_.insert(pending_.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(take));
        samples = samples.subspan(take);
        if (pending_.size() == kBlock) PackPending();
    }
}

void PackedPcm::Finish() {
    if (!pending_.empty()) PackPending();
    std::vector<int16_t>().swap(pending_);
    blocks_.shrink_to_fit();
    starts_.shrink_to_fit();
}

size_t PackedPcm::bytes() const {
    size_t total = starts_.size() * sizeof(int16_t);
    for (const auto& b : blocks_) total += b.size();
    return total;
}

void PackedPcm::PackPending() {
    const int16_t* s = pending_.data();
    const size_t n = pending_.size();
    // The predictor that misses by least overall.
    int order = 0;
    uint64_t least = UINT64_MAX;
    for (int o = 0; o <= kMaxOrder; ++o) {
        uint64_t miss = 0;
        for (size_t i = static_cast<size_t>(o); i < n; ++i)
            miss += static_cast<uint64_t>(std::abs(s[i] - Predict(s, i, o)));
        if (miss < least) {
            least = miss;
            order = o;
        }
    }
    const size_t warm = std::min(n, static_cast<size_t>(order));
    std::vector<uint32_t> residuals(n - warm);
    for (size_t i = warm; i < n; ++i) residuals[i - warm] = ZigZag(s[i] - Predict(s, i, order));

    std::vector<uint8_t> packed;
    packed.reserve(n * sizeof(int16_t) + 16);
    packed.push_back(static_cast<uint8_t>(order));
    BitWriter out(packed);
    for (size_t i = 0; i < warm; ++i) out.Put(static_cast<uint16_t>(s[i]), 16);
    for (size_t p = 0; p < residuals.size(); p += kPartition) {
        const std::span<const uint32_t> part(residuals.data() + p,
                                             std::min(kPartition, residuals.size() - p));
        const unsigned k = BestParameter(part).first;
        out.Put(k, kParameterBits);
        for (uint32_t u : part) {
            out.Zeros(u >> k);
            out.Bit(1);
            out.Put(u & ((1u << k) - 1u), k);
        }
    }
    out.Flush();
    if (packed.size() >= n * sizeof(int16_t) + 1) {
        // Noise does not shrink: kept as it is.
        packed.assign(1, kVerbatim);
        for (size_t i = 0; i < n; ++i) {
            const auto u = static_cast<uint16_t>(s[i]);
            packed.push_back(static_cast<uint8_t>(u & 0xff));
            packed.push_back(static_cast<uint8_t>(u >> 8));
        }
    }
    packed.shrink_to_fit();
    blocks_.push_back(std::move(packed));
    starts_.push_back(s[0]);
    size_ += n;
    pending_.clear();
}

size_t PackedPcm::Unpack(size_t block, int16_t* out) const {
    if (block >= blocks_.size()) return 0;
    const std::vector<uint8_t>& packed = blocks_[block];
    const size_t n = block + 1 < blocks_.size() ? kBlock : size_ - block * kBlock;
    if (packed.empty()) return 0;
    if (packed[0] == kVerbatim) {
        for (size_t i = 0; i < n && 2 + 2 * i < packed.size(); ++i)
            out[i] = static_cast<int16_t>(static_cast<uint16_t>(packed[1 + 2 * i] | packed[2 + 2 * i] << 8));
        return n;
    }
    const int order = std::min<int>(packed[0], kMaxOrder);
    BitReader in(packed.data() + 1, packed.size() - 1);
    const size_t warm = std::min(n, static_cast<size_t>(order));
    for (size_t i = 0; i < warm; ++i) out[i] = static_cast<int16_t>(static_cast<uint16_t>(in.Get(16)));
    for (size_t p = warm; p < n; p += kPartition) {
        const unsigned k = std::min(in.Get(kParameterBits), kMaxParameter);
        const size_t end = std::min(n, p + kPartition);
        for (size_t i = p; i < end; ++i) {
            const uint32_t u = in.Unary() << k | in.Get(k);
            out[i] = static_cast<int16_t>(Predict(out, i, order) + UnZigZag(u));
        }
    }
    return n;
}

std::vector<int16_t> PackedPcm::Unpacked() const {
    std::vector<int16_t> all(size_);
    for (size_t b = 0; b < blocks_.size(); ++b) Unpack(b, all.data() + b * kBlock);
    return all;
}

} // namespace engine
