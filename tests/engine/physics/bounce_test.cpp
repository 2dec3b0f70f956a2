// Restitution 1 and friction 0 keep a ball's speed: the game's creatures run on this for minutes.

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

class Bounce : public PhysicsTest {};

TEST_F(Bounce, BallBetweenEdgesKeepsItsSpeedAndStaysInside) {
    // A box of four edges, 400 x 300, and a ball crossing it diagonally.
    const Vec2 lo(120, 330), hi(520, 630);
    place(wall(Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), 10), Vec2::ZERO);
    place(wall(Vec2(hi.x, lo.y), Vec2(hi.x, hi.y), 11), Vec2::ZERO);
    place(wall(Vec2(hi.x, hi.y), Vec2(lo.x, hi.y), 12), Vec2::ZERO);
    place(wall(Vec2(lo.x, hi.y), Vec2(lo.x, lo.y), 13), Vec2::ZERO);
    PhysicsBody* b = ball(12, 1);
    b->setMass(4);
    b->setVelocity(Vec2(150, 190));
    Node* node = place(b, Vec2(320, 480));
    const float speed = b->getVelocity().length();

    int bouncesX = 0;
    float lastVx = b->getVelocity().x;
    for (int frame = 0; frame < 60 * 60; ++frame) {  // one minute of play
        stepFrames(1);
        const Vec2 p = b->getPosition();
        ASSERT_GT(p.x, lo.x) << "frame " << frame;
        ASSERT_LT(p.x, hi.x) << "frame " << frame;
        ASSERT_GT(p.y, lo.y) << "frame " << frame;
        ASSERT_LT(p.y, hi.y) << "frame " << frame;
        ASSERT_NEAR(b->getVelocity().length(), speed, speed * 0.01f) << "frame " << frame;
        if ((b->getVelocity().x > 0) != (lastVx > 0)) ++bouncesX;
        lastVx = b->getVelocity().x;
    }
    EXPECT_GE(bouncesX, 22);  // 150 pt/s across 376 pt for a minute: 24 crossings
    EXPECT_TRUE(node->getPosition().fuzzyEquals(b->getPosition(), 1e-3f)) << "the body drives its node";
}

}  // namespace
