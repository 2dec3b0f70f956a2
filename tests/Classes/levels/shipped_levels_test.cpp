// Every level of the shipped content, loaded the way a level start loads it: a plate that is a
// simple polygon of at least 3 points on its canvas, creature start points inside it, and an arcade
// draw that uses every chapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/storage/file_utils.h"
#include "resources/CConfig.h"
#include "resources/GCCsvHelper.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::Vec2;
using Points = std::vector<Vec2>;

// Twice the signed area of the triangle a, b, c (positive when counter-clockwise).
double turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

bool onSegment(const Vec2& a, const Vec2& b, const Vec2& p) {
    return turn(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Whether segments ab and cd share any point, touching included.
bool segmentsMeet(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    const double d1 = turn(c, d, a), d2 = turn(c, d, b), d3 = turn(a, b, c), d4 = turn(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return onSegment(c, d, a) || onSegment(c, d, b) || onSegment(a, b, c) || onSegment(a, b, d);
}

// Why `outline` is not a simple polygon, or "" when it is: no repeated corner, no edge of length
// zero, neighbouring edges meet only at their shared corner (no fold back), others not at all.
std::string simplePolygonFault(const Points& outline) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (outline[i] == outline[j]) return "corner " + std::to_string(i) + " repeats";
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % n];
        const Vec2& next = outline[(i + 2) % n];
        // The next edge folds back over this one when it turns straight back.
        if (turn(a, b, next) == 0 && (next - b).dot(a - b) > 0)
            return "edge " + std::to_string(i) + " folds back";
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing corner
            if (segmentsMeet(a, b, outline[j], outline[(j + 1) % n])) {
                return "edges " + std::to_string(i) + " and " + std::to_string(j) + " meet";
            }
        }
    }
    return "";
}

// Strictly inside: not on an edge, and an odd number of edge crossings of a ray to the right.
bool inside(const Points& outline, const Vec2& p) {
    bool odd = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[j];
        if (onSegment(a, b, p)) return false;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) odd = !odd;
    }
    return odd;
}

class ShippedLevels : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(PLATECUT_RESOURCES);
    }
};

TEST(ShapeChecks, TellSimplePolygonsFromOthers) {
    EXPECT_EQ(simplePolygonFault({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), "");
    EXPECT_EQ(simplePolygonFault({{0, 0}, {5, 5}, {0, 10}, {10, 10}, {10, 0}}), "") << "concave";
    EXPECT_NE(simplePolygonFault({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), "") << "a bow tie";
    EXPECT_NE(simplePolygonFault({{0, 0}, {0, 10}, {0, 5}, {10, 0}}), "") << "folds back";
    EXPECT_NE(simplePolygonFault({{0, 0}, {0, 10}, {10, 10}, {0, 10}, {10, 0}}), "") << "a repeated corner";
    EXPECT_NE(simplePolygonFault({{0, 0}, {0, 10}, {5, 0}, {10, 10}, {10, 0}}), "") << "touches itself";
    EXPECT_TRUE(inside({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, Vec2(5, 5)));
    EXPECT_FALSE(inside({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, Vec2(10, 5)));
    EXPECT_FALSE(inside({{0, 0}, {5, 5}, {0, 10}, {10, 10}, {10, 0}}, Vec2(1, 5)));
}

TEST_F(ShippedLevels, EveryLevelHasASimplePlateOnItsCanvasWithItsCreaturesInside) {
    CConfig* config = CConfig::GetInstance();
    ASSERT_EQ(config->m_fFitScale, 1.0f) << "a 640 x 960 screen shows the whole design area";
    for (int level = 1; level <= 250; ++level) {
        SCOPED_TRACE(level);
        harness().log().clear();
        config->OnLoadLevelData(0, level);
        EXPECT_FALSE(harness().log().contains("GetParseError"));
        EXPECT_FALSE(harness().log().contains("err--------------"));

        const Vec2 canvas = config->m_ptDrawCenter;
        EXPECT_GT(canvas.x, 0);
        EXPECT_GT(canvas.y, 0);
        const Points& plate = config->m_vDrawPoints;
        ASSERT_GE(plate.size(), 3u);
        for (const Vec2& p : plate) {
            EXPECT_TRUE(p.x >= 0 && p.x <= canvas.x && p.y >= 0 && p.y <= canvas.y) << p.x << "," << p.y;
        }
        EXPECT_EQ(simplePolygonFault(plate), "");
        EXPECT_FALSE(config->m_vAniStartPoints.empty());
        for (const Vec2& p : config->m_vZuobiaoPoints) EXPECT_TRUE(inside(plate, p)) << p.x << "," << p.y;
        EXPECT_EQ(config->m_vGangbanPoints.size() % 2, 0u) << "steel segments come in point pairs";
        for (const RectPos& steel : config->m_vGangban3D) {
            for (const Vec2& corner : steel.m_vCorners) {
                EXPECT_TRUE(inside(plate, corner) ||
                            std::find(plate.begin(), plate.end(), corner) != plate.end())
                    << corner.x << "," << corner.y;
            }
        }
    }
}

TEST_F(ShippedLevels, TheArcadeDrawUsesEveryChapter) {
    harness().log().clear();
    CConfig* config = CConfig::GetInstance();
    EXPECT_FALSE(harness().log().contains("数据配置有问题"));
    GCCsvHelper chapters;
    ASSERT_TRUE(chapters.openAndResolveFile("levels/endless_mod.csv"));
    const std::vector<int>& drawn = config->m_vArcadeLevels;
    std::size_t next = 0;
    for (int row = 1; row < chapters.getRowLength(); ++row) {
        const int count = std::atoi(chapters.getData(row, 1));
        const int first = std::atoi(chapters.getData(row, 2));
        const int last = std::atoi(chapters.getData(row, 3));
        ASSERT_LE(next + static_cast<std::size_t>(count), drawn.size()) << "chapter " << row;
        const std::set<int> levels(drawn.begin() + static_cast<long>(next),
                                   drawn.begin() + static_cast<long>(next) + count);
        EXPECT_EQ(levels.size(), static_cast<std::size_t>(count)) << "no level twice, chapter " << row;
        EXPECT_GE(*levels.begin(), first);
        EXPECT_LE(*levels.rbegin(), last);
        next += static_cast<std::size_t>(count);
    }
    EXPECT_EQ(next, drawn.size());
    EXPECT_EQ(drawn.size(), 30u);
}

}  // namespace
