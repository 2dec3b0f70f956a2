// The row order of interlaced images.
#include <gtest/gtest.h>

#include <vector>

#include "net/GifToPngInterlace.h"

namespace {

TEST(Interlace, TenRowsArriveInFourPasses) {
    // Arrival order of the display rows of a ten-row image: 0 8 | 4 | 2 6 | 1 3 5 7 9.
    const std::vector<int> arrival = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
    for (int index = 0; index < 10; ++index) {
        // Both directions are checked against one table: the third row to arrive (index 2) is
        // display row 4, and row 4 maps back to index 2.
        EXPECT_EQ(inv_interlace_line(10, index), arrival[index]) << index;
        EXPECT_EQ(interlace_line(10, arrival[index]), index) << index;
    }
}

TEST(Interlace, BothDirectionsAreInversesForEveryHeight) {
    // Small heights matter because passes can be empty: below five rows there is no row 4, so the
    // second pass brings nothing.
    for (int height = 1; height <= 40; ++height) {
        std::vector<bool> seen(height);
        for (int row = 0; row < height; ++row) {
            const int index = interlace_line(height, row);
            // The range is asserted first because `index` is then used to subscript `seen`.
            ASSERT_GE(index, 0);
            ASSERT_LT(index, height);
            EXPECT_FALSE(seen[index]) << "height " << height << " row " << row;
            seen[index] = true;
            EXPECT_EQ(inv_interlace_line(height, index), row);
        }
    }
}

// Rows run from 0 to height - 1, so 5 is already outside a five-row image, and a height of 0 has
// no valid index at all.
TEST(Interlace, RowsOutsideTheImageHaveNoPlace) {
    EXPECT_EQ(interlace_line(5, -1), -1);
    EXPECT_EQ(interlace_line(5, 5), -1);
    EXPECT_EQ(inv_interlace_line(5, 5), -1);
    EXPECT_EQ(inv_interlace_line(0, 0), -1);
}

}  // namespace
