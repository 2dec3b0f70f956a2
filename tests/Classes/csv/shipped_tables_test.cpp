// The shipped level tables, read the way the game reads them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "resources/GCCsvHelper.h"
#include "tests/support/harness.h"

namespace {

// Cells outside the table or without leading digits give 0, since getData returns "" there and
// atoi finds no number; a check that allows 0 therefore does not notice a missing cell.
int number(const GCCsvHelper& csv, int row, int col) {
    return std::atoi(csv.getData(row, col));
}

class ShippedTablesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(PLATECUT_RESOURCES);
    }
};

TEST_F(ShippedTablesTest, LevelTableHoldsTwoHeadRowsAnd250PlayableLevels) {
    GCCsvHelper levels;
    ASSERT_TRUE(levels.openAndResolveFile("levels/Ani_Num.csv"));
    ASSERT_EQ(levels.getRowLength(), 252);
    // Columns 13 and up count species 1 to 17.
    ASSERT_EQ(levels.getColLength(), 13 + 17);
    for (int level = 1; level <= 250; ++level) {
        // Two head rows come first, so level 1 is in row 2 and level 250 in row 251.
        const int row = level + 1;
        SCOPED_TRACE(level);
        const std::string shape = engine::formatString("levels/Level_%d.json", number(levels, row, 1));
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(shape)) << shape;
        EXPECT_LE(number(levels, row, 3), 4);
        const int goal = number(levels, row, 4);
        EXPECT_TRUE(goal >= 10 && goal <= 45) << goal;
        // Columns 8, 9 and 10 must rise strictly, from above 0 to at most 30000, so equal
        // neighbours fail.
        EXPECT_LT(0, number(levels, row, 8));
        EXPECT_LT(number(levels, row, 8), number(levels, row, 9));
        EXPECT_LT(number(levels, row, 9), number(levels, row, 10));
        EXPECT_LE(number(levels, row, 10), 30000);
        int creatures = 0;
        for (int col = 13; col < levels.getColLength(); ++col) creatures += number(levels, row, col);
        EXPECT_GT(creatures, 0);
        // Species n is counted in column 12 + n, which puts species 12 in column 24.
        EXPECT_EQ(number(levels, row, 13 + 11), 0) << "species 12 builds nothing";
    }
}

TEST_F(ShippedTablesTest, SpeciesTableDescribes17Species) {
    GCCsvHelper species;
    ASSERT_TRUE(species.openAndResolveFile("levels/animal_parameter.csv"));
    ASSERT_EQ(species.getRowLength(), 18);
    ASSERT_GE(species.getColLength(), 15);
    for (int row = 1; row <= 17; ++row) {
        EXPECT_EQ(number(species, row, 0), row);
        const int kind = number(species, row, 13);
        EXPECT_TRUE(kind >= 0 && kind <= 11) << row;
        // An empty cell reads as 0, which the range for column 13 accepts but this check on column
        // 14 does not.
        EXPECT_GT(number(species, row, 14), 0) << row;
    }
    // A splitting creature turns into armature 13 and brings two creatures of row 13's species.
    const int clone = number(species, 13, 1);
    // Asserted before the value serves as a row: a row outside the table would read as 0 below and
    // pass the check against 5.
    ASSERT_TRUE(clone >= 1 && clone <= 17);
    EXPECT_NE(number(species, clone, 13), 5) << "clones must not split again";
}

TEST_F(ShippedTablesTest, ArcadeChaptersDrawFromRangesLargeEnough) {
    GCCsvHelper chapters;
    ASSERT_TRUE(chapters.openAndResolveFile("levels/endless_mod.csv"));
    ASSERT_GT(chapters.getRowLength(), 1);
    for (int row = 1; row < chapters.getRowLength(); ++row) {
        const int count = number(chapters, row, 1);
        const int first = number(chapters, row, 2);
        const int last = number(chapters, row, 3);
        // Both ends belong to the range, so it holds last - first + 1 levels: 11 to 20 gives 10,
        // enough for a count of 10 but not for 11.
        EXPECT_TRUE(count > 0 && count <= last - first + 1 && first >= 1 && last <= 250) << row;
    }
}

}  // namespace
