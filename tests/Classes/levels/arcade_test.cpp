// The arcade draw: each chapter's range in a random order without repeats, chapters in file order,
// chapters that cannot be drawn skipped with the assertion line, and the run reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/random.h"
#include "tests/Classes/levels/level_fixture.h"

namespace {

using Levels = std::vector<int>;

// The fixture chapters: 3 of 10..12, then 4 of 20..22 (too many), 2 of 30..31, 1 of 249..251
// (past the last level) and 0 of 40..45.
class ArcadeDraw : public game_testing::LevelFixtureTest {
  protected:
    // The drawn sequence split into the chapters that draw levels.
    static std::pair<Levels, Levels> chapters(const Levels& drawn) {
        EXPECT_EQ(drawn.size(), 5u);
        if (drawn.size() != 5u) return {};
        return {Levels(drawn.begin(), drawn.begin() + 3), Levels(drawn.begin() + 3, drawn.end())};
    }
    static Levels sorted(Levels levels) {
        std::sort(levels.begin(), levels.end());
        return levels;
    }
};

TEST_F(ArcadeDraw, ChaptersThatFitAreDrawnWholeAndInFileOrder) {
    harness().log().clear();
    config()->OnLoadArcadeLevelDatas();
    const auto [first, third] = chapters(config()->m_vArcadeLevels);
    EXPECT_EQ(sorted(first), (Levels{10, 11, 12}));
    EXPECT_EQ(sorted(third), (Levels{30, 31}));
    int asserted = 0;
    for (const std::string& line : harness().log().lines()) {
        asserted += line.find("数据配置有问题！！") != std::string::npos;
    }
    EXPECT_EQ(asserted, 2) << "4 of 20..22 and a range past level 250";
}

TEST_F(ArcadeDraw, EveryOrderComesUpAndDrawsInTheSameSecondDiffer) {
    // The clock stands still: a draw that seeded from the time would repeat itself.
    std::map<Levels, int> orders;
    for (int draw = 0; draw < 120; ++draw) {
        config()->OnLoadArcadeLevelDatas();
        ++orders[chapters(config()->m_vArcadeLevels).first];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_GT(count, 5) << order[0] << order[1] << order[2];
}

TEST_F(ArcadeDraw, ASeededRunDrawsTheSameSequence) {
    engine::srand48(77);
    config()->OnLoadArcadeLevelDatas();
    const Levels once = config()->m_vArcadeLevels;
    const long after = engine::lrand48();
    engine::srand48(77);
    config()->OnLoadArcadeLevelDatas();
    EXPECT_EQ(config()->m_vArcadeLevels, once);
    EXPECT_EQ(engine::lrand48(), after) << "the draw leaves the random stream where its picks end";
}

TEST_F(ArcadeDraw, ADrawResetsTheRun) {
    config()->m_iArcadeIndex = 3;
    config()->m_iArcadeScore = 4200;
    config()->m_iJinbiNum = 77;
    config()->OnLoadArcadeLevelDatas();
    EXPECT_EQ(config()->m_iArcadeIndex, 0);
    EXPECT_EQ(config()->m_iArcadeScore, 0);
    EXPECT_EQ(config()->m_iArcadeStartGold, 77);
}

TEST_F(ArcadeDraw, CurrentLevelIdAndPastTheEnd) {
    const Levels drawn = config()->m_vArcadeLevels;
    ASSERT_EQ(drawn.size(), 5u);
    for (int index = 0; index < 5; ++index) {
        config()->m_iArcadeIndex = index;
        EXPECT_EQ(config()->GetCurArcadeLevelID(), drawn[static_cast<std::size_t>(index)]);
    }
    for (int index : {5, 6, -1}) {
        config()->m_iArcadeIndex = index;
        EXPECT_EQ(config()->GetCurArcadeLevelID(), -1) << index;
    }
}

TEST_F(ArcadeDraw, NoTableDrawsNothing) {
    engine::FileUtils::getInstance()->setSearchPaths({harness().resources().path()});
    config()->m_iArcadeIndex = 0;
    config()->OnLoadArcadeLevelDatas();
    EXPECT_TRUE(config()->m_vArcadeLevels.empty());
    EXPECT_EQ(config()->GetCurArcadeLevelID(), -1);
}

}  // namespace
