// The line and polygon geometry under the stroke and the cut, against values worked out by hand:
// the three point-to-segment distances, the even-odd inside test with its half-open edges, the
// segment tests, the chord that leaves the plate, the two halves of a chord, the outline rebuilt
// from the kept half, the steel-nail test and the ordering of crossings.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "game/LineGeometry.h"
#include "tests/Classes/stroke/stroke_fixture.h"

namespace {

using engine::Vec2;
using game_testing::ringArea;

// One row for both GetPointToLineDistTwo and GetPointToLineDist: segment a-b, point p and the
// distance expected. The two functions differ close to the ends, where the second one returns 0,
// so each has its own table.
struct DistanceCase {
    const char* what;
    Vec2 a, b, p;
    float expected;
};

// GoogleTest prints a parameter through this operator; without it a failing case would show as raw
// bytes. It has to be in the namespace of the type to be found.
std::ostream& operator<<(std::ostream& out, const DistanceCase& c) {
    return out << c.what;
}

class HeronDistance : public ::testing::TestWithParam<DistanceCase> {};

// The distance is to the segment and not to the endless line through it, so beyond an end the
// nearest point is that end.
TEST_P(HeronDistance, IsTheDistanceToTheSegment) {
    const DistanceCase& c = GetParam();
    EXPECT_NEAR(HelloWorld::GetPointToLineDistTwo(c.a, c.b, c.p), c.expected, 1e-3) << c.what;
}

// For "beyond a" the line is 4 away but the end (0, 0) is sqrt(9 + 16) = 5 away, so 5 is right. In
// "slanted" the point is square to the segment exactly at a, because -3 * 8 + 4 * 6 = 0. The long
// segment has a point on it hundreds of units from both ends, where rounding in the lengths weighs
// more, and must still give 0 within 0.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeronDistance,
    ::testing::Values(DistanceCase{"over the middle", Vec2(0, 0), Vec2(10, 0), Vec2(5, 3), 3},
                      DistanceCase{"below the middle", Vec2(0, 0), Vec2(10, 0), Vec2(5, -3), 3},
                      DistanceCase{"beyond a", Vec2(0, 0), Vec2(10, 0), Vec2(-3, 4), 5},
                      DistanceCase{"beyond b", Vec2(0, 0), Vec2(10, 0), Vec2(14, 3), 5},
                      DistanceCase{"on the segment", Vec2(0, 0), Vec2(10, 0), Vec2(4, 0), 0},
                      DistanceCase{"on an end", Vec2(0, 0), Vec2(10, 0), Vec2(0, 0), 0},
                      DistanceCase{"slanted", Vec2(0, 0), Vec2(8, 6), Vec2(-3, 4), 5},
                      DistanceCase{"a segment of no length", Vec2(2, 2), Vec2(2, 2), Vec2(5, 6), 5},
                      DistanceCase{"on a long segment", Vec2(120, 300), Vec2(520, 700), Vec2(321, 501), 0}));

class SnappedDistance : public ::testing::TestWithParam<DistanceCase> {};

// A point within 20 of either end gets 0, as if it were on that end; elsewhere the plain distance
// comes back. A result of 0 therefore does not prove that the point is on the segment.
TEST_P(SnappedDistance, IsZeroNearAnEndAndTheDistanceElsewhere) {
    const DistanceCase& c = GetParam();
    EXPECT_NEAR(HelloWorld::GetPointToLineDist(c.a, c.b, c.p), c.expected, 1e-3) << c.what;
}

// The limit of 20 is included: 20 gives 0, 20.01 stays 20.01. It is measured straight to the end,
// so (-5, 20) with sqrt(25 + 400) = 20.62 is outside it. On the segment of 0.05 the result is
// measured to b, sqrt(29.95² + 40²) = 49.97, where a would give 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnappedDistance,
    ::testing::Values(DistanceCase{"over the middle", Vec2(0, 0), Vec2(100, 0), Vec2(50, 30), 30},
                      DistanceCase{"on the segment", Vec2(0, 0), Vec2(100, 0), Vec2(50, 0), 0},
                      DistanceCase{"20 from a", Vec2(0, 0), Vec2(100, 0), Vec2(0, 20), 0},
                      DistanceCase{"20.01 from a", Vec2(0, 0), Vec2(100, 0), Vec2(0, 20.01f), 20.01f},
                      DistanceCase{"beyond a, 20.62 away", Vec2(0, 0), Vec2(100, 0), Vec2(-5, 20), 20.6155f},
                      DistanceCase{"19 from b", Vec2(0, 0), Vec2(100, 0), Vec2(100, 19), 0},
                      DistanceCase{"beyond b", Vec2(0, 0), Vec2(100, 0), Vec2(130, 40), 50},
                      DistanceCase{"a segment of 0.05: the distance to b", Vec2(0, 0), Vec2(0.05f, 0),
                                   Vec2(30, 40), 49.9700f}));

// The point comes first here, before the segment, matching the argument order of PointLineDisp.
struct DispCase {
    const char* what;
    Vec2 p, a, b;
    double expected;
};

std::ostream& operator<<(std::ostream& out, const DispCase& c) {
    return out << c.what;
}

class AngleDistance : public ::testing::TestWithParam<DispCase> {};

// -1 marks a point that coincides with an end. It is smaller than every real distance, so code
// that compares the result with a limit takes it as close.
TEST_P(AngleDistance, IsTheDistanceOrMinusOneOnAnEnd) {
    const DispCase& c = GetParam();
    EXPECT_NEAR(HelloWorld::PointLineDisp(c.p.x, c.p.y, c.a.x, c.a.y, c.b.x, c.b.y), c.expected, 1e-6)
        << c.what;
}

// Vertical segments have no finite slope, so they are tried from both sides and in both
// directions. A point on the segment but not on an end gives 0, not -1. With no length the
// distance is to the single point: (4, 5) from (1, 1) is 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleDistance,
    ::testing::Values(DispCase{"over a level segment", Vec2(5, 3), Vec2(0, 0), Vec2(10, 0), 3},
                      DispCase{"under a level segment", Vec2(5, -3), Vec2(0, 0), Vec2(10, 0), 3},
                      DispCase{"beside a vertical segment", Vec2(3, 5), Vec2(0, 0), Vec2(0, 10), 3},
                      DispCase{"left of a vertical segment drawn down", Vec2(-3, 5), Vec2(0, 10), Vec2(0, 0),
                               3},
                      DispCase{"beyond a", Vec2(-3, 4), Vec2(0, 0), Vec2(10, 0), 5},
                      DispCase{"beyond b", Vec2(13, -4), Vec2(0, 0), Vec2(10, 0), 5},
                      DispCase{"level with the segment, beyond b", Vec2(14, 0), Vec2(0, 0), Vec2(10, 0), 4},
                      DispCase{"on the segment", Vec2(4, 0), Vec2(0, 0), Vec2(10, 0), 0},
                      DispCase{"on a", Vec2(0, 0), Vec2(0, 0), Vec2(10, 0), -1},
                      DispCase{"on b", Vec2(10, 0), Vec2(0, 0), Vec2(10, 0), -1},
                      DispCase{"a segment of no length", Vec2(4, 5), Vec2(1, 1), Vec2(1, 1), 5}));

TEST(PointDistance, IsTheEuclideanDistance) {
    EXPECT_DOUBLE_EQ(HelloWorld::GetPointDistance(Vec2(1, 2), Vec2(4, 6)), 5);
    EXPECT_DOUBLE_EQ(HelloWorld::GetPointDistance(Vec2(-3, 0), Vec2(-3, 0)), 0);
}

// Plate polygons in the level files' clockwise order, in plate coordinates.
const std::vector<Vec2> kSquare = {Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)};
// An upright arm from x 100 to 300 and a lower arm up to y 300, meeting at the inner corner (300,
// 300). The area is 200 * 700 + 240 * 200 = 188000.
const std::vector<Vec2> kL = {Vec2(100, 100), Vec2(100, 800), Vec2(300, 800),
                              Vec2(300, 300), Vec2(540, 300), Vec2(540, 100)};
// Its left and right corners lie at the same height, so a level ray at y 5 runs exactly through
// them.
const std::vector<Vec2> kDiamond = {Vec2(0, 5), Vec2(5, 10), Vec2(10, 5), Vec2(5, 0)};

struct InsideCase {
    const char* what;
    // Points to one of the constant polygons above, which live as long as the program.
    const std::vector<Vec2>* polygon;
    Vec2 p;
    bool inside;
};

std::ostream& operator<<(std::ostream& out, const InsideCase& c) {
    return out << c.what;
}

// The functions under test are members that read the plate origin and the cut state, so they need
// a live layer. The level only supplies that layer; the tests then overwrite the fields they
// depend on.
class GeometryOnALayer : public stroke_testing::StrokeTest {
  protected:
    void SetUp() override {
        StrokeTest::SetUp();
        m_layer = start(game_testing::kSquareLevel);
    }
    // Borrowed from start(); the fixture does not delete it.
    HelloWorld* m_layer = nullptr;
};

class Inside : public GeometryOnALayer, public ::testing::WithParamInterface<InsideCase> {};

// An odd number of crossed edges means inside. Each case runs twice, the second time with the
// origin and the point moved by the same offset, which must not change the answer.
TEST_P(Inside, CountsCrossingsOfARayToTheRight) {
    const InsideCase& c = GetParam();
    m_layer->m_ptPlateOrigin = Vec2::ZERO;
    EXPECT_EQ(m_layer->IsPointInsideShape(c.p, *c.polygon), c.inside) << c.what;
    // The polygon is in plate coordinates, the point in the world.
    m_layer->m_ptPlateOrigin = Vec2(7, -20);
    EXPECT_EQ(m_layer->IsPointInsideShape(c.p + Vec2(7, -20), *c.polygon), c.inside) << c.what << ", shifted";
}

// An edge counts from its lower end up to but not including its upper end, and only when it is
// strictly to the right of the point. So the left and bottom edges of the square are inside, the
// right and top ones outside. At (2, 5) in the diamond the right corner counts once, as the lower
// end of one edge and not as the upper end of the other; counting both would give 2 and "outside".
// At (50, 300) the L is crossed at x 100 and x 300, so the point is outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, Inside,
    ::testing::Values(InsideCase{"square: middle", &kSquare, Vec2(5, 5), true},
                      InsideCase{"square: right of it", &kSquare, Vec2(15, 5), false},
                      InsideCase{"square: left of it", &kSquare, Vec2(-1, 5), false},
                      InsideCase{"square: on the left edge", &kSquare, Vec2(0, 5), true},
                      InsideCase{"square: on the right edge", &kSquare, Vec2(10, 5), false},
                      InsideCase{"square: on the bottom edge", &kSquare, Vec2(5, 0), true},
                      InsideCase{"square: on the top edge", &kSquare, Vec2(5, 10), false},
                      InsideCase{"square: bottom-left corner", &kSquare, Vec2(0, 0), true},
                      InsideCase{"square: top-left corner", &kSquare, Vec2(0, 10), false},
                      InsideCase{"square: bottom-right corner", &kSquare, Vec2(10, 0), false},
                      InsideCase{"square: top-right corner", &kSquare, Vec2(10, 10), false},
                      InsideCase{"L: upright arm", &kL, Vec2(200, 500), true},
                      InsideCase{"L: lower arm", &kL, Vec2(400, 200), true},
                      InsideCase{"L: in the notch", &kL, Vec2(400, 500), false},
                      InsideCase{"L: right of it", &kL, Vec2(600, 200), false},
                      InsideCase{"L: level with the inner corner, left of it", &kL, Vec2(50, 300), false},
                      InsideCase{"L: level with the inner corner, inside", &kL, Vec2(200, 300), true},
                      InsideCase{"L: on the notch's floor", &kL, Vec2(400, 300), false},
                      InsideCase{"L: on the inner upright edge", &kL, Vec2(300, 500), false},
                      InsideCase{"diamond: level with the left vertex, outside", &kDiamond, Vec2(-1, 5),
                                 false},
                      InsideCase{"diamond: level with the left vertex, inside", &kDiamond, Vec2(2, 5), true},
                      InsideCase{"diamond: on the left vertex", &kDiamond, Vec2(0, 5), true}));

// Without edges there are no crossings, and zero is even.
TEST_F(GeometryOnALayer, NoPolygonHoldsNothing) {
    EXPECT_FALSE(m_layer->IsPointInsideShape(Vec2(0, 0), {}));
}

struct SegmentCase {
    const char* what;
    Vec2 a, b, c, d;
    bool meet;
};

std::ostream& operator<<(std::ostream& out, const SegmentCase& c) {
    return out << c.what;
}

class Segments : public ::testing::TestWithParam<SegmentCase> {};

// The answer must not depend on which segment comes first, and judge has to agree with intersect3
// in every row.
TEST_P(Segments, MeetWhenTheyCrossOrTouch) {
    const SegmentCase& s = GetParam();
    EXPECT_EQ(HelloWorld::intersect3(s.a, s.b, s.c, s.d), s.meet) << s.what;
    EXPECT_EQ(HelloWorld::intersect3(s.c, s.d, s.a, s.b), s.meet) << s.what << ", swapped";
    EXPECT_EQ(judge(s.a, s.b, s.c, s.d), s.meet) << s.what << ", the older test";
}

// Touching counts as meeting. For segments on one line all cross products are 0, so only their
// extents separate the overlapping pair from the pair with a gap between x 4 and 5. In "short of
// the line" the second segment would reach the first at (5, 5) but already ends at (6, 4).
INSTANTIATE_TEST_SUITE_P(
    Cases, Segments,
    ::testing::Values(
        SegmentCase{"crossing", Vec2(0, 0), Vec2(10, 10), Vec2(0, 10), Vec2(10, 0), true},
        SegmentCase{"apart", Vec2(0, 0), Vec2(1, 1), Vec2(5, 5), Vec2(6, 7), false},
        SegmentCase{"parallel", Vec2(0, 0), Vec2(10, 10), Vec2(1, 0), Vec2(11, 10), false},
        SegmentCase{"level and parallel", Vec2(0, 0), Vec2(10, 0), Vec2(0, 1), Vec2(10, 1), false},
        SegmentCase{"touching end to end", Vec2(0, 0), Vec2(5, 5), Vec2(5, 5), Vec2(10, 0), true},
        SegmentCase{"an end on the other", Vec2(0, 0), Vec2(10, 0), Vec2(5, 0), Vec2(5, 5), true},
        SegmentCase{"overlapping on one line", Vec2(0, 0), Vec2(10, 0), Vec2(5, 0), Vec2(15, 0), true},
        SegmentCase{"apart on one line", Vec2(0, 0), Vec2(4, 0), Vec2(5, 0), Vec2(9, 0), false},
        SegmentCase{"short of the line", Vec2(0, 0), Vec2(10, 10), Vec2(6, 4), Vec2(10, 0), false}));

// mult(a, b, c) is (a - c) x (b - c): for the third case (3, 0) x (0, 2) = 6. Swapping the first
// two points flips the sign, and points in one line give 0.
TEST(Mult, IsTheCrossProductAboutTheThirdPoint) {
    EXPECT_DOUBLE_EQ(mult(Vec2(1, 0), Vec2(0, 1), Vec2(0, 0)), 1);
    EXPECT_DOUBLE_EQ(mult(Vec2(0, 1), Vec2(1, 0), Vec2(0, 0)), -1);
    EXPECT_DOUBLE_EQ(mult(Vec2(4, 1), Vec2(1, 3), Vec2(1, 1)), 6);
    EXPECT_DOUBLE_EQ(mult(Vec2(2, 2), Vec2(4, 4), Vec2(0, 0)), 0);
}

// p1 and p2 are the ends of the chord, given in plate coordinates like the polygon.
struct ChordCase {
    const char* what;
    const std::vector<Vec2>* polygon;
    Vec2 p1, p2;
    bool leaves;
};

std::ostream& operator<<(std::ostream& out, const ChordCase& c) {
    return out << c.what;
}

class Chord : public GeometryOnALayer, public ::testing::WithParamInterface<ChordCase> {};

// A chord always touches the edges its own ends lie on, so those contacts must not count. Any
// further edge it meets means that part of it runs outside the plate.
TEST_P(Chord, LeavesThePlateWhenItMeetsAThirdEdge) {
    const ChordCase& c = GetParam();
    m_layer->m_ptPlateOrigin = Vec2::ZERO;
    EXPECT_EQ(m_layer->IsXiaongjiaoForAllLine(c.p1, c.p2, *c.polygon), c.leaves) << c.what;
    m_layer->m_ptPlateOrigin = Vec2(0, 20);
    EXPECT_EQ(m_layer->IsXiaongjiaoForAllLine(c.p1 + Vec2(0, 20), c.p2 + Vec2(0, 20), *c.polygon), c.leaves)
        << c.what << ", shifted";
}

// With sides of 100 the ends of a chord are far from the other edges. In kSquare, with sides of
// 10, the tolerance of 4 around an end would cover much of the plate.
const std::vector<Vec2> kBigSquare = {Vec2(0, 0), Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)};

// From (100, 500) to (540, 200) the chord is at y 363.6 when it reaches x 300, on the notch's
// upright edge, so it leaves. The chord to (302, 303) meets the notch's floor at about (300.5,
// 300), only 3.4 from its own end, and is accepted. Corner to corner touches all four edges, but
// only at the ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, Chord,
    ::testing::Values(
        ChordCase{"across a square", &kBigSquare, Vec2(0, 50), Vec2(100, 50), false},
        ChordCase{"corner to corner", &kBigSquare, Vec2(0, 0), Vec2(100, 100), false},
        ChordCase{"across the L's lower arm", &kL, Vec2(100, 200), Vec2(540, 200), false},
        ChordCase{"from the upright arm over the notch", &kL, Vec2(100, 500), Vec2(540, 200), true},
        ChordCase{"over the notch's corner, within 4 of the end", &kL, Vec2(200, 100), Vec2(302, 303), false},
        ChordCase{"across the upright arm", &kL, Vec2(100, 600), Vec2(300, 650), false}));

class Halves : public GeometryOnALayer {
  protected:
    // A plate and a chord from `first` on edge a to `second` on edge c (plate coordinates, origin 0).
    void chord(const std::vector<Vec2>& plate, Vec2 first, int a, Vec2 second, int c) {
        // Resets the origin too, so a test that needs another one has to set it after this call.
        m_layer->m_ptPlateOrigin = Vec2::ZERO;
        m_layer->m_vShapePoints = plate;
        m_layer->m_vShapeEdgeIds.clear();
        // Edge i runs from point i to the next one and has the id 300 + i.
        for (size_t i = 0; i < plate.size(); ++i) m_layer->m_vShapeEdgeIds.push_back(300 + int(i));
        // The new edges are numbered from one above this mark: a square has the mark 304 and gets
        // 305 and 306.
        m_layer->m_iEdgeIdMark = 300 + int(plate.size());
        m_layer->m_vCutPoints = {first, second};
        // Each crossing is stored with the indices of both ends of its edge, so edge 2 gives 2 and
        // 3.
        m_layer->m_vCutEdgeIds = {a, a + 1, c, c + 1};
    }
};

// The half starts at the first crossing, takes the corners a + 1 to c, here 1 and 2, and ends at
// the second crossing. An id belongs to the edge that leaves its point: 305 is what remains of
// edge 300, 301 is whole, 302 keeps its number although shortened, and 306 is the cut itself,
// which closes the ring.
TEST_F(Halves, OfASquareRunFromOneCrossingToTheOther) {
    chord(kBigSquare, Vec2(0, 50), 0, Vec2(100, 50), 2);
    m_layer->GetTwoShapePoints();
    EXPECT_EQ(m_layer->m_vKeptHalf,
              (std::vector<Vec2>{Vec2(0, 50), Vec2(0, 100), Vec2(100, 100), Vec2(100, 50)}));
    EXPECT_EQ(m_layer->m_vKeptHalfIds, (std::vector<int>{305, 301, 302, 306}));
    EXPECT_EQ(m_layer->m_iNextEdgeId, 306);

    // Overwrites the half found before. It starts at the second crossing and goes through corners
    // 3 and 0 back to the first, so the two halves together cover the whole ring.
    m_layer->GetTwoShapePointsOther();
    EXPECT_EQ(m_layer->m_vKeptHalf,
              (std::vector<Vec2>{Vec2(100, 50), Vec2(100, 0), Vec2(0, 0), Vec2(0, 50)}));
    EXPECT_EQ(m_layer->m_vKeptHalfIds, (std::vector<int>{305, 303, 300, 306})) << "both start from the mark";
}

// The crossings are given in the opposite order, so the first half has to go on from corner 3 to
// corner 0. Swapping the crossings swaps which function yields which half.
TEST_F(Halves, WrapAroundTheEndOfThePolygon) {
    chord(kBigSquare, Vec2(100, 50), 2, Vec2(0, 50), 0);
    m_layer->GetTwoShapePoints();
    EXPECT_EQ(m_layer->m_vKeptHalf,
              (std::vector<Vec2>{Vec2(100, 50), Vec2(100, 0), Vec2(0, 0), Vec2(0, 50)}));
    EXPECT_EQ(m_layer->m_vKeptHalfIds, (std::vector<int>{305, 303, 300, 306}));
    m_layer->GetTwoShapePointsOther();
    EXPECT_EQ(m_layer->m_vKeptHalf,
              (std::vector<Vec2>{Vec2(0, 50), Vec2(0, 100), Vec2(100, 100), Vec2(100, 50)}));
}

TEST_F(Halves, OfAConcavePlateShareItsArea) {
    chord(kL, Vec2(100, 200), 0, Vec2(540, 200), 4);
    m_layer->GetTwoShapePoints();
    // A copy, because the next call replaces m_vKeptHalf.
    const std::vector<Vec2> first = m_layer->m_vKeptHalf;
    EXPECT_EQ(first, (std::vector<Vec2>{Vec2(100, 200), Vec2(100, 800), Vec2(300, 800), Vec2(300, 300),
                                        Vec2(540, 300), Vec2(540, 200)}));
    EXPECT_EQ(m_layer->m_vKeptHalfIds, (std::vector<int>{307, 301, 302, 303, 304, 308}));
    m_layer->GetTwoShapePointsOther();
    const std::vector<Vec2> second = m_layer->m_vKeptHalf;
    EXPECT_EQ(second, (std::vector<Vec2>{Vec2(540, 200), Vec2(540, 100), Vec2(100, 100), Vec2(100, 200)}));
    EXPECT_EQ(m_layer->m_vKeptHalfIds, (std::vector<int>{307, 305, 300, 308}));
    // 144000 + 44000 = 188000, the whole L, so nothing is lost or counted twice. fabs makes the
    // check independent of the direction of the ring.
    EXPECT_DOUBLE_EQ(std::fabs(ringArea(first)), 144000);
    EXPECT_DOUBLE_EQ(std::fabs(ringArea(second)), 44000);
}

TEST_F(Halves, TakeTheCrossingsIntoPlateCoordinates) {
    chord(kBigSquare, Vec2(0, 50), 0, Vec2(100, 50), 2);
    m_layer->m_ptPlateOrigin = Vec2(10, 20);
    // The crossings are in world coordinates and the outline in plate coordinates: (10, 70) less
    // the origin (10, 20) is (0, 50).
    m_layer->m_vCutPoints = {Vec2(10, 70), Vec2(110, 70)};
    m_layer->GetTwoShapePoints();
    EXPECT_EQ(m_layer->m_vKeptHalf.front(), Vec2(0, 50));
    EXPECT_EQ(m_layer->m_vKeptHalf.back(), Vec2(100, 50));
}

// One crossing does not divide a plate, so neither function may leave a half behind. The edge
// indices are cut to one pair to match the single point.
TEST_F(Halves, NeedTwoCrossings) {
    chord(kBigSquare, Vec2(0, 50), 0, Vec2(100, 50), 2);
    m_layer->m_vCutPoints.pop_back();
    m_layer->m_vCutEdgeIds.resize(2);
    m_layer->GetTwoShapePoints();
    EXPECT_TRUE(m_layer->m_vKeptHalf.empty());
    m_layer->GetTwoShapePointsOther();
    EXPECT_TRUE(m_layer->m_vKeptHalf.empty());
}

TEST_F(Halves, TheKeptOneBecomesTheOutlineUnlessTheCutWasRefused) {
    const std::vector<Vec2> before = m_layer->m_vShapePoints;
    m_layer->m_vKeptHalf = {Vec2(120, 280), Vec2(120, 480), Vec2(520, 480), Vec2(520, 280)};
    m_layer->m_vKeptHalfIds = {305, 301, 306, 307};
    // With 2 the kept half is ignored and the old outline stays; with 1 it replaces both the
    // points and the ids.
    m_layer->IsClearAndDraw(2);
    EXPECT_EQ(m_layer->m_vShapePoints, before);

    m_layer->IsClearAndDraw(1);
    EXPECT_EQ(m_layer->m_vShapePoints, m_layer->m_vKeptHalf);
    EXPECT_EQ(m_layer->m_vShapeEdgeIds, m_layer->m_vKeptHalfIds);
    // The edge nodes carry the edge id as their tag. Comparing the full list also shows that the
    // nodes of the old outline are gone and that the order is that of the outline.
    std::vector<int> edgeTags;
    for (engine::Node* edge : m_layer->m_pEdgeLayer->getChildren()) edgeTags.push_back(edge->getTag());
    EXPECT_EQ(edgeTags, m_layer->m_vKeptHalfIds) << "one edge body per edge of the new outline";
}

// Starts from a stroke that has already crossed one edge, with every field of the cut state
// filled, so that a cancelled stroke can be told from an untouched one.
class Nails : public GeometryOnALayer {
  protected:
    void SetUp() override {
        GeometryOnALayer::SetUp();
        // Steel points are in plate coordinates, so (200, 300) lies at (200, 320) in the world.
        // The strokes in the tests are in world coordinates.
        m_layer->m_ptPlateOrigin = Vec2(0, 20);
        // A level's steel list may start at the plate origin and repeats the joint of two segments.
        m_layer->m_vSteelPoints = {Vec2(0, 0), Vec2(200, 300), Vec2(300, 300), Vec2(300, 300),
                                   Vec2(300, 400)};
        m_layer->m_vCutPoints = {Vec2(119.5f, 500)};
        m_layer->m_vCutEdgeTags = {300};
        m_layer->m_vCutEdgeIds = {0, 1};
        m_layer->m_bStrokeCrossed = true;
        m_layer->m_bOutsideShape = true;
    }
    // True only when all five parts of the cut state are reset. A false result just means that at
    // least one is left, which is why the passing case also checks the number of points.
    bool cancelled() const {
        return m_layer->m_vCutPoints.empty() && m_layer->m_vCutEdgeTags.empty() &&
               m_layer->m_vCutEdgeIds.empty() && !m_layer->m_bStrokeCrossed && !m_layer->m_bOutsideShape;
    }
};

// The stroke at y 317 passes 3 below the nail at (200, 320).
TEST_F(Nails, ASegmentWithin4OfASteelPointCancelsTheStroke) {
    EXPECT_TRUE(m_layer->IsTwoLineIntersection(Vec2(150, 317), Vec2(250, 317)));
    EXPECT_TRUE(cancelled());
}

// (300, 400) becomes (300, 420), 2 below the stroke. A loop over pairs of points could easily miss
// this last one.
TEST_F(Nails, TheLastPointOfTheListIsANailToo) {
    EXPECT_TRUE(m_layer->IsTwoLineIntersection(Vec2(250, 422), Vec2(350, 422)));
    EXPECT_TRUE(cancelled());
}

TEST_F(Nails, ASegmentFartherAwayPasses) {
    // 5 away from the nail at y 320, just outside the limit of 4.
    EXPECT_FALSE(m_layer->IsTwoLineIntersection(Vec2(150, 315), Vec2(250, 315)));
    EXPECT_FALSE(m_layer->IsTwoLineIntersection(Vec2(150, 200), Vec2(250, 200)));
    EXPECT_FALSE(cancelled());
    EXPECT_EQ(m_layer->m_vCutPoints.size(), 1u);
}

TEST_F(Nails, ASteelPointAtThePlateOriginHeadingTheListIsNoNail) {
    // The stroke runs straight through the world position (0, 20) of that first point and still
    // passes.
    EXPECT_FALSE(m_layer->IsTwoLineIntersection(Vec2(-10, 20), Vec2(10, 20)));
    EXPECT_FALSE(cancelled());
}

// The distances from the reference point are 30, 10 and 20, so the second pair comes first. The
// last two arguments are the first and last index to sort, both included.
TEST(Sort, OrdersCrossingsByDistanceMovingTheirTags) {
    Vec2 points[] = {Vec2(30, 0), Vec2(0, 10), Vec2(-20, 0)};
    int tags[] = {301, 302, 303};
    sort(points, tags, Vec2(0, 0), 0, 2);
    EXPECT_EQ(points[0], Vec2(0, 10));
    EXPECT_EQ(points[1], Vec2(-20, 0));
    EXPECT_EQ(points[2], Vec2(30, 0));
    EXPECT_EQ(std::vector<int>(tags, tags + 3), (std::vector<int>{302, 303, 301}));
}

TEST(Sort, HandlesTenCrossingsAndLeavesAllButTheRangeAlone) {
    Vec2 points[10];
    int tags[10];
    const int order[10] = {7, 2, 9, 0, 5, 3, 8, 1, 6, 4};
    for (int i = 0; i < 10; ++i) {
        // The + 1 keeps every point off the reference point, and x / 10 still gives back the
        // original number: 71 gives 7 and the tag 307.
        points[i] = Vec2(10.0f * order[i] + 1, 0);
        tags[i] = 300 + order[i];
    }
    sort(points, tags, Vec2(0, 0), 1, 8);
    // Elements 0 and 9 lie outside the range 1 to 8 and keep their starting tags, 300 + 7 and 300
    // + 4.
    EXPECT_EQ(tags[0], 307);
    EXPECT_EQ(tags[9], 304);
    for (int i = 1; i < 8; ++i) EXPECT_LT(points[i].x, points[i + 1].x);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(tags[i], 300 + int(points[i].x / 10)) << "tags move with their points";
    // A range of one element, and then one whose start is after its end, must both return without
    // moving anything.
    sort(points, tags, Vec2(0, 0), 4, 4);
    sort(points, tags, Vec2(0, 0), 5, 2);
    EXPECT_EQ(tags[4], 300 + int(points[4].x / 10));
}

TEST(OlderHelpers, GiveTheirProducts) {
    // The first argument is multiplied by the third and the second by the fourth: 2 * 4 - 3 * 5 =
    // -7. Reading the arguments as the rows of a matrix would give -2.
    EXPECT_DOUBLE_EQ(determinant(2, 3, 4, 5), -7);
    // The cross product of the two directions, (2, 0) x (0, 3) = 6; where the segments lie plays
    // no part.
    EXPECT_DOUBLE_EQ(Cross(Vec2(0, 0), Vec2(2, 0), Vec2(1, 1), Vec2(1, 4)), 6);
    // Twice the triangle's area, 4 * 3 = 12 and not 6. fArea gives the same positive value for the
    // corners in the opposite order.
    EXPECT_DOUBLE_EQ(Area(Vec2(0, 0), Vec2(4, 0), Vec2(0, 3)), 12);
    EXPECT_DOUBLE_EQ(fArea(Vec2(0, 0), Vec2(0, 3), Vec2(4, 0)), 12);
    EXPECT_DOUBLE_EQ(min(2, 3), 2);
    EXPECT_DOUBLE_EQ(max(2, 3), 3);
    // The sign is opposite to that of mult: the same turn, from (0, 1) to (1, 0), gives -1 there
    // and 1 here.
    EXPECT_DOUBLE_EQ(direction(Vec2(0, 0), Vec2(0, 1), Vec2(1, 0)), 1);
    // Only the box around the segment is checked: (4, 0) is not on the line from (0, 0) to (4, 2)
    // and still gives true. The answer means "on the segment" only for a point already known to be
    // on its line.
    EXPECT_TRUE(onsegment(Vec2(0, 0), Vec2(4, 2), Vec2(4, 0)));
    EXPECT_FALSE(onsegment(Vec2(0, 0), Vec2(4, 2), Vec2(5, 1)));
}

// The meeting point divides the second segment by the distances of its ends from the first line.
// (2, 4) and (6, -4) are both 4 away, so it is the middle, (4, 0). An end on the line has distance
// 0 and is returned itself.
TEST(OlderHelpers, FindWhereASegmentMeetsALine) {
    EXPECT_EQ(Inter(Vec2(0, 0), Vec2(10, 0), Vec2(5, 5), Vec2(5, -5)), Vec2(5, 0));
    EXPECT_EQ(Inter(Vec2(0, 0), Vec2(10, 0), Vec2(2, 4), Vec2(6, -4)), Vec2(4, 0));
    EXPECT_EQ(Inter(Vec2(0, 0), Vec2(10, 0), Vec2(3, 3), Vec2(7, 0)), Vec2(7, 0)) << "an end on the line";
}

}  // namespace
