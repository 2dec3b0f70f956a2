/*
 * Runs GCCsvHelper over small tables and checks the rows, columns and numbers it gives back. The
 * fixture first adds the CSV fixture directory to the search path, so the tests can open tables by
 * bare file name; the integer test writes its own table through the harness instead. Tests then
 * read cell by cell or through readAll, which turns a table into nested vectors that one
 * comparison covers. Failed opens and positions outside the table are checked too, since both must
 * still give readable, empty results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/file_utils.h"
#include "resources/GCCsvHelper.h"
#include "tests/support/harness.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every field as getData gives it, row by row, up to the table's column count.
Rows readAll(const GCCsvHelper& csv) {
    Rows rows;
    for (int row = 0; row < csv.getRowLength(); ++row) {
        std::vector<std::string> fields;
        // A row shorter than the widest one is filled up with the "" that getData gives past its
        // end, so all rows come out equally long.
        for (int col = 0; col < csv.getColLength(); ++col) fields.emplace_back(csv.getData(row, col));
        rows.push_back(std::move(fields));
    }
    return rows;
}

class CsvHelperTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(PLATECUT_FIXTURES "/csv");
    }
};

TEST_F(CsvHelperTest, CrLfEndsAndBlankLinesReadLikeLfEnds) {
    GCCsvHelper lf;
    GCCsvHelper crlf;
    ASSERT_TRUE(lf.openAndResolveFile("lf.csv"));
    ASSERT_TRUE(crlf.openAndResolveFile("crlf.csv"));
    const Rows expected = {{"id", "name", "count"}, {"1", "apple", "3"}, {"2", "pear", "0"}, {"3", "0", "7"}};
    EXPECT_EQ(readAll(lf), expected);
    EXPECT_EQ(readAll(crlf), expected);
    EXPECT_EQ(crlf.getColLength(), 3);
}

TEST_F(CsvHelperTest, EmptyAndShortFieldsAndPositionsOutsideTheTable) {
    GCCsvHelper csv;
    ASSERT_TRUE(csv.openAndResolveFile("short.csv"));
    ASSERT_EQ(csv.getRowLength(), 2);
    ASSERT_EQ(csv.getColLength(), 3);
    struct Case {
        int row, col;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "1"}, {0, 1, "0"}, {0, 2, "3"},  // the empty middle field reads "0"
        {0, 3, ""},  {1, 0, "x"}, {1, 1, ""},   // past the widest row, past a short row's end
        {2, 0, ""},  {-1, 0, ""}, {0, -1, ""},  // rows and columns outside the table
    };
    for (const Case& c : cases) EXPECT_STREQ(csv.getData(c.row, c.col), c.text) << c.row << "," << c.col;
}

TEST_F(CsvHelperTest, QuotedFieldsRunToTheNextQuote) {
    // The capture has to exist before the table is opened and read, or the messages about unpaired
    // quotes would be missed.
    testing_support::LogCapture log;
    GCCsvHelper csv;
    ASSERT_TRUE(csv.openAndResolveFile("quoted.csv"));
    // The separator after a closing quote opens one more (empty) field; an unpaired quote is logged
    // and its field runs to the end of the line, or is empty when the quote ends the line.
    const Rows expected = {{"a", "b", "0"}, {"b", "0", "c"}, {"k", "open", ""}, {"0", "", ""}};
    EXPECT_EQ(readAll(csv), expected);
    // In k,"open the quote is the third character, hence start index 2; in a line that is just a
    // quote it is at 0.
    EXPECT_TRUE(
        log.contains("resoleve the line error: no pair quote, line:k,\"open, field:open, start index:2"));
    EXPECT_TRUE(log.contains("resoleve the line error: no pair quote, line:\", field:, start index:0"));
}

TEST_F(CsvHelperTest, TextEndsAtTheFirstZeroByte) {
    GCCsvHelper csv;
    ASSERT_TRUE(csv.openAndResolveFile("nul.csv"));
    EXPECT_EQ(readAll(csv), (Rows{{"a", "b"}}));
}

TEST_F(CsvHelperTest, IntegerCellsReadLikeAtoiAndOutOfRangeNumbersAreRefusedNotWrapped) {
    struct Case {
        const char* cell;
        int value;
        bool refused;
    };
    // 4294967396 is 2^32 + 100 and would come out as 100 if it wrapped to 32 bits. Refused cells
    // read 0 like "abc", so the log message is what tells the two apart. The smallest int is
    // written as a subtraction because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"120", 120, false},
        {" -7", -7, false},
        {"35x", 35, false},
        {"abc", 0, false},
        {"2147483647", 2147483647, false},
        {"-2147483648", -2147483647 - 1, false},
        {"4294967396", 0, true},
        {"2147483648", 0, true},
        {"-2147483649", 0, true},
        {"99999999999999999999999", 0, true},
    };
    for (const Case& c : cases) {
        harness().resources().write("ints.csv", std::string("head\n") + c.cell + "\n");
        // Cleared for each cell, so that a message from an earlier case cannot count for this one.
        harness().log().clear();
        GCCsvHelper csv;
        ASSERT_TRUE(csv.openAndResolveFile("ints.csv"));
        EXPECT_EQ(csv.getInt(1, 0), c.value) << c.cell;
        EXPECT_EQ(harness().log().contains(std::string("the number \"") + c.cell +
                                           "\" at row 1, column 0 is out of range"),
                  c.refused)
            << c.cell;
    }
}

TEST_F(CsvHelperTest, MissingFileIsAnEmptyTable) {
    GCCsvHelper csv;
    EXPECT_FALSE(csv.openAndResolveFile("no_such_table.csv"));
    EXPECT_EQ(csv.getRowLength(), 0);
    EXPECT_EQ(csv.getColLength(), 0);
    EXPECT_STREQ(csv.getData(0, 0), "");
    EXPECT_STREQ(csv.getData(5, 13), "");
}

TEST_F(CsvHelperTest, ReadingAgainReplacesTheTable) {
    GCCsvHelper csv;
    ASSERT_TRUE(csv.openAndResolveFile("lf.csv"));
    ASSERT_TRUE(csv.openAndResolveFile("short.csv"));
    EXPECT_EQ(csv.getRowLength(), 2);
    // A failed open also drops the table read before it: the two rows of short.csv become 0.
    EXPECT_FALSE(csv.openAndResolveFile("no_such_table.csv"));
    EXPECT_EQ(csv.getRowLength(), 0);
    EXPECT_EQ(csv.getColLength(), 0);
}

}  // namespace
