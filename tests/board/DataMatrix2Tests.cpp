/*
 * Checks that a DataMatrix2 keeps its cells in one flat run, row after row, and derives positions
 * from it through the current width. Resizing and bounds checks therefore follow the storage index
 * and not the coordinates.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "board/DataMatrix2.h"

namespace Tidewell::Game {
namespace {

using Render::Vector2Int;

std::vector<int> Cells(const DataMatrix2<int>& matrix) { return {matrix.begin(), matrix.end()}; }

TEST(DataMatrix2, NewMatrixIsEmpty) {
    const DataMatrix2<int> matrix;
    EXPECT_EQ(matrix.Size(), (Vector2Int{0, 0}));
    EXPECT_EQ(matrix.Count(), 0);
    EXPECT_TRUE(Cells(matrix).empty());
}

TEST(DataMatrix2, CellsAreStoredRowByRowFromTheBottom) {
    DataMatrix2<int> matrix({3, 2}, 0);
    for (int y = 0; y < 2; ++y) {
        // The value encodes the position, so 12 can only come from x = 2, y = 1.
        for (int x = 0; x < 3; ++x) matrix.Item(x, y) = 10 * y + x;
    }
    EXPECT_EQ(Cells(matrix), (std::vector<int>{0, 1, 2, 10, 11, 12}));
    EXPECT_EQ(matrix.Item(Vector2Int{2, 1}), 12);
    EXPECT_TRUE(matrix.Contains(11));
    EXPECT_FALSE(matrix.Contains(3));
}

TEST(DataMatrix2, ResizeKeepsStorageIndexNotPosition) {
    DataMatrix2<int> matrix({3, 2}, 0);
    for (int i = 0; i < 6; ++i) matrix.Item(matrix.IndexToPosition(i)) = i;
    matrix.Resize({2, 3}, -1);
    EXPECT_EQ(Cells(matrix), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Index 3 is (0, 1) at width 3, but at width 2 it is 1 * 2 + 1, so (1, 1).
    EXPECT_EQ(matrix.Item(1, 1), 3);  // was at (0, 1)

    matrix.Resize({2, 2}, -1);
    EXPECT_EQ(Cells(matrix), (std::vector<int>{0, 1, 2, 3}));
    // The smaller size dropped 4 and 5, so growing again fills their places with -1.
    matrix.Resize({3, 2}, -1);
    EXPECT_EQ(Cells(matrix), (std::vector<int>{0, 1, 2, 3, -1, -1}));

    matrix.Clear();
    EXPECT_EQ(matrix.Size(), (Vector2Int{0, 0}));
    EXPECT_EQ(matrix.Count(), 0);
}

TEST(DataMatrix2, IndexAndPositionRoundTripInsideTheSize) {
    const DataMatrix2<int> matrix({4, 3}, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Vector2Int position{x, y};
            EXPECT_EQ(matrix.IndexToPosition(matrix.PositionToIndex(position)), position);
        }
    }
}

TEST(DataMatrix2, OnlyTheStorageIndexIsChecked) {
    DataMatrix2<int> matrix({3, 2}, 7);
    EXPECT_EQ(matrix.Item(3, 0), 7);  // same storage index as (0, 1)
    // Index 2 * 3 + 0 = 6 is past the last cell, 5.
    EXPECT_THROW(matrix.Item(0, 2), std::out_of_range);
    EXPECT_THROW(matrix.Item(-1, 0), std::out_of_range);
    EXPECT_THROW(DataMatrix2<int>().Item(0, 0), std::out_of_range);
}

TEST(DataMatrix2, BadSizesAreErrorsNotCrashes) {
    // With a width of zero an index has no position.
    EXPECT_THROW(DataMatrix2<int>().IndexToPosition(0), std::logic_error);
    EXPECT_THROW(DataMatrix2<int>({-1, 2}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace Tidewell::Game
