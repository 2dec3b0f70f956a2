// The shape file of a level: every key into its member, start points fitted to the visible area,
// bad items skipped, and nothing of the previous level left behind by a broken or missing file.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/geometry.h"
#include "tests/Classes/levels/level_fixture.h"

namespace {

using engine::Vec2;
using Points = std::vector<Vec2>;

Points corners(const RectPos& plate) {
    return Points(std::begin(plate.m_vCorners), std::end(plate.m_vCorners));
}

class ShapeFile : public game_testing::LevelFixtureTest {
  protected:
    // Loads level 1, whose shape file fills every shape member.
    void loadFullLevel() {
        config()->OnLoadLevelData(0, 1);
        ASSERT_EQ(config()->m_vDrawPoints.size(), 4u);
        ASSERT_EQ(config()->m_vGangban3D.size(), 2u);
    }

    // Every shape member is empty, the canvas size zero.
    void expectNoShape() {
        EXPECT_EQ(config()->m_ptDrawCenter, Vec2(0, 0));
        EXPECT_TRUE(config()->m_vDrawPoints.empty());
        EXPECT_TRUE(config()->m_vGangbanPoints.empty());
        EXPECT_TRUE(config()->m_vZuobiaoPoints.empty());
        EXPECT_TRUE(config()->m_vSpriteIDs.empty());
        EXPECT_TRUE(config()->m_vSpritePoints.empty());
        EXPECT_TRUE(config()->m_vGangban3D.empty());
        EXPECT_TRUE(config()->m_vAniStartPoints.empty());
    }
};

TEST_F(ShapeFile, EveryKeyGoesToItsMember) {
    // Start points are scaled about the design centre (320, 480) by the fit scale; nothing else is.
    config()->m_fFitScale = 0.5f;
    config()->OnLoadLevelData(0, 1);
    EXPECT_EQ(config()->m_ptDrawCenter, Vec2(640, 960));
    EXPECT_EQ(config()->m_vDrawPoints, (Points{{100, 700}, {540, 700}, {540, 200}, {100, 200}}));
    EXPECT_EQ(config()->m_vGangbanPoints, (Points{{100, 700}, {540, 700}}));
    EXPECT_EQ(config()->m_vZuobiaoPoints, (Points{{320, 480}, {370, 530}, {270, 430}}));
    EXPECT_EQ(config()->m_vSpriteIDs, (std::vector<int>{3, 5}));
    EXPECT_EQ(config()->m_vSpritePoints, (Points{{50, 100}, {600, 900}}));
    ASSERT_EQ(config()->m_vGangban3D.size(), 2u);
    EXPECT_EQ(corners(config()->m_vGangban3D[0]), (Points{{100, 640}, {100, 700}, {540, 700}, {540, 640}}));
    EXPECT_EQ(corners(config()->m_vGangban3D[1]), (Points{{110, 260}, {100, 200}, {540, 200}, {530, 260}}));
    EXPECT_FALSE(harness().log().contains("err--------------"));
}

TEST_F(ShapeFile, AFileThatDoesNotLoadLeavesNothingOfThePreviousLevel) {
    struct Case {
        int level;
        const char* logged;
    };
    // Level 4's file is cut short, level 7's is a JSON array, level 8's is missing.
    const Case cases[] = {{4, "GetParseError"},
                          {7, "Level_106.json: not a JSON object"},
                          {8, "levels/Level_999.json is missing: level 8 has no shape"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        loadFullLevel();
        harness().log().clear();
        config()->OnLoadLevelData(0, c.level);
        EXPECT_TRUE(harness().log().contains(c.logged));
        expectNoShape();
    }
    // The row is still loaded.
    config()->OnLoadLevelData(0, 4);
    EXPECT_EQ(config()->m_iLevelTimeLimit, 60);
    EXPECT_EQ(config()->m_iStarScore1, 50);
}

TEST_F(ShapeFile, BadItemsAreSkippedWithALogLine) {
    loadFullLevel();
    harness().log().clear();
    config()->OnLoadLevelData(0, 5);
    // A point is an array of two or more integers, x first and y last; a canvas size that is no
    // point leaves it zero.
    EXPECT_EQ(config()->m_ptDrawCenter, Vec2(0, 0));
    EXPECT_EQ(config()->m_vDrawPoints, (Points{{1, 2}, {7, 9}, {10, 11}}));
    EXPECT_EQ(config()->m_vZuobiaoPoints, (Points{{320, 480}}));
    EXPECT_EQ(config()->m_vSpriteIDs, (std::vector<int>{1, 4}));
    // 3D plates stop at the first group with a bad corner.
    ASSERT_EQ(config()->m_vGangban3D.size(), 1u);
    EXPECT_EQ(corners(config()->m_vGangban3D[0]), (Points{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));

    int badItems = 0;
    for (const std::string& line : harness().log().lines()) badItems += line == "err--------------";
    // The canvas size, six outline items, one start point, two decoration ids and one plate group.
    EXPECT_EQ(badItems, 1 + 6 + 1 + 2 + 1);
}

TEST_F(ShapeFile, ACoordinateFarOutsideAnyCanvasMakesABadItem) {
    // Past 16384 either way a plate's area, kept in whole units, would not fit an int.
    config()->OnLoadLevelData(0, 9);
    EXPECT_EQ(config()->m_ptDrawCenter, Vec2(0, 0));
    EXPECT_EQ(config()->m_vDrawPoints, (Points{{-16384, 16384}, {16384, -16384}}));
    ASSERT_EQ(config()->m_vGangban3D.size(), 1u);
    EXPECT_EQ(corners(config()->m_vGangban3D[0]), (Points{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

TEST_F(ShapeFile, AbsentOrMistypedKeysLeaveTheirMembersEmpty) {
    loadFullLevel();
    config()->OnLoadLevelData(0, 6);
    EXPECT_EQ(config()->m_ptDrawCenter, Vec2(0, 0)) << "no canvas size in the file";
    EXPECT_TRUE(config()->m_vDrawPoints.empty()) << "an object";
    EXPECT_TRUE(config()->m_vGangbanPoints.empty()) << "a number";
    EXPECT_TRUE(config()->m_vZuobiaoPoints.empty()) << "absent";
    EXPECT_TRUE(config()->m_vSpriteIDs.empty()) << "absent";
    EXPECT_EQ(config()->m_vSpritePoints, (Points{{1, 2}}));
    // Six corners make one plate; the last two are an incomplete group.
    ASSERT_EQ(config()->m_vGangban3D.size(), 1u);
    EXPECT_FALSE(harness().log().contains("err--------------"));
}

}  // namespace
