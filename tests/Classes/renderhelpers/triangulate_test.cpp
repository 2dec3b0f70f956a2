/*
 * Cuts simple outlines into triangles with Triangulate::Process and checks the result by geometry,
 * not against a fixed list of triangles. The helpers compute signed areas and point containment on
 * their own, so the main test does not rest on the predicates of the class alone. Each named
 * contour is run in both directions, since the output must be counter-clockwise either way. The
 * remaining tests pin the building blocks Area, InsideTriangle and Snip, and how Process treats
 * bad input and a result vector that already holds points.
 */
#include "game/Triangulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// Points keep the order given, which decides the winding. An empty list gives an empty contour,
// which the refusal test relies on.
Vector2dVector contourOf(std::initializer_list<std::pair<float, float>> points) {
    Vector2dVector contour;
    for (const auto& p : points) contour.emplace_back(p.first, p.second);
    return contour;
}

Vector2dVector reversed(const Vector2dVector& contour) {
    return Vector2dVector(contour.rbegin(), contour.rend());
}

double triangleArea(const Vector2d& a, const Vector2d& b, const Vector2d& c) {
    return 0.5 * ((double(b.GetX()) - a.GetX()) * (double(c.GetY()) - a.GetY()) -
                  (double(b.GetY()) - a.GetY()) * (double(c.GetX()) - a.GetX()));
}

// Even-odd rule: a ray runs from the point towards larger x, and each edge it crosses flips the
// answer. For (0.5, 0.5) in the unit square only the edge at x = 1 lies to the right, so one flip
// leaves it inside. This works for either winding and for contours with notches.
bool inContour(const Vector2dVector& p, double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const double xi = p[i].GetX(), yi = p[i].GetY(), xj = p[j].GetX(), yj = p[j].GetY();
        // The first comparison is true only when the ends lie on different sides of y. It skips
        // horizontal edges, so yj - yi is not zero in the division, and it counts a corner shared
        // by two edges consistently.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// All five contours are listed counter-clockwise, and the checks of the sign of Area and of Snip
// depend on that. The last three have reflex corners, where cutting off a corner blindly would
// leave the shape.
const Vector2dVector kSquare = contourOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
const Vector2dVector kHexagon = contourOf({{2, 0}, {1, 1.7f}, {-1, 1.7f}, {-2, 0}, {-1, -1.7f}, {1, -1.7f}});
const Vector2dVector kLShape = contourOf({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
const Vector2dVector kUShape = contourOf({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
const Vector2dVector kArrow = contourOf({{0, 0}, {4, 2}, {0, 4}, {1, 2}});

struct TriangulateCase {
    const char* name;
    Vector2dVector contour;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a case instead of its
// raw bytes.
void PrintTo(const TriangulateCase& c, std::ostream* os) {
    *os << c.name;
}

class TriangulateShapes : public ::testing::TestWithParam<TriangulateCase> {};

// n - 2 counter-clockwise triangles of the contour's own points that cover it exactly once, whichever
// way the contour runs.
TEST_P(TriangulateShapes, CutsIntoCounterClockwiseTrianglesCoveringTheContour) {
    for (const Vector2dVector& contour : {GetParam().contour, reversed(GetParam().contour)}) {
        Vector2dVector triangles;
        ASSERT_TRUE(Triangulate::Process(contour, triangles));
        // Every ear cut off removes one point and the last three form a triangle, so the six
        // points of the hexagon give 4 triangles, or 12 points.
        ASSERT_EQ(triangles.size(), 3 * (contour.size() - 2));
        double total = 0;
        for (size_t t = 0; t < triangles.size(); t += 3) {
            const double area = triangleArea(triangles[t], triangles[t + 1], triangles[t + 2]);
            EXPECT_GT(area, 0) << "triangle " << t / 3 << " is counter-clockwise";
            total += area;
        }
        // Equal area alone would also accept an overlap that makes up for a gap elsewhere; the
        // grid of points below rules that out.
        EXPECT_NEAR(total, std::fabs(Triangulate::Area(contour)), 1e-4);

        // The range encloses every contour. The uneven start and steps keep the samples off
        // whole-number coordinates, where most of the edges lie and where inContour could go
        // either way.
        for (double x = -5.013; x < 5; x += 0.137) {
            for (double y = -5.071; y < 5; y += 0.129) {
                int covering = 0;
                for (size_t t = 0; t < triangles.size(); t += 3) {
                    const Vector2dVector triangle{triangles[t], triangles[t + 1], triangles[t + 2]};
                    if (inContour(triangle, x, y)) ++covering;
                }
                ASSERT_EQ(covering, inContour(contour, x, y) ? 1 : 0) << "(" << x << ", " << y << ")";
            }
        }
    }
}

// The lambda turns each name into the suffix of the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Contours, TriangulateShapes,
    ::testing::Values(TriangulateCase{"Square", kSquare}, TriangulateCase{"Hexagon", kHexagon},
                      TriangulateCase{"LShape", kLShape}, TriangulateCase{"UShape", kUShape},
                      TriangulateCase{"Arrow", kArrow}),
    [](const ::testing::TestParamInfo<TriangulateCase>& info) { return std::string(info.param.name); });

TEST(Triangulate, SquareGivesTwoTrianglesInEitherWinding) {
    for (const Vector2dVector& square : {kSquare, reversed(kSquare)}) {
        Vector2dVector triangles;
        EXPECT_TRUE(Triangulate::Process(square, triangles));
        EXPECT_EQ(triangles.size(), 6u);
    }
}

TEST(Triangulate, AreaIsSignedByWinding) {
    EXPECT_FLOAT_EQ(Triangulate::Area(kSquare), 1);
    EXPECT_FLOAT_EQ(Triangulate::Area(reversed(kSquare)), -1);
    // The 3 x 3 outline less its 1 x 2 notch: 9 - 2 = 7.
    EXPECT_FLOAT_EQ(Triangulate::Area(kUShape), 7);
}

// The slanted side is x + y = 4. (2, 0) lies on an edge and (0, 4) is a corner, both inside; (3,
// 3) sums to 6 and is beyond it.
TEST(Triangulate, InsideTriangleCountsTheBorderAsInside) {
    EXPECT_TRUE(Triangulate::InsideTriangle(0, 0, 4, 0, 0, 4, 1, 1));
    EXPECT_TRUE(Triangulate::InsideTriangle(0, 0, 4, 0, 0, 4, 2, 0));
    EXPECT_TRUE(Triangulate::InsideTriangle(0, 0, 4, 0, 0, 4, 0, 4));
    EXPECT_FALSE(Triangulate::InsideTriangle(0, 0, 4, 0, 0, 4, 3, 3));
    EXPECT_FALSE(Triangulate::InsideTriangle(0, 0, 4, 0, 0, 4, -0.01f, 1));
}

// The three numbers after the contour are positions in the index list, naming the corner before,
// the tip and the corner after; the next is how many entries count. Corner 2, 3, 4 of the L turns
// clockwise, so it is no ear whatever else lies nearby.
TEST(Triangulate, EarIsAConvexCornerWithNoOtherPointOnIt) {
    const std::vector<int> indices{0, 1, 2, 3, 4, 5};
    EXPECT_TRUE(Triangulate::Snip(kLShape, 0, 1, 2, 6, indices));
    EXPECT_FALSE(Triangulate::Snip(kLShape, 2, 3, 4, 6, indices)) << "the reflex corner (1, 1)";
    const std::vector<int> arrow{0, 1, 2, 3};
    EXPECT_FALSE(Triangulate::Snip(kArrow, 0, 1, 2, 4, arrow))
        << "the arrow's notch (1, 2) lies in the corner";
    EXPECT_TRUE(Triangulate::Snip(kArrow, 3, 0, 1, 4, arrow));
}

TEST(Triangulate, RefusesTooFewOrCollinearPoints) {
    Vector2dVector triangles;
    EXPECT_FALSE(Triangulate::Process(contourOf({}), triangles));
    EXPECT_FALSE(Triangulate::Process(contourOf({{0, 0}, {1, 1}}), triangles));
    // Three points are enough in number, but they lie on one line, so no corner has any area to
    // cut off.
    EXPECT_FALSE(Triangulate::Process(contourOf({{0, 0}, {1, 1}, {2, 2}}), triangles));
    EXPECT_TRUE(triangles.empty());
}

// Process does not clear the vector: the 6 new points follow the one already there. A caller that
// reuses a vector must empty it first.
TEST(Triangulate, AppendsToTheResult) {
    Vector2dVector triangles{Vector2d(9, 9)};
    ASSERT_TRUE(Triangulate::Process(kSquare, triangles));
    ASSERT_EQ(triangles.size(), 7u);
    EXPECT_EQ(triangles[0].GetX(), 9);
}

}  // namespace
