// Polygon shapes hand their points to the simulation's hull, which is not instrumented: every
// buffer it is given must hold what it may touch. Each shape here is made with its buffers ending
// at an inaccessible page, so one read past the end kills the program.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/physics/physics.h"
#include "tests/engine/physics_guard/guard_allocator.h"
#include "tests/support/harness.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::GuardedAllocations;

namespace {

struct Ring {
    const char* name;
    std::vector<Vec2> points;
};

const Ring kRings[] = {
    {"triangle_ccw", {{0, 0}, {30, 0}, {0, 60}}},
    {"triangle_apex_below", {{0, 0}, {20, -10}, {40, 0}}},
    {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
    {"points_on_the_edges", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}}},
    {"concave_notch", {{0, 0}, {40, 0}, {40, 40}, {20, 10}, {0, 40}}},
    {"above_its_long_axis", {{0, 0}, {100, 0}, {90, 5}, {50, 8}, {10, 5}}},
    {"below_its_long_axis", {{0, 0}, {10, -5}, {50, -8}, {90, -5}, {100, 0}}},
};

class HullBuffers : public EngineTest, public ::testing::WithParamInterface<Ring> {};

TEST_P(HullBuffers, StayWithinTheirBuffers) {
    const std::vector<Vec2>& points = GetParam().points;
    const int count = static_cast<int>(points.size());
    float area = 0;
    {
        GuardedAllocations guarded;
        PhysicsShapePolygon* shape = PhysicsShapePolygon::create(points.data(), count);
        PhysicsBody* body = PhysicsBody::createPolygon(points.data(), count);
        ASSERT_NE(shape, nullptr);
        ASSERT_NE(body, nullptr);
        area = shape->getArea();
    }
    EXPECT_GT(area, 0);
}

INSTANTIATE_TEST_SUITE_P(Rings, HullBuffers, ::testing::ValuesIn(kRings),
                         [](const ::testing::TestParamInfo<Ring>& info) {
                             return std::string(info.param.name);
                         });

using RandomRings = EngineTest;

TEST_F(RandomRings, StayWithinTheirBuffers) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-500, 500);
    std::uniform_int_distribution<int> size(3, 24);
    for (int round = 0; round < 300; ++round) {
        std::vector<Vec2> points(static_cast<size_t>(size(random)));
        for (Vec2& p : points) p = Vec2(coordinate(random), coordinate(random));
        {
            GuardedAllocations guarded;
            PhysicsShapePolygon::create(points.data(), static_cast<int>(points.size()));
        }
        harness().frame();  // lets the shape go, and its pages with it
    }
}

}  // namespace
