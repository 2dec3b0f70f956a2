// The level table: star thresholds and timed levels read at start, one level's row at its start.
// The fixture table has CR-LF ends and blank lines, so every row landing on its level shows that
// they read like LF ends and no blank line counts as a row.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/storage/file_utils.h"
#include "tests/Classes/levels/level_fixture.h"

namespace {

using engine::Vec2;
using Points = std::vector<Vec2>;

class LevelTable : public game_testing::LevelFixtureTest {};

TEST_F(LevelTable, StartReadsTheStarThresholdsAndTimedLevelsOfAllLevels) {
    ASSERT_EQ(config()->m_vStar1Scores.size(), 250u);
    ASSERT_EQ(config()->m_vStar3Scores.size(), 250u);
    EXPECT_EQ(config()->m_vStar1Scores[1], 500);
    EXPECT_EQ(config()->m_vStar2Scores[1], 900);
    EXPECT_EQ(config()->m_vStar3Scores[3], 70);
    EXPECT_EQ(config()->m_vStar3Scores[249], 0) << "levels the table lacks read 0";
    EXPECT_EQ(config()->m_vTimedLevels, (std::vector<int>{2, 4}));

    // Reading again replaces the lists.
    config()->OnLoadAllLevelDatas();
    EXPECT_EQ(config()->m_vStar2Scores.size(), 250u);
    EXPECT_EQ(config()->m_vTimedLevels, (std::vector<int>{2, 4}));
}

TEST_F(LevelTable, StarsOfAScore) {
    struct Case {
        int level, score, stars;
    };
    // Level 1 earns its stars at 100, 200 and 300.
    const Case cases[] = {
        {1, 0, 0},    {1, -5, 0},  {1, 1, 0},    {1, 99, 0},    {1, 100, 1}, {1, 199, 1},
        {1, 200, 2},  {1, 299, 2}, {1, 300, 3},  {1, 30000, 3}, {0, 300, 0}, {251, 300, 0},
        {-1, 300, 0}, {7, 0, 0},   {2, 1500, 3}, {2, 1499, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config()->GetLevelStarByScore(c.level, c.score), c.stars) << c.level << " " << c.score;
    }
}

TEST_F(LevelTable, ARowFillsTheCurrentLevel) {
    config()->OnLoadLevelData(0, 1);
    EXPECT_EQ(config()->m_iLevelJsonId, 101);
    EXPECT_EQ(config()->m_iLevelCol2, 3);
    EXPECT_EQ(config()->m_iLevelTheme, 2);
    EXPECT_FLOAT_EQ(config()->m_fLevelGoal, 0.45f);
    EXPECT_EQ(config()->m_iLevelTimeLimit, 0);
    EXPECT_EQ(config()->m_iStarScore1, 100);
    EXPECT_EQ(config()->m_iStarScore2, 200);
    EXPECT_EQ(config()->m_iStarScore3, 300);
    EXPECT_EQ(config()->m_iNewAniDelay, 5);
    EXPECT_EQ(config()->m_iNewAniInterval, 7);
    EXPECT_EQ(config()->m_vAniCounts, (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(config()->m_vAniPosIds.empty());
    EXPECT_TRUE(config()->m_vAniPosSkip.empty());
    EXPECT_EQ(config()->m_vAniStartPoints, config()->m_vZuobiaoPoints);
    EXPECT_EQ(config()->m_vAniStartPoints.size(), 3u);
}

TEST_F(LevelTable, StartPointsLeftOutOnlyWhenNoneAreNamed) {
    const Points all = {{300, 500}, {310, 510}, {320, 520}, {330, 530}, {340, 540}, {350, 550}};

    // Level 2: "0" names none, "2_4" leaves indexes 2 and 4 out.
    config()->OnLoadLevelData(0, 2);
    EXPECT_TRUE(config()->m_vAniPosIds.empty());
    EXPECT_EQ(config()->m_vAniPosSkip, (std::vector<int>{2, 4}));
    EXPECT_EQ(config()->m_vAniStartPoints, (Points{all[0], all[1], all[3], all[5]}));

    // Level 3: "1_3" names points, so "2" is kept as a list but not applied.
    config()->OnLoadLevelData(0, 3);
    EXPECT_EQ(config()->m_vAniPosIds, (std::vector<int>{1, 3}));
    EXPECT_EQ(config()->m_vAniPosSkip, (std::vector<int>{2}));
    EXPECT_EQ(config()->m_vAniStartPoints, all);
}

TEST_F(LevelTable, EmptyAndMissingCellsReadZero) {
    // Level 3's row stops after species 1; level 4's goal is empty and its list has empty pieces.
    config()->OnLoadLevelData(0, 3);
    EXPECT_EQ(config()->m_vAniCounts, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(config()->m_iLevelTheme, 4);

    config()->OnLoadLevelData(0, 4);
    EXPECT_FLOAT_EQ(config()->m_fLevelGoal, 0.0f);
    EXPECT_EQ(config()->m_vAniPosSkip, (std::vector<int>{1, 3}));
    EXPECT_EQ(config()->m_vAniCounts, (std::vector<int>{2, 2, 2}));

    // A row past the table reads as all zeros, with one count per species column.
    config()->GetCsvForAniNum(40);
    EXPECT_EQ(config()->m_iLevelJsonId, 0);
    EXPECT_EQ(config()->m_iStarScore3, 0);
    EXPECT_EQ(config()->m_vAniCounts, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(config()->m_vAniPosSkip.empty());
}

TEST_F(LevelTable, ACreatureCountPastTwentyIsCappedWithALogLine) {
    harness().resources().write("levels/Ani_Num.csv", "level,jsonId\nrow label,shape file\n"
                                                      "1,101,1,0,45,0,0,0,100,200,300,0,0,3,20,21,2147483647\n");
    engine::FileUtils::getInstance()->setSearchPaths({harness().resources().path(), PLATECUT_FIXTURES});
    config()->OnLoadLevelData(0, 1);
    EXPECT_EQ(config()->m_vAniCounts, (std::vector<int>{3, 20, 20, 20}));
    EXPECT_TRUE(harness().log().contains("asks for 21 creatures of species 3; 20 are made"));
    EXPECT_TRUE(harness().log().contains("asks for 2147483647 creatures of species 4"));
}

TEST_F(LevelTable, ArcadeModeHasNoTimeLimit) {
    config()->OnLoadLevelData(0, 2);
    EXPECT_EQ(config()->m_iLevelTimeLimit, 90);
    config()->m_iGameMode = ENM_MODE_ARCADE;
    config()->OnLoadLevelData(0, 2);
    EXPECT_EQ(config()->m_iLevelTimeLimit, 0);
    config()->OnLoadLevelData(0, 4);
    EXPECT_EQ(config()->m_iLevelTimeLimit, 0);
}

// The table is read once and kept; it is read again when another file is found for it, or the file
// found is rewritten.
TEST_F(LevelTable, ALevelTableThatChangesIsReadAgain) {
    const std::string head = "level,jsonId\nrow label,shape file\n";
    const auto jsonIdOfLevel1 = [this] {
        config()->OnLoadLevelData(0, 1);
        return config()->m_iLevelJsonId;
    };
    ASSERT_EQ(jsonIdOfLevel1(), 101);

    // A table in front of the fixture's.
    harness().resources().write("levels/Ani_Num.csv", head + "1,102,3,2\n");
    engine::FileUtils::getInstance()->setSearchPaths({harness().resources().path(), PLATECUT_FIXTURES});
    EXPECT_EQ(jsonIdOfLevel1(), 102);
    EXPECT_EQ(jsonIdOfLevel1(), 102) << "kept";

    // The same file rewritten.
    const std::string front = harness().resources().write("levels/Ani_Num.csv", head + "1,1030,3,2,45\n");
    EXPECT_EQ(jsonIdOfLevel1(), 1030);

    // Gone again: the fixture's table is found.
    ASSERT_EQ(std::remove(front.c_str()), 0);
    EXPECT_EQ(jsonIdOfLevel1(), 101);
    config()->OnLoadAllLevelDatas();
    EXPECT_EQ(config()->m_vStar1Scores[0], 100);
}

}  // namespace
