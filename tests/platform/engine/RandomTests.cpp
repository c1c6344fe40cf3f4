/*
 * Checks two number generators and the identifier generator. Fixed sequences pin SubtractiveRandom
 * to exact values per seed, so a change in its arithmetic shows up as a mismatch. Random is held
 * to repeatability and bounds by running two equally seeded instances side by side. Each draw may
 * advance a generator's state, so the order of calls within a test matters.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Guid.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <set>
#include <vector>

namespace Engine {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// Expected values come from an independent implementation of the published seeded subtractive algorithm.
TEST(SubtractiveRandom, KnownSequencesPerSeed) {
    // IntMin has no positive counterpart in an int; its row must equal that of IntMax.
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072, 929393559}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742, 563913476}},
        {-7, {822959691, 1871007331, 1419354884, 112231158, 786909589, 1452062818}},
        {IntMax, {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955}},
        {IntMin, {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955}},
    };
    for (const auto& [seed, expected] : cases) {
        SubtractiveRandom random(seed);
        std::vector<int> drawn;
        for (std::size_t i = 0; i < expected.size(); ++i) drawn.push_back(random.Next());
        EXPECT_EQ(drawn, expected) << "seed " << seed;
    }
}

TEST(SubtractiveRandom, KnownBoundedDraws) {
    // Seeds a new generator per call, so each expected list begins at the first draw of its seed.
    auto draw = [](int seed, auto next) {
        SubtractiveRandom random(seed);
        std::vector<int> values;
        for (int i = 0; i < 10; ++i) values.push_back(next(random));
        return values;
    };
    // The first raw draw for seed 1, 534011718, is about 0.2487 of IntMax: Next(100) scales it to
    // 24, and Next(-5, 5) to -5 + 2 = -3.
    EXPECT_EQ(draw(1, [](auto& r) { return r.Next(100); }), (std::vector<int>{24, 11, 46, 77, 65, 43, 35, 94, 10, 64}));
    EXPECT_EQ(draw(1, [](auto& r) { return r.Next(-5, 5); }), (std::vector<int>{-3, -4, -1, 2, 1, -1, -2, 4, -4, 1}));
    // The width of this range, 4294967295, does not fit in an int, so it exercises the wide case
    // of Next.
    SubtractiveRandom large(123);
    const std::vector<int> expectedLarge = {2114319874, -1596751843, -1586516135, 36509088, -418123452};
    for (int value : expectedLarge) EXPECT_EQ(large.Next(IntMin, IntMax), value);
    SubtractiveRandom doubles(1);
    EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.24866858415709278);
    EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.11074397718102856);
}

TEST(SubtractiveRandom, DeterministicAndInRange) {
    struct Case {
        int seed, min, max;
    };
    // The upper bound is exclusive, so {0, 1} and {5, 6} leave one possible value each.
    const Case cases[] = {{1, 0, 1}, {5, 0, 7}, {-3, -10, 10}, {99, 5, 6}, {7, IntMin, IntMax}, {11, 0, IntMax}};
    for (const auto& c : cases) {
        SubtractiveRandom a(c.seed), b(c.seed);
        for (int i = 0; i < 1000; ++i) {
            int value = a.Next(c.min, c.max);
            ASSERT_EQ(value, b.Next(c.min, c.max));
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            double d = a.NextDouble();
            ASSERT_EQ(d, b.NextDouble());
            ASSERT_GE(d, 0.0);
            ASSERT_LT(d, 1.0);
        }
    }
    SubtractiveRandom random(3);
    // An empty range yields its lower bound, while a negative or reversed one throws.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    EXPECT_THROW(random.Next(2, 1), std::out_of_range);
}

TEST(SubtractiveRandom, SeedZeroComesFromTheClock) {
    SubtractiveRandom clocked(0);
    // The fixed sequence that the algorithm itself gives for 0 would mean the seed was taken literally.
    const std::vector<int> literalZero = {1559595546, 1755192844, 1649316166};
    // Braced initialisers are evaluated left to right, so the vector keeps the draw order.
    std::vector<int> drawn = {clocked.Next(), clocked.Next(), clocked.Next()};
    EXPECT_NE(drawn, literalZero);
}

TEST(Random, SameSeedSameSequenceAndBoundsHold) {
    Random a(2024), b(2024);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int index = a.Index(3);
        ASSERT_EQ(index, b.Index(3));
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        seen.insert(index);
        // The int overload excludes its upper bound, so 101 is passed to get 0 to 100; the float
        // overload below may return its upper bound.
        int chance = a.Range(0, 101);
        ASSERT_EQ(chance, b.Range(0, 101));
        ASSERT_GE(chance, 0);
        ASSERT_LE(chance, 100);
        float delay = a.Range(2.0f, 12.0f);
        ASSERT_EQ(delay, b.Range(2.0f, 12.0f));
        ASSERT_GE(delay, 2.0f);
        ASSERT_LE(delay, 12.0f);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(a.Index(0), 0);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(-0.4f, -0.4f), -0.4f);

    // By now a has had three more calls than b, so agreement below rests on the new seed alone.
    a.SetSeed(7);
    b.SetSeed(7);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(Guid, TextIsLowerCaseVersionFour) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        auto text = Guid::New().ToString();
        ASSERT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace Engine
