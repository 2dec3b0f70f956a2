// The collision and contact-test rules, checked on real bodies that are stepped until they meet.

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::ContactEvent;
using testing_support::PhysicsTest;

namespace {

struct Masks {
    std::uint32_t category, contactTest, collision;
};

void apply(PhysicsBody* body, const Masks& m) {
    body->setCategoryBitmask(m.category);
    body->setContactTestBitmask(m.contactTest);
    body->setCollisionBitmask(m.collision);
}

struct PairCase {
    const char* name;
    Masks mover;   // the ball that moves
    Masks target;  // a static wall, or a second ball coming the other way
    bool targetIsBall;
    bool collides;
    bool reports;
};

// Mask values of the game's creatures, rims, steel and fences, plus one-sided and empty masks.
const PairCase kPairs[] = {
    {"creature_rim_collides_and_reports", {2, 1, 4}, {255, 255, 255}, false, true, true},
    {"collides_silently", {2, 0, 4}, {15, 15, 15}, false, true, false},
    {"fence_reports_without_colliding", {2, 1, 4}, {17, 15, 24}, false, false, true},
    {"burrower_steel_neither", {32, 32, 64}, {15, 15, 15}, false, false, false},
    {"chicken_fence_collides_and_reports", {18, 17, 20}, {17, 15, 24}, false, true, true},
    {"collision_one_sided_is_none", {1, 0, 1}, {2, 0, 1}, false, false, false},
    {"contact_test_one_sided_is_none", {1, 0, kPhysicsMaskAll}, {2, 1, kPhysicsMaskAll}, false, true, false},
    {"category_zero_neither",
     {0, kPhysicsMaskAll, kPhysicsMaskAll},
     {kPhysicsMaskAll, kPhysicsMaskAll, kPhysicsMaskAll},
     false,
     false,
     false},
    {"two_creatures_pass_silently", {2, 1, 4}, {2, 1, 4}, true, false, false},
    {"heavy_creature_collides_silently", {36, 31, 66}, {2, 1, 4}, true, true, false},
    {"two_balls_collide_and_report", {1, 1, 1}, {1, 1, 1}, true, true, true},
    {"two_balls_report_only", {1, 1, 0}, {1, 1, 0}, true, false, true},
};

class PairRules : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRules, CollisionAndContactTestAreIndependent) {
    const PairCase& c = GetParam();
    PhysicsBody* mover = ball(10, 1);
    apply(mover, c.mover);
    mover->setVelocity(Vec2(300, 0));
    place(mover, Vec2(200, 500));

    PhysicsBody* target = c.targetIsBall ? ball(10, 2) : wall(Vec2(300, 400), Vec2(300, 600), 2);
    apply(target, c.target);
    if (c.targetIsBall) {
        target->setVelocity(Vec2(-300, 0));
        place(target, Vec2(400, 500));
    } else {
        place(target, Vec2::ZERO);
    }

    stepFrames(90);  // they meet after about a fifth of a second and are far apart again after 1.5 s

    // Both kinds of target meet the mover at x = 300.
    if (c.collides) {
        EXPECT_LT(mover->getVelocity().x, 0) << "bounced back";
        EXPECT_LT(mover->getPosition().x, 300);
    } else {
        EXPECT_NEAR(mover->getVelocity().x, 300, 1e-3) << "passed through";
        EXPECT_GT(mover->getPosition().x, 400);
    }
    const std::vector<ContactEvent> expected =
        c.reports ? std::vector<ContactEvent>{{"begin", 1, 2}, {"separate", 1, 2}}
                  : std::vector<ContactEvent>{};
    EXPECT_EQ(events, expected);
}

INSTANTIATE_TEST_SUITE_P(Masks, PairRules, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<PairCase>& info) {
                             return std::string(info.param.name);
                         });

class ContactBegin : public PhysicsTest {};

TEST_F(ContactBegin, RefusingBeginLetsTheBodiesPassAndStillEndsWithSeparate) {
    acceptBegin = false;
    PhysicsBody* mover = ball(10, 1);
    mover->setContactTestBitmask(1);
    mover->setVelocity(Vec2(300, 0));
    place(mover, Vec2(200, 500));
    PhysicsBody* rim = wall(Vec2(300, 400), Vec2(300, 600), 2);
    rim->setContactTestBitmask(1);
    place(rim, Vec2::ZERO);

    stepFrames(90);

    EXPECT_NEAR(mover->getVelocity().x, 300, 1e-3);
    EXPECT_GT(mover->getPosition().x, 400);
    EXPECT_EQ(events, (std::vector<ContactEvent>{{"begin", 1, 2}, {"separate", 1, 2}}));
}

TEST_F(ContactBegin, CollisionRuleIsCheckedAgainAtEveryStep) {
    // Touching and reporting without colliding; once the collision mask opens, the ball bounces.
    PhysicsBody* mover = ball(10, 1);
    mover->setContactTestBitmask(1);
    mover->setCollisionBitmask(0);
    mover->setVelocity(Vec2(100, 0));
    place(mover, Vec2(291, 500));  // overlapping the wall
    PhysicsBody* rim = wall(Vec2(300, 400), Vec2(300, 600), 2);
    rim->setContactTestBitmask(1);
    place(rim, Vec2::ZERO);
    stepFrames(1);
    ASSERT_EQ(events.size(), 1u);
    mover->setCollisionBitmask(kPhysicsMaskAll);
    stepFrames(20);
    EXPECT_LT(mover->getVelocity().x, 0);
}

}  // namespace
