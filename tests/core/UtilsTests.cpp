/*
 * Checks the grid, curve, sorting and shuffling helpers against values worked out by hand and,
 * where the order is random, against properties that hold for any order. Sorting and shuffling
 * change the list in place, so the shuffle tests keep a copy to compare with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/Levels/Utils.h"

namespace {

using Render::Vector2;
using Render::Vector2Int;
using Tidewell::Utils;

TEST(UtilsTest, ManhattanDistances) {
    // |1 - 4| + |5 - 1| = 3 + 4 = 7. The float case below gives 2.5 + 3 = 5.5.
    EXPECT_EQ(Utils::Manhattan(Vector2Int{1, 5}, Vector2Int{4, 1}), 7);
    EXPECT_EQ(Utils::Manhattan(Vector2Int{-2, 3}, Vector2Int{-2, 3}), 0);
    EXPECT_FLOAT_EQ(Utils::Manhattan(Vector2{1.5f, -1}, Vector2{-1, 2}), 5.5f);
}

TEST(UtilsTest, BoundsExcludeTheUpperEdges) {
    struct Case {
        Vector2Int v;
        bool inside;
    };
    const Vector2Int from{0, 0};
    // The lower corner belongs to the box and the upper does not: x runs from 0 to 2 and y from 0
    // to 4. So (2, 4) is the last cell inside, and (3, 0) is already out.
    const Vector2Int to{3, 5};
    for (const Case& c : {Case{{3, 0}, false}, Case{{2, 4}, true}, Case{{0, 0}, true}, Case{{-1, 2}, false},
                          Case{{1, 5}, false}, Case{{1, -1}, false}}) {
        SCOPED_TRACE(std::to_string(c.v.x) + "," + std::to_string(c.v.y));
        EXPECT_EQ(Utils::VectorWithinBounds(c.v, from, to), c.inside);
        EXPECT_EQ(Utils::CoordsWithinBounds(c.v.x, c.v.y, from, to), c.inside);
    }
    // A box of a single cell away from the origin, which shows that the lower corner is honoured
    // too.
    EXPECT_TRUE(Utils::CoordsWithinBounds(2, 3, {2, 3}, {3, 4}));
}

TEST(UtilsTest, BezierRunsFromFirstToLastPointAndClampsTime) {
    const Vector2 a{0, 0};
    const Vector2 b{0, 10};
    const Vector2 c{10, 10};
    const Vector2 d{10, 0};
    struct Case {
        float t;
        Vector2 point;
    };
    // Times outside 0 to 1 give the end points. At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x
    // = 3.75 + 1.25 = 5 and y = 3.75 + 3.75 = 7.5.
    for (const Case& e : {Case{0, a}, Case{1, d}, Case{1.5f, d}, Case{-2, a}, Case{0.5f, {5, 7.5f}}}) {
        SCOPED_TRACE(e.t);
        const Vector2 point = Utils::Bezier(e.t, a, b, c, d);
        EXPECT_FLOAT_EQ(point.x, e.point.x);
        EXPECT_FLOAT_EQ(point.y, e.point.y);
    }
}

TEST(UtilsTest, InsertionSortIsStable) {
    std::vector<std::pair<int, char>> list{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}, {3, 'f'}};
    // The comparison returns a signed difference, with zero for equal keys. The letters show that
    // equal keys keep their order: the three entries with key 3 stay a, c, f.
    Utils::InsertionSort(list, [](const auto& x, const auto& y) { return x.first - y.first; });
    const std::vector<std::pair<int, char>> expected{{1, 'b'}, {1, 'e'}, {2, 'd'}, {3, 'a'}, {3, 'c'}, {3, 'f'}};
    EXPECT_EQ(list, expected);

    std::vector<int> empty;
    Utils::InsertionSort(empty, [](int x, int y) { return x - y; });
    EXPECT_TRUE(empty.empty());
}

TEST(UtilsTest, SeededShuffleRepeatsForOneSeed) {
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i) original[static_cast<std::size_t>(i)] = i;
    for (const int seed : {1, 42, -7, 123456}) {
        SCOPED_TRACE(seed);
        auto first = original;
        auto second = original;
        Utils::SeededShuffle(first, seed);
        Utils::SeededShuffle(second, seed);
        EXPECT_EQ(first, second);
        // With these fixed seeds the result is the same on every run, so the check cannot fail by
        // chance.
        EXPECT_NE(first, original);
        EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));
    }
    // A list of one element must come through both shuffles unchanged.
    std::vector<int> one{5};
    Utils::SeededShuffle(one, 3);
    Engine::Random source(3);
    Utils::Shuffle(one, source);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(UtilsTest, InternalShuffleSwapsEachDrawWithTheShrinkingEnd) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    Engine::SubtractiveRandom generator(5);
    auto copy = list;
    Utils::InternalShuffle(copy, generator);
    // Same draws by hand: k in [0, n), then n - 1, swap.
    Engine::SubtractiveRandom again(5);
    // Four elements take three draws, from ranges of 4, 3 and 2. The element left at the front
    // needs none.
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = again.Next(n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
    EXPECT_EQ(copy, list);

    std::vector<int> shuffled(50);
    for (int i = 0; i < 50; ++i) shuffled[static_cast<std::size_t>(i)] = i;
    auto sorted = shuffled;
    Engine::Random source(5);
    Utils::Shuffle(shuffled, source);
    // Here only the content is checked: no element may be lost or doubled, whatever the order.
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), sorted.begin()));
}

}  // namespace
