/*
 * Checks that Archive::Gunzip gives back what Archive::Gzip packed, reports an error for damaged
 * streams and obeys a limit on output size. The inputs are made in memory, from scattered bytes
 * that compress poorly to one repeated letter that compresses well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/Gzip.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The fixed starting state gives the same bytes on each run. The top eight bits are taken because
// the low bits of such a generator repeat after short periods.
std::vector<std::uint8_t> Mixed(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        state = state * 1103515245U + 12345U;
        byte = static_cast<std::uint8_t>(state >> 24U);
    }
    return bytes;
}

TEST(GzipTest, RoundTrips) {
    const std::vector<std::vector<std::uint8_t>> inputs{
        {}, Bytes("[{\"Move\":1}]"), Mixed(100000), std::vector<std::uint8_t>(300000, 'z')};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.size());
        const auto packed = Archive::Gzip(input);
        // A gzip header takes 10 bytes and the trailer 8, so even empty input packs to at least
        // 18.
        ASSERT_GE(packed.size(), 18U);
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        const auto unpacked = Archive::Gunzip(packed);
        ASSERT_TRUE(unpacked.Ok()) << unpacked.Error();
        EXPECT_EQ(unpacked.Value(), input);
    }
}

TEST(GzipTest, DamagedStreamsFail) {
    const auto packed = Archive::Gzip(Mixed(20000));
    auto flipped = packed;
    flipped[flipped.size() / 2] ^= 0xffU;
    auto badCrc = packed;
    // The last eight bytes are the checksum and then the length, four bytes each, so this changes
    // the checksum and leaves the compressed data intact.
    badCrc[badCrc.size() - 6] ^= 0x01U;
    auto trailing = packed;
    trailing.push_back(0);
    const std::vector<std::vector<std::uint8_t>> damaged{
        {},
        Bytes("not gzip at all"),
        std::vector<std::uint8_t>(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2)),
        std::vector<std::uint8_t>(packed.begin(), packed.end() - 1),
        flipped,
        badCrc,
        trailing,
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        const auto result = Archive::Gunzip(damaged[i]);
        EXPECT_FALSE(result.Ok());
        EXPECT_FALSE(result.Error().empty());
    }
}

// The limit is inclusive: 100000 bytes pass a limit of 100000 and fail one of 99999.
TEST(GzipTest, OutputCapStopsDecompression) {
    const auto packed = Archive::Gzip(std::vector<std::uint8_t>(100000, 'z'));
    EXPECT_FALSE(Archive::Gunzip(packed, 99999).Ok());
    EXPECT_TRUE(Archive::Gunzip(packed, 100000).Ok());
}

}  // namespace
