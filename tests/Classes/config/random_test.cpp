// CConfig::GetRandom: every value of the range, equally often, and nothing outside it, negative
// ranges included.
#include <gtest/gtest.h>

#include <map>

#include "resources/CConfig.h"
#include "tests/Classes/game_fixture.h"

namespace {

struct RangeCase {
    int low, high;
};

class RandomRange : public game_testing::GameTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RandomRange, DrawsEveryValueOfTheRangeAboutEquallyOften) {
    const RangeCase range = GetParam();
    const int size = range.high - range.low + 1;
    const int draws = 400 * size;
    std::map<int, int> counts;
    CConfig* config = CConfig::GetInstance();
    for (int i = 0; i < draws; ++i) ++counts[config->GetRandom(range.low, range.high)];

    EXPECT_EQ(counts.begin()->first, range.low);
    EXPECT_EQ(counts.rbegin()->first, range.high);
    EXPECT_EQ(static_cast<int>(counts.size()), size);
    for (const auto& [value, count] : counts) {
        // 400 expected per value; a fair draw stays well inside these bounds.
        EXPECT_GT(count, 300) << value;
        EXPECT_LT(count, 500) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRange,
                         ::testing::Values(RangeCase{0, 4}, RangeCase{1, 10}, RangeCase{-2, 2},
                                           RangeCase{-300, -290}, RangeCase{-1, 0}));

TEST_F(RandomRange, AOneValueRangeGivesThatValue) {
    EXPECT_EQ(CConfig::GetInstance()->GetRandom(7, 7), 7);
    EXPECT_EQ(CConfig::GetInstance()->GetRandom(-7, -7), -7);
}

}  // namespace
