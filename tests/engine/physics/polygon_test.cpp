// Polygon geometry: area and centroid for either winding, offsets, world points; shapes that
// cannot be made.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

// One polygon and what is expected of it. The centroid includes the offset, as the square moved by
// (-5, 100) shows: (5, 5) becomes (0, 105).
struct AreaCase {
    const char* name;
    std::vector<Vec2> points;
    Vec2 offset;
    float area;
    Vec2 centroid;
};

// Takes its own copy and returns the same ring with the opposite winding. The braces pick the
// vector's range constructor, because reverse iterators are not points.
std::vector<Vec2> reversed(std::vector<Vec2> v) {
    return {v.rbegin(), v.rend()};
}

// The rings must stand above the table of cases: it copies them during start-up, and objects in
// one source file are initialised in the order they are defined.
const std::vector<Vec2> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<Vec2> kTriangle = {{0, 0}, {30, 0}, {0, 60}};
// A convex pentagon: a 40 x 20 rectangle with a roof of height 10 (area 800 + 200).
const std::vector<Vec2> kHouse = {{0, 0}, {40, 0}, {40, 20}, {20, 30}, {0, 20}};

// The house's centroid height is the area-weighted mean of its two parts: the rectangle has area
// 800 at y = 10, the roof 200 at y = 20 + 10/3, which gives about 12.667.
const AreaCase kAreas[] = {
    {"square_ccw", kSquare, {0, 0}, 100, {5, 5}},
    {"square_cw", reversed(kSquare), {0, 0}, 100, {5, 5}},
    {"triangle_ccw", kTriangle, {0, 0}, 900, {10, 20}},
    {"triangle_cw", reversed(kTriangle), {0, 0}, 900, {10, 20}},
    {"square_with_offset", kSquare, {-5, 100}, 100, {0, 105}},
    {"house_ccw", kHouse, {0, 0}, 1000, {20, (800 * 10 + 200 * (20 + 10.f / 3)) / 1000}},
    {"house_cw_far_away",
     reversed(kHouse),
     {10000, 10000},
     1000,
     {10020, 10000 + (800 * 10 + 200 * (20 + 10.f / 3)) / 1000}},
};

class PolygonArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PolygonArea, AreaAndCentroidDoNotDependOnWinding) {
    const AreaCase& c = GetParam();
    PhysicsShapePolygon* shape = PhysicsShapePolygon::create(
        c.points.data(), static_cast<int>(c.points.size()), PhysicsMaterial(2, 0, 0), c.offset);
    ASSERT_NE(shape, nullptr);
    // The tolerance grows with the area: 0.001 for the square, 0.01 for the house.
    EXPECT_NEAR(shape->getArea(), c.area, c.area * 1e-5f);
    // Near 10000 neighbouring floats lie about 0.001 apart, so the far-away house needs a
    // tolerance of a few such steps.
    EXPECT_TRUE(shape->getCenter().fuzzyEquals(c.centroid, 5e-3f))
        << shape->getCenter().x << ", " << shape->getCenter().y;
    // The material's density is 2, so the mass is twice the area and its tolerance doubles too.
    EXPECT_NEAR(shape->getMass(), 2 * c.area, c.area * 2e-5f);
    ASSERT_EQ(shape->getPointsCount(), static_cast<int>(c.points.size()));
    for (int i = 0; i < shape->getPointsCount(); ++i)
        EXPECT_EQ(shape->getPoint(i), c.points[static_cast<size_t>(i)] + c.offset)
            << "kept as given, shifted";
}

INSTANTIATE_TEST_SUITE_P(Polygons, PolygonArea, ::testing::ValuesIn(kAreas),
                         [](const ::testing::TestParamInfo<AreaCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(PolygonShape, RefusesWhatIsNoPolygon) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vec2 two[] = {{0, 0}, {1, 0}};
    // There are enough points here, but all lie on y = x and enclose no area. The three equal
    // points below fail in the same way.
    const Vec2 line[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    const Vec2 same[] = {{4, 4}, {4, 4}, {4, 4}};
    const Vec2 bad[] = {{0, 0}, {1, 0}, {nan, 1}};
    EXPECT_EQ(PhysicsShapePolygon::create(two, 2), nullptr);
    EXPECT_EQ(PhysicsShapePolygon::create(line, 4), nullptr);
    EXPECT_EQ(PhysicsShapePolygon::create(same, 3), nullptr);
    EXPECT_EQ(PhysicsShapePolygon::create(bad, 3), nullptr);
    EXPECT_EQ(PhysicsShapePolygon::create(nullptr, 3), nullptr);
    EXPECT_EQ(PhysicsBody::createPolygon(two, 2), nullptr);
    EXPECT_EQ(PhysicsShapeCircle::create(-1), nullptr);
    EXPECT_EQ(PhysicsShapeEdgeSegment::create(Vec2(), Vec2(1, 1), PhysicsMaterial(), -1), nullptr);
    EXPECT_NE(PhysicsShapeCircle::create(0), nullptr) << "a point is a circle";
}

class PolygonOnNode : public PhysicsTest {};

TEST_F(PolygonOnNode, WorldPointsFollowTheNodePoseAndLocalPointsStay) {
    const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The offset centres the square on the node's origin, so turning the node turns the square
    // about its middle.
    PhysicsBody* body = PhysicsBody::createPolygon(square, 4, PhysicsMaterial(), Vec2(-5, -5));
    body->setDynamic(false);
    Node* node = place(body, Vec2(100, 200));
    node->setRotation(90);  // clockwise: local +x points down

    auto* shape = static_cast<PhysicsShapePolygon*>(body->getFirstShape());
    const std::vector<Vec2> world = shape->getWorldPoints();
    // A quarter turn clockwise takes (x, y) to (y, -x). Corner 0 at (-5, -5) goes to (-5, 5), and
    // the node's position makes that (95, 205).
    const Vec2 expected[] = {{95, 205}, {95, 195}, {105, 195}, {105, 205}};
    ASSERT_EQ(world.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(world[i].fuzzyEquals(expected[i], 1e-3f))
            << i << ": " << world[i].x << ", " << world[i].y;
    EXPECT_EQ(shape->getPoint(0), Vec2(-5, -5));
    EXPECT_EQ(shape->getPoint(4), Vec2::ZERO) << "out of range";
    // The way back: corner 0's world point returns to its local place.
    EXPECT_TRUE(body->world2Local(Vec2(95, 205)).fuzzyEquals(Vec2(-5, -5), 1e-3f));
}

}  // namespace
