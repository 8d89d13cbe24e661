/*
 * Packs 16-bit samples, unpacks them and demands the very same values back. Samples go in through
 * Append in pieces of any size, Finish closes the stream, and only then are sizes, block starts
 * and contents read. Hard signals check exactness and the limit on growth, a smooth one checks
 * that packing saves space.
 */
#include "engine/audio/PackedPcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using engine::PackedPcm;

namespace {

// The chunk must be above zero or the loop would never advance. The last piece is cut to what is
// left, and with no samples only Finish runs.
PackedPcm Pack(const std::vector<int16_t>& samples, size_t chunk) {
    PackedPcm packed;
    for (size_t i = 0; i < samples.size(); i += chunk)
        packed.Append(std::span<const int16_t>(samples.data() + i, std::min(chunk, samples.size() - i)));
    packed.Finish();
    return packed;
}

// The two sines can add up to 1.3 times the amplitude, so it must stay below about 25200 to fit 16
// bits; 20000 peaks at no more than 26000.
std::vector<int16_t> Tone(size_t n, double amplitude) {
    std::vector<int16_t> s(n);
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<int16_t>(std::lrint(amplitude * std::sin(static_cast<double>(i) * 0.031) +
                                               0.3 * amplitude * std::sin(static_cast<double>(i) * 0.173)));
    return s;
}

} // namespace

TEST(PackedPcm, GivesBackEverySampleExactlyWhateverTheSignalAndHowItArrived) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> any(-32768, 32767);
    std::vector<int16_t> noise(3 * PackedPcm::kBlock + 5);
    for (int16_t& v : noise) v = static_cast<int16_t>(any(rng));
    std::vector<int16_t> extremes(PackedPcm::kBlock + 1);
    // Neighbours differ by 65535, a step that does not fit in 16 bits itself. The one extra sample
    // opens a second block.
    for (size_t i = 0; i < extremes.size(); ++i) extremes[i] = i % 2 ? 32767 : -32768;
    std::vector<int16_t> steps(2 * PackedPcm::kBlock);
    for (size_t i = 0; i < steps.size(); ++i) steps[i] = static_cast<int16_t>(i % 700 < 350 ? 30000 : -30000);
    struct Case {
        std::string name;
        std::vector<int16_t> samples;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"one sample", {-5}},
        {"silence", std::vector<int16_t>(PackedPcm::kBlock, 0)},
        {"a tone not ending on a block", Tone(5 * PackedPcm::kBlock + 1234, 20000)},
        {"white noise", noise},
        {"full scale, every other sample", extremes},
        {"square steps", steps},
    };
    for (const Case& c : cases) {
        for (size_t chunk : {size_t{1}, size_t{1000}, PackedPcm::kBlock, size_t{1} << 20}) {
            SCOPED_TRACE(c.name + ", appended " + std::to_string(chunk) + " at a time");
            const PackedPcm packed = Pack(c.samples, chunk);
            EXPECT_EQ(packed.size(), c.samples.size());
            EXPECT_EQ(packed.Unpacked(), c.samples);
            // Two bytes a sample plus at most three for each block; with no samples there are no
            // blocks and the limit is zero.
            EXPECT_LE(packed.bytes(), c.samples.size() * 2 + 3 * packed.blocks())
                << "what does not shrink is kept as it is, not grown";
            for (size_t b = 0; b < packed.blocks(); ++b)
                EXPECT_EQ(packed.BlockStart(b), c.samples[b * PackedPcm::kBlock]);
        }
    }
}

TEST(PackedPcm, ASmoothSignalTakesFarFewerBytesAndEachBlockUnpacksOnItsOwn) {
    const std::vector<int16_t> tone = Tone(10 * PackedPcm::kBlock, 12000);
    const PackedPcm packed = Pack(tone, 8192);
    EXPECT_LT(packed.bytes(), tone.size() * 2 / 2);
    std::vector<int16_t> block(PackedPcm::kBlock);
    // Block 7 is unpacked without touching the ones before it.
    ASSERT_EQ(packed.Unpack(7, block.data()), PackedPcm::kBlock);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), tone.begin() + 7 * PackedPcm::kBlock));
    EXPECT_EQ(packed.Unpack(10, block.data()), 0u) << "past the end there is nothing";
}
