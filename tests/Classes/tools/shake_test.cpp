// Shake: random jolts around the start position, put back at the end.
#include <gtest/gtest.h>

#include "Shake.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::Vec2;

// Runs Shake actions on a node parked at (100, 200) and measures how far it strays from there. The
// watch helper plays an action to just short of its end and reports which axes moved, so a test
// that gives one axis a strength of 0 can tell the two apart. The node has to stand in the running
// scene before an action is started on it, which SetUp sees to. The last test needs no node and
// compares the random mapping with the engine's seeded stream.
class ShakeTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Scene* scene = engine::Scene::create();
        m_node = engine::Node::create();
        m_node->setPosition(100, 200);
        scene->addChild(m_node);
        harness().runScene(scene);
    }
    // Runs `shake` frame by frame, checking every offset against the strengths; whether the node
    // moved along each axis.
    std::pair<bool, bool> watch(engine::FiniteTimeAction* shake, float strengthX, float strengthY) {
        m_node->runAction(shake);
        bool movedX = false, movedY = false;
        // One frame short of the end at 60 frames a second: 0.5 s gives 30 - 1 = 29 frames. The
        // action is still running when this returns.
        const int frames = static_cast<int>(shake->getDuration() * 60) - 1;
        for (int i = 0; i < frames; ++i) {
            harness().frame();
            const Vec2 offset = m_node->getPosition() - Vec2(100, 200);
            EXPECT_LE(std::abs(offset.x), std::abs(strengthX));
            EXPECT_LE(std::abs(offset.y), std::abs(strengthY));
            // One offset other than zero is enough, since a single random jolt may well be tiny or
            // zero.
            movedX = movedX || offset.x != 0;
            movedY = movedY || offset.y != 0;
        }
        return {movedX, movedY};
    }

    engine::Node* m_node = nullptr;
};

TEST_F(ShakeTest, JoltsWithinTheStrengthsAndPutsTheNodeBack) {
    const auto moved = watch(Shake::create(0.5f, 10, 4), 10, 4);
    EXPECT_TRUE(moved.first);
    EXPECT_TRUE(moved.second);
    // Carries the action over its last frame; only then is the node expected exactly at its start.
    harness().advance(0.1f);
    EXPECT_EQ(m_node->getPosition(), Vec2(100, 200));
}

TEST_F(ShakeTest, TheReverseNegatesEachAxisByItsOwnStrength) {
    // Shaking along x only: the reverse must not start shaking y with the x strength.
    const auto moved = watch(Shake::create(0.5f, 10, 0)->reverse(), 10, 0);
    EXPECT_TRUE(moved.first);
    EXPECT_FALSE(moved.second);
}

TEST_F(ShakeTest, AStoppedShakePutsTheNodeBack) {
    Shake* shake = Shake::create(2, 30);
    m_node->runAction(shake);
    // 0.3 s of 2 s: the stop call ends the shake here, not its duration.
    harness().advance(0.3f);
    m_node->stopAction(shake);
    EXPECT_EQ(m_node->getPosition(), Vec2(100, 200));
}

TEST_F(ShakeTest, AClonedShakeKeepsDurationAndStrengths) {
    Shake* clone = Shake::create(0.5f, 0, 6)->clone();
    EXPECT_FLOAT_EQ(clone->getDuration(), 0.5f);
    const auto moved = watch(clone, 0, 6);
    EXPECT_FALSE(moved.first);
    EXPECT_TRUE(moved.second);
}

TEST_F(ShakeTest, RangeRandomIsTheLinearMapOfTheSharedStream) {
    engine::srand48(7);
    const long r = engine::lrand48();
    // The same seed replays the stream, so fgRangeRand draws the same r as the direct call above.
    engine::srand48(7);
    // r lies in 0..2^31 - 1, so the quotient is a fraction from 0 up to 1. An r of 2^30 gives 0.5
    // and the value -5 + 20 * 0.5 = 5.
    EXPECT_FLOAT_EQ(Shake::fgRangeRand(-5, 15), -5 + 20 * static_cast<float>(r / 2147483648.0));
    for (int i = 0; i < 1000; ++i) {
        const float value = Shake::fgRangeRand(-3, 3);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 3);
    }
}

}  // namespace
