#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Mono 16-bit samples packed without loss, for clips long enough for their bytes to matter (the club's
/// music loops: a minute each, about three quarters of the bytes at the door, half at home). Samples are
/// packed in blocks of `kBlock`: each block is predicted from its own previous samples (the best of four
/// fixed predictors) and what the prediction misses is Rice-coded, so any block unpacks on its own and a
/// player can start anywhere. A block that would not shrink is kept as it is.
///
/// Samples are appended as they are made, a block packed as soon as it is full, so the unpacked whole is
/// never held. Once `Finish`ed, a PackedPcm never changes and may be read from any thread.
class PackedPcm {
public:
    static constexpr size_t kBlock = 4096;

    /// Adds samples at the end. Not after `Finish`.
    void Append(std::span<const int16_t> samples);
    /// Packs the last, shorter block.
    void Finish();

    /// Samples held.
    size_t size() const { return size_; }
    size_t blocks() const { return blocks_.size(); }
    /// Bytes the packed samples take.
    size_t bytes() const;
    /// The first sample of block `block`, kept apart so that a reader can look one sample into the next
    /// block without unpacking it.
    int16_t BlockStart(size_t block) const { return starts_[block]; }

    /// Unpacks block `block` into `out` (room for `kBlock`); returns its sample count.
    size_t Unpack(size_t block, int16_t* out) const;
    /// Every sample, unpacked (tests and tools).
    std::vector<int16_t> Unpacked() const;

private:
    void PackPending();

    std::vector<std::vector<uint8_t>> blocks_;
    std::vector<int16_t> starts_;
    std::vector<int16_t> pending_; ///< the block being filled
    size_t size_ = 0;
};

} // namespace engine
