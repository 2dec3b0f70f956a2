/*
 * Moves a MotionStreak about and checks which points it keeps, how they fade and what it records
 * for drawing. A streak samples its own position as time advances, so a test sets a position, runs
 * a frame and then reads the points or the last frame's commands. Point tests put the streak in a
 * running scene, since otherwise the harness's frames would not reach it.
 */
#include "engine/render/motion_streak.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "tests/engine/render/render_test.h"

namespace {

using engine::MotionStreak;
using engine::Vec2;

class MotionStreakTest : public render_tests::RenderTest {
  protected:
    // The defaults are a fade of 0.2 seconds and a minimum step of 3; a test passes others when it
    // needs a different point limit. The picture is found through the search path that the base
    // fixture adds.
    MotionStreak* blade(float fade = 0.2f, float minSegment = 3) {
        return MotionStreak::create(fade, minSegment, 24, engine::Color3B::WHITE, "box_40x30.png");
    }
};

TEST_F(MotionStreakTest, SettingsAreKept) {
    MotionStreak* streak = blade();
    EXPECT_FLOAT_EQ(streak->getFadeTime(), 0.2f);
    EXPECT_FLOAT_EQ(streak->getMinSegment(), 3);
    EXPECT_FLOAT_EQ(streak->getStroke(), 24);
    EXPECT_EQ(streak->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(streak->getTexture(), engine::TextureCache::getInstance()->getTextureForKey("box_40x30.png"));
    // The two limits used in these tests both fit 60 points a second plus two: 0.2 * 60 + 2 = 14
    // here, and 0.1 * 60 + 2 = 8 further down.
    EXPECT_EQ(streak->getMaxPoints(), 14u);
    EXPECT_FALSE(streak->isStartingPositionInitialized());
}

TEST_F(MotionStreakTest, TakesPointsOnlyOnceItsPositionIsInitialised) {
    engine::Scene* scene = runScene();
    MotionStreak* streak = blade();
    scene->addChild(streak);
    harness().advance(0.1f);
    EXPECT_TRUE(streak->getPoints().empty());
    // Setting the flag is enough to start sampling: the next frame takes the node's default
    // position (0, 0) as the first point.
    streak->setStartingPositionInitialized(true);
    harness().frame();
    ASSERT_EQ(streak->getPoints().size(), 1u);
    EXPECT_EQ(streak->getPoints()[0].position, Vec2(0, 0));
}

TEST_F(MotionStreakTest, AddsPointsAtTheMinimumSegmentAndFadesThem) {
    engine::Scene* scene = runScene();
    MotionStreak* streak = blade();
    scene->addChild(streak);
    // setPosition also marks the starting position as initialised, so no separate call is needed.
    streak->setPosition(100, 100);
    EXPECT_TRUE(streak->isStartingPositionInitialized());
    harness().frame();
    // The step is about 1.41 long. The next position is measured from the last point taken, (100,
    // 100), and at 10 away it counts.
    streak->setPosition(101, 101);  // closer than 3: no point
    harness().frame();
    streak->setPosition(110, 100);
    harness().frame();
    ASSERT_EQ(streak->getPoints().size(), 2u);
    EXPECT_EQ(streak->getPoints()[0].position, Vec2(100, 100));
    EXPECT_EQ(streak->getPoints()[1].position, Vec2(110, 100));
    // The older point has already lost some opacity, while the one added in this frame still has
    // the full value.
    EXPECT_LT(streak->getPoints()[0].opacity, streak->getPoints()[1].opacity);
    EXPECT_FLOAT_EQ(streak->getPoints()[1].opacity, 1);

    ASSERT_EQ(lastFrame().size(), 1u);
    EXPECT_EQ(lastFrame()[0].kind, "MotionStreak");
    // Two points give four vertices, enough for one quad.
    EXPECT_EQ(lastFrame()[0].vertices, 4u);

    harness().advance(0.25f);  // both are older than the fade time now; the standing node adds one
    // The minimum step does not hold back the first point of an empty streak, so the node gets a
    // point without moving.
    ASSERT_EQ(streak->getPoints().size(), 1u);
    harness().frame();
    EXPECT_TRUE(lastFrame().empty()) << "one point draws nothing";
}

// The ribbon's points are in the parent's space: it is recorded through the parent's world transform
// (which only its own visit hears of: it has no children).
TEST_F(MotionStreakTest, IsRecordedInItsParentsWorldSpace) {
    engine::Scene* scene = runScene();
    engine::Node* holder = engine::Node::create();
    holder->setPosition(100, 50);
    scene->addChild(holder);
    MotionStreak* streak = blade();
    holder->addChild(streak);
    // Not redundant, though (0, 0) is the default: the call initialises the starting position.
    // Without it the first frame would take no point, and the single point of the second would
    // draw nothing.
    streak->setPosition(0, 0);
    harness().frame();
    streak->setPosition(20, 0);
    harness().frame();
    ASSERT_EQ(lastFrame().size(), 1u);
    // The holder's offset alone. Adding the streak's own position would give 120, shifting points
    // that already contain it.
    EXPECT_EQ(lastFrame()[0].transform.tx, 100);
    EXPECT_EQ(lastFrame()[0].transform.ty, 50);
}

TEST_F(MotionStreakTest, KeepsAtMostItsMaximumAndResetForgetsAll) {
    engine::Scene* scene = runScene();
    MotionStreak* streak = blade(0.1f, 1);  // at most 8 points
    scene->addChild(streak);
    // The steps of 10 exceed the minimum of 1, so distance rejects none of the 20 positions; the
    // last is 10 * 19 = 190.
    for (int i = 0; i < 20; ++i) {
        streak->setPosition(float(10 * i), 0);
        harness().frame();
    }
    // An upper bound and not an exact count, because fading may remove points as well. The newest
    // must survive.
    EXPECT_LE(streak->getPoints().size(), 8u);
    EXPECT_EQ(streak->getPoints().back().position, Vec2(190, 0));
    streak->reset();
    EXPECT_TRUE(streak->getPoints().empty());
    // reset drops the points but keeps the flag, so sampling can resume without another
    // setPosition.
    EXPECT_TRUE(streak->isStartingPositionInitialized());
}

TEST_F(MotionStreakTest, MissingTextureLogsAndStillWorks) {
    MotionStreak* streak = MotionStreak::create(0.3f, 1, 16, engine::Color3B::WHITE, "absent.png");
    // A missing picture does not make create fail: the streak exists with a null texture, and the
    // log names the file.
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->getTexture(), nullptr);
    EXPECT_TRUE(harness().log().contains("absent.png"));
}

}  // namespace
