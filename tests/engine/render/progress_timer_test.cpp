/*
 * Checks the shape a ProgressTimer shows for a percentage and the actions that change that
 * percentage over time. The geometry tests read the vertices directly after a setter, with no
 * scene or frame. The action and drawing tests put the timer in a running scene and advance the
 * harness, because actions and recorded commands depend on it. Positions are in the timer's own 40
 * x 30 space, with y growing upwards.
 */
#include "engine/render/progress_timer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/progress_actions.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/render_test.h"

namespace {

using engine::ProgressFromTo;
using engine::ProgressTimer;
using engine::ProgressTo;
using engine::Vec2;

class ProgressTimerTest : public render_tests::RenderTest {
  protected:
    // The timer takes its content size from the sprite, and starts as radial at 0 percent.
    ProgressTimer* ring() { return ProgressTimer::create(engine::Sprite::create("box_40x30.png")); }
};

// Compares in order, so the vertex sequence counts as well as the positions. The ASSERT leaves
// this helper on a size mismatch, before the loop could index past the shorter list; the calling
// test goes on.
void expectPoints(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(actual[i].fuzzyEquals(expected[i], 1e-3f)) << i;
}

TEST_F(ProgressTimerTest, PercentageIsAClampedFloat) {
    ProgressTimer* timer = ring();
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
    EXPECT_EQ(timer->getPercentage(), 0.f);
    EXPECT_EQ(timer->getContentSize(), engine::Size(40, 30));
    timer->setPercentage(37.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 37.5f);
    // Values outside 0 to 100 are pulled to the nearer end: 140 becomes 100 and -3 becomes 0.
    timer->setPercentage(140);
    EXPECT_EQ(timer->getPercentage(), 100.f);
    timer->setPercentage(-3);
    EXPECT_EQ(timer->getPercentage(), 0.f);
}

TEST_F(ProgressTimerTest, ProgressToMovesFromTheCurrentPercentage) {
    engine::Scene* scene = runScene();
    ProgressTimer* timer = ring();
    scene->addChild(timer);
    timer->setPercentage(20);
    timer->runAction(ProgressTo::create(1, 70));
    harness().advance(0.5f);
    // Halfway from 20 to 70 is 20 + 50 * 0.5 = 45. The tolerance covers time being added up in
    // steps, while the end value must be met.
    EXPECT_NEAR(timer->getPercentage(), 45, 0.01);
    harness().advance(0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 70);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);
    // The action is given a duration and a target but no start, so there is nothing to go back to
    // and reverse gives null.
    EXPECT_EQ(ProgressTo::create(1, 50)->reverse(), nullptr);
}

TEST_F(ProgressTimerTest, ProgressFromToAndItsReverse) {
    engine::Scene* scene = runScene();
    ProgressTimer* timer = ring();
    scene->addChild(timer);
    timer->setPercentage(90);
    ProgressFromTo* down = ProgressFromTo::create(2, 100, 0);
    // The reverse runs from 0 to 100 in 2 seconds. It sets its own start, so the 90 above is
    // discarded: after 0.5 seconds the value is 25, not something above 90.
    timer->runAction(down->reverse());
    harness().advance(0.5f);
    EXPECT_NEAR(timer->getPercentage(), 25, 0.01);
    // 0.5 + 1.6 passes the 2-second duration, so the action has ended and been removed.
    harness().advance(1.6f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressTimerTest, ProgressOnANodeThatIsNoTimerLogs) {
    engine::Scene* scene = runScene();
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    // A plain node has no percentage to change; the action reports this in the log when it runs.
    node->runAction(ProgressTo::create(0.1f, 50));
    harness().advance(0.2f);
    EXPECT_TRUE(harness().log().contains("not a progress timer"));
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTheTop) {
    ProgressTimer* timer = ring();  // 40 x 30, centre (20, 15)
    EXPECT_TRUE(timer->getVertices().empty());
    timer->setPercentage(25);
    // A quarter turn goes from the top middle to the right middle. The corner (40, 30) is inserted
    // between them, as a straight edge would cut it off.
    expectPoints(timer->getVertices(), {Vec2(20, 15), Vec2(20, 30), Vec2(40, 30), Vec2(40, 15)});
    timer->setPercentage(50);
    // Half a turn passes a second corner, (40, 0), and ends at the bottom middle.
    expectPoints(timer->getVertices(), {Vec2(20, 15), Vec2(20, 30), Vec2(40, 30), Vec2(40, 0), Vec2(20, 0)});
    timer->setReverseDirection(true);
    // Reversing mirrors the sweep to the left side, so the corners have x = 0 while the start and
    // end stay put.
    expectPoints(timer->getVertices(), {Vec2(20, 15), Vec2(20, 30), Vec2(0, 30), Vec2(0, 0), Vec2(20, 0)});
    timer->setPercentage(100);
    EXPECT_EQ(timer->getVertices().size(), 7u);  // centre, top, four corners, top again
}

TEST_F(ProgressTimerTest, BarGrowsFromTheMidpointAlongItsRate) {
    ProgressTimer* timer = ring();
    timer->setType(ProgressTimer::Type::BAR);
    // The midpoint's x of 0 pins the bar to the left edge, and the rate (1, 0) lets just the width
    // change: 25 percent of 40 is 10, at the full height of 30.
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(25);
    expectPoints(timer->getVertices(), {Vec2(0, 0), Vec2(10, 0), Vec2(10, 30), Vec2(0, 30)});
    timer->setReverseDirection(true);
    // Reversed, the same 10-wide strip lies at the opposite edge, from 40 - 10 = 30 to 40.
    expectPoints(timer->getVertices(), {Vec2(30, 0), Vec2(40, 0), Vec2(40, 30), Vec2(30, 30)});
}

TEST_F(ProgressTimerTest, DrawsTheShownRegionOnly) {
    engine::Scene* scene = runScene();
    ProgressTimer* timer = ring();
    scene->addChild(timer);
    harness().frame();
    // At 0 percent there are no vertices, so no command is recorded at all.
    EXPECT_TRUE(lastFrame().empty());
    timer->setPercentage(25);
    harness().frame();
    ASSERT_EQ(lastFrame().size(), 1u);
    EXPECT_EQ(lastFrame()[0].kind, "ProgressTimer");
    // The same four points as the quarter turn in the radial test.
    EXPECT_EQ(lastFrame()[0].vertices, 4u);
}

}  // namespace
