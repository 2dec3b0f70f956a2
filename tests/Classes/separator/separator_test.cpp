#include "game/b2Separator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace {

using engine::Vec2;
using Polygon = std::vector<Vec2>;

double signedArea(const Polygon& p) {
    double sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return sum / 2;
}

// The extent of the bounding box, for tolerances that follow the polygon's scale.
double extent(const Polygon& p) {
    auto [minX, maxX] = std::minmax_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.y < b.y; });
    return std::max(maxX->x - minX->x, maxY->y - minY->y);
}

// No vertex turns clockwise (collinear vertices are allowed).
bool isConvex(const Polygon& p, double tolerance) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        const Vec2& c = p[(i + 2) % p.size()];
        if ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x) <
            -tolerance)
            return false;
    }
    return true;
}

bool contains(const Polygon& p, double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > y) != (p[j].y > y) &&
            x < (double(p[j].x) - p[i].x) * (y - p[i].y) / (double(p[j].y) - p[i].y) + p[i].x)
            inside = !inside;
    }
    return inside;
}

// Checks that `pieces` tile `input`: each piece convex, counter-clockwise and smaller than the input,
// the areas adding up, and every sample point of a grid over the input in exactly as many pieces as
// it is in the input (one or none).
void expectTiling(const Polygon& input, const std::vector<Polygon>& pieces) {
    const double size = extent(input);
    double total = 0;
    for (const Polygon& piece : pieces) {
        ASSERT_GE(piece.size(), 3u);
        EXPECT_LT(piece.size(), input.size()) << "a cut piece has fewer vertices than the polygon";
        EXPECT_TRUE(isConvex(piece, 1e-5 * size * size));
        EXPECT_GT(signedArea(piece), 0) << "pieces are counter-clockwise";
        total += signedArea(piece);
    }
    EXPECT_NEAR(total, signedArea(input), 1e-5 * size * size);

    const double x0 =
        std::min_element(input.begin(), input.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
    const double y0 =
        std::min_element(input.begin(), input.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
    const int steps = 41;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            const double x = x0 + size * (i + 0.5137) / steps;
            const double y = y0 + size * (j + 0.4713) / steps;
            const int expected = contains(input, x, y) ? 1 : 0;
            const int covering = int(std::count_if(
                pieces.begin(), pieces.end(), [&](const Polygon& piece) { return contains(piece, x, y); }));
            ASSERT_EQ(covering, expected) << "sample (" << x << ", " << y << ")";
        }
    }
}

Polygon star(int spikes, float outer, float inner) {
    Polygon points;
    for (int k = 0; k < 2 * spikes; ++k) {
        const double angle = M_PI / 2 + M_PI * k / spikes;
        const float r = k % 2 == 0 ? outer : inner;
        points.emplace_back(float(r * std::cos(angle)), float(r * std::sin(angle)));
    }
    return points;
}

// `p` turned by `degrees` about the origin, scaled and moved: float coordinates of the size of a plate.
Polygon placed(const Polygon& p, double degrees, float scale, const Vec2& offset) {
    Polygon out;
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    for (const Vec2& v : p)
        out.emplace_back(float(offset.x + scale * (c * v.x - s * v.y)),
                         float(offset.y + scale * (s * v.x + c * v.y)));
    return out;
}

const Polygon kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Polygon kLShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
const Polygon kUShape{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
const Polygon kComb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                    {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
const Polygon kCross{{1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2},
                     {2, 3}, {1, 3}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};
// The cut from (0, 6) ends on the edge (-5, 0)-(5, 0); the end point (5, 0) lies on the line from
// (7.5, -5) to the cut's start (0, 10) yet is a true corner of the piece on that side.
const Polygon kNotch{{10, 10}, {0, 10}, {0, 6}, {-3, 6}, {-5, 0}, {5, 0}, {7.5f, -5}, {10, -5}};
// A slot open at the bottom, listed so that the ray from the reflex vertex (0, 0) meets the slot's far
// wall (x = 1.4, squared distance 1.96) before its near wall (x = 1, squared distance 1): the cut must
// stop at the near wall, or the pieces cover the slot.
const Polygon kSlot{{1.4f, 2}, {1.4f, -2}, {3, -2}, {3, 3},  {-1, 3},
                    {-1, 0},   {0, 0},     {0, -2}, {1, -2}, {1, 2}};

// --- the point, line and segment tests

TEST(SeparatorGeometry, LineAndSegmentTestsAllowATenth) {
    // A vertical line: 0.05 to the side is on it, 0.15 is not.
    EXPECT_TRUE(b2Separator::isOnLine(0.05f, 5, 0, 0, 0, 10));
    EXPECT_FALSE(b2Separator::isOnLine(0.15f, 5, 0, 0, 0, 10));
    // A sloped line, far beyond the two points.
    EXPECT_TRUE(b2Separator::isOnLine(20, 40.05f, 0, 0, 1, 2));
    EXPECT_FALSE(b2Separator::isOnLine(20, 40.2f, 0, 0, 1, 2));
    // A segment: on the line and within a tenth of its span, in either direction.
    EXPECT_TRUE(b2Separator::isOnSegment(1, 1, 0, 0, 2, 2));
    EXPECT_TRUE(b2Separator::isOnSegment(1, 1, 2, 2, 0, 0));
    EXPECT_TRUE(b2Separator::isOnSegment(2.05f, 2.05f, 0, 0, 2, 2));
    EXPECT_FALSE(b2Separator::isOnSegment(2.2f, 2.2f, 0, 0, 2, 2));
    EXPECT_FALSE(b2Separator::isOnSegment(1, 1.2f, 0, 0, 2, 2));
    EXPECT_TRUE(b2Separator::pointsMatch(1, 1, 1.09f, 0.91f));
    EXPECT_FALSE(b2Separator::pointsMatch(1, 1, 1.11f, 1));
}

TEST(SeparatorGeometry, DetIsTwiceTheSignedArea) {
    EXPECT_FLOAT_EQ(b2Separator::det(0, 0, 2, 0, 0, 3), 6);
    EXPECT_FLOAT_EQ(b2Separator::det(0, 0, 0, 3, 2, 0), -6);
    EXPECT_FLOAT_EQ(b2Separator::det(0, 0, 1, 1, 2, 2), 0);
}

TEST(SeparatorGeometry, SegmentsMeetOnlyWhereBothReach) {
    const std::optional<Vec2> cross = b2Separator::hitSegment(0, 0, 2, 2, 0, 2, 2, 0);
    ASSERT_TRUE(cross);
    EXPECT_NEAR(cross->x, 1, 1e-6);
    EXPECT_NEAR(cross->y, 1, 1e-6);
    EXPECT_FALSE(b2Separator::hitSegment(0, 0, 1, 1, 0, 4, 4, 0)) << "the lines cross beyond the first";
    EXPECT_FALSE(b2Separator::hitSegment(0, 0, 2, 0, 0, 1, 2, 1)) << "parallel";
    EXPECT_FALSE(b2Separator::hitSegment(0, 0, 2, 0, 1, 0, 3, 0)) << "parallel, even overlapping";
    EXPECT_TRUE(b2Separator::hitSegment(0, 0, 2, 0, 2.05f, -1, 2.05f, 1)) << "within a tenth of the end";
}

TEST(SeparatorGeometry, RayMeetsOnlyBeyondItsSecondPoint) {
    const std::optional<Vec2> hit = b2Separator::hitRay(0, 0, 1, 0, 5, -1, 5, 1);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->x, 5, 1e-6);
    EXPECT_NEAR(hit->y, 0, 1e-6);
    EXPECT_TRUE(b2Separator::hitRay(0, 0, 1, 0, 1, -1, 1, 1)) << "at the second point itself";
    EXPECT_FALSE(b2Separator::hitRay(0, 0, 1, 0, 0.5f, -1, 0.5f, 1)) << "between the two points";
    EXPECT_FALSE(b2Separator::hitRay(0, 0, 1, 0, -3, -1, -3, 1)) << "behind the first point";
    EXPECT_FALSE(b2Separator::hitRay(0, 0, 1, 0, 5, 1, 5, 3)) << "the segment ends short of the ray";
    EXPECT_FALSE(b2Separator::hitRay(0, 0, 1, 0, 3, 1, 6, 1)) << "parallel";
}

TEST(SeparatorGeometry, SteepEdgeIsMetDespiteFloatRounding) {
    // The edge rises 40000 for every unit across: a crossing rounded to float before the test would be
    // off the edge's line by far more than a tenth.
    for (float y : {-0.9f, 0.3f, 0.7f}) {
        EXPECT_TRUE(b2Separator::hitRay(0, y, 1, y, 2000, -3000, 2000.15f, 3000)) << y;
        EXPECT_TRUE(b2Separator::hitSegment(0, y, 2500, y, 2000, -3000, 2000.15f, 3000)) << y;
    }
}

// --- validation

struct ValidateCase {
    const char* name;
    Polygon points;
    int expected;
};

void PrintTo(const ValidateCase& c, std::ostream* os) {
    *os << c.name;
}

class SeparatorValidate : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(SeparatorValidate, Classifies) {
    EXPECT_EQ(b2Separator::Validate(GetParam().points), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, SeparatorValidate,
    ::testing::Values(
        ValidateCase{"CounterClockwiseSquare", kSquare, 0},
        ValidateCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2},
        ValidateCase{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 3}, ValidateCase{"LShape", kLShape, 0},
        ValidateCase{"Star", star(5, 10, 5), 0},
        ValidateCase{"Pentagram",
                     {{0, 10}, {-5.878f, -8.090f}, {9.511f, 3.090f}, {-9.511f, 3.090f}, {5.878f, -8.090f}},
                     1},
        ValidateCase{"VertexOnAnotherEdge", {{0, 0}, {4, 0}, {4, 2}, {2, 0}, {0, 2}}, 1},
        ValidateCase{"EdgesWithinATenth", {{0, 0}, {4, 0}, {4, 2}, {2, 0.05f}, {0, 2}}, 1},
        ValidateCase{"ThreeCollinear", {{0, 0}, {1, 1}, {2, 2}}, 2},
        ValidateCase{"FourCollinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 2},
        ValidateCase{"RepeatedPoint", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 3},
        ValidateCase{"CollinearVertexOnAnEdge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 0},
        ValidateCase{"TwoPoints", {{0, 0}, {1, 0}}, 2}, ValidateCase{"OnePoint", {{3, 4}}, 2},
        ValidateCase{"NoPoints", {}, 2}),
    [](const ::testing::TestParamInfo<ValidateCase>& info) { return std::string(info.param.name); });

// --- splitting

TEST(SeparatorSplit, ConvexPolygonComesBackAsIs) {
    for (const Polygon& convex : {kSquare, Polygon{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}}) {
        std::vector<Polygon> pieces;
        EXPECT_TRUE(b2Separator::calcShapes(convex, pieces));
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0], convex);
    }
}

TEST(SeparatorSplit, LShapeSplitsAlongTheRayFromItsReflexVertex) {
    std::vector<Polygon> pieces;
    EXPECT_TRUE(b2Separator::calcShapes(kLShape, pieces));
    const std::vector<Polygon> expected{{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}};
    EXPECT_EQ(pieces, expected);
}

TEST(SeparatorSplit, HitOnAVertexIsNotRepeated) {
    // The ray from (1, 1) ends on the vertex (0, 1): both pieces hold it once.
    const Polygon withVertex{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}};
    std::vector<Polygon> pieces;
    EXPECT_TRUE(b2Separator::calcShapes(withVertex, pieces));
    const std::vector<Polygon> expected{{{0, 1}, {0, 0}, {2, 0}, {2, 1}}, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}};
    EXPECT_EQ(pieces, expected);
}

struct ConcaveCase {
    const char* name;
    Polygon points;
    size_t pieces;
};

void PrintTo(const ConcaveCase& c, std::ostream* os) {
    *os << c.name;
}

class SeparatorConcave : public ::testing::TestWithParam<ConcaveCase> {};

TEST_P(SeparatorConcave, PiecesAreConvexAndTileThePolygon) {
    const Polygon& input = GetParam().points;
    ASSERT_EQ(b2Separator::Validate(input), 0);
    std::vector<Polygon> pieces;
    EXPECT_TRUE(b2Separator::calcShapes(input, pieces));
    EXPECT_EQ(pieces.size(), GetParam().pieces);
    expectTiling(input, pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SeparatorConcave,
    ::testing::Values(ConcaveCase{"LShape", kLShape, 2}, ConcaveCase{"UShape", kUShape, 3},
                      ConcaveCase{"Comb", kComb, 4}, ConcaveCase{"Cross", kCross, 3},
                      ConcaveCase{"Star", star(5, 10, 5), 6}, ConcaveCase{"NearestWallOfASlot", kSlot, 4},
                      ConcaveCase{"EndOfTheHitEdgeInLineWithTheCutStart", kNotch, 3},
                      ConcaveCase{"UShapeOnThePlate", placed(kUShape, 30, 97.3f, {320, 480}), 3},
                      ConcaveCase{"StarOnThePlate", placed(star(7, 2, 1), -12, 113.7f, {301.5f, 455.25f}),
                                  8}),
    [](const ::testing::TestParamInfo<ConcaveCase>& info) { return std::string(info.param.name); });

TEST(SeparatorSplit, PieceThatTheToleranceReducesToALineIsDropped) {
    // The reflex vertex (1, 0) turns by a thousandth; its cut ends within a tenth of (2, -0.001), so the
    // sliver below the cut keeps only two points and no area worth a body.
    const Polygon dented{{0, 0}, {1, 0}, {2, -0.001f}, {2, 1}, {0, 1}};
    ASSERT_EQ(b2Separator::Validate(dented), 0);
    std::vector<Polygon> pieces;
    EXPECT_TRUE(b2Separator::calcShapes(dented, pieces));
    const std::vector<Polygon> expected{{{2, 1}, {0, 1}, {0, 0}, {2, 0}}};
    EXPECT_EQ(pieces, expected);
}

TEST(SeparatorSplit, InvalidInputIsNotSplit) {
    const std::vector<Polygon> invalid{{{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                       {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
                                       {{0, 0}, {1, 1}, {2, 2}},
                                       {{0, 0}, {1, 0}},
                                       {}};
    for (const Polygon& points : invalid) {
        testing_support::LogCapture log;
        std::vector<Polygon> pieces{kSquare};
        EXPECT_FALSE(b2Separator::calcShapes(points, pieces));
        EXPECT_TRUE(pieces.empty());
        EXPECT_TRUE(log.contains("not split")) << points.size() << " points";
    }
}

}  // namespace
