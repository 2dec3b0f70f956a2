/*
 * Draws a progress timer, a motion streak and particles on a headless screen and judges them by
 * single pixels. Each test fills a scene and then steps it: harness().frame() and advance() only
 * move time on, while drawFrame() runs one more frame and reads the screen. at() samples that last
 * reading, so a change to a node shows only after another drawFrame().
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/render/motion_streak.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "tests/engine/gl/gl_test.h"

namespace {

using namespace gl_tests;
using testing_support::hex;

class EffectsPixelTest : public GLTest {};

TEST_F(EffectsPixelTest, AProgressTimerShowsOnlyItsShareOfTheSprite) {
    engine::Scene* scene = runScene();
    engine::ProgressTimer* timer = engine::ProgressTimer::create(
        engine::Sprite::createWithTexture(textureOf(std::vector<Pixel>(100 * 100, kWhite), 100, 100)));
    timer->setPosition(320, 480);  // covers 270..370 x 430..530
    scene->addChild(timer);
    struct Case {
        const char* name;
        engine::ProgressTimer::Type type;
        float percentage;
        engine::Vec2 lit, dark;
    };
    // The points lie 25 off the centre (320, 480), one in each quadrant used. A clockwise quarter
    // from the top lights the upper right, (345, 505); three quarters also reach the lower left,
    // (295, 455), but not the upper left, (295, 505). Half a bar lights x from 270 to 320, so 290
    // is lit and 350 dark.
    const Case cases[] = {
        {"radial quarter, clockwise from the top",
         engine::ProgressTimer::Type::RADIAL,
         25,
         {345, 505},
         {295, 505}},
        {"radial three quarters", engine::ProgressTimer::Type::RADIAL, 75, {295, 455}, {295, 505}},
        {"bar half from the left", engine::ProgressTimer::Type::BAR, 50, {290, 480}, {350, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timer->setType(c.type);
        if (c.type == engine::ProgressTimer::Type::BAR) {
            // The same timer serves all cases and these two settings are not put back, so a radial
            // case added after the bar one would run with them.
            timer->setMidpoint(engine::Vec2(0, 0.5f));
            timer->setBarChangeRate(engine::Vec2(1, 0));
        }
        timer->setPercentage(c.percentage);
        drawFrame();
        EXPECT_EQ(hex(at(int(c.lit.x), int(c.lit.y))), hex(kWhite));
        EXPECT_EQ(hex(at(int(c.dark.x), int(c.dark.y))), hex(kBlack));
        EXPECT_EQ(hex(at(380, 480)), hex(kBlack));  // outside the sprite
    }
}

TEST_F(EffectsPixelTest, AStreakFollowsItsPathAndParticlesShowAtTheEmitter) {
    engine::Scene* scene = runScene();
    engine::MotionStreak* streak =
        engine::MotionStreak::create(2, 1, 10, engine::Color3B(0, 255, 0), textureOf({kWhite}, 1, 1));
    streak->setPosition(100, 200);
    scene->addChild(streak);
    for (int x = 100; x <= 300; x += 20) {
        streak->setPosition(float(x), 200);
        // A frame after each move lets the streak take in every position on the way, from 100 to
        // 300 in steps of 20; x = 200, sampled below, is one of them.
        harness().frame();
    }
    engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::createWithTotalParticles(10);
    // Equal start and end values keep a particle's look the same at any age, so the pixel checks
    // do not hang on timing.
    particles->setStartSize(40);
    particles->setEndSize(40);
    particles->setStartColor(engine::Color4F(1, 0, 0, 1));
    particles->setEndColor(engine::Color4F(1, 0, 0, 1));
    particles->setLife(5);
    particles->setEmissionRate(600);
    particles->setPosition(500, 700);
    scene->addChild(particles);
    harness().frame();
    drawFrame();
    // Along the path, fading with the points' age: green alone.
    const Pixel path = at(200, 200);
    // Green sits in bits 16 to 23 and may have faded a little, so it only needs to exceed 0xC0.
    // The mask in the next check keeps red and blue, which must both be zero, and leaves alpha
    // out.
    EXPECT_GT((path >> 16) & 0xFF, 0xC0u) << hex(path);
    EXPECT_EQ(path & 0xFF00FF00, 0x000000FFu & 0xFF00FF00) << hex(path);
    EXPECT_EQ(hex(at(200, 220)), hex(kBlack));  // beyond the stroke's width
    EXPECT_EQ(hex(at(500, 700)), hex(kRed));
    EXPECT_EQ(hex(at(500, 730)), hex(kBlack));
}

TEST_F(EffectsPixelTest, ParticlesDrawWhereTheyHaveFlownAndFollowTheirPositionType) {
    using Type = engine::ParticleSystem::PositionType;
    struct Case {
        const char* name;
        Type type;
        bool moveParent;  // else the emitter moves; either by 200 to the right after the birth
        int expectedX;    // where the particle shows, at y = 500 + its flight
    };
    const Case cases[] = {
        {"free, the emitter moves", Type::FREE, false, 200},
        {"free, the parent moves", Type::FREE, true, 200},
        {"relative, the emitter moves", Type::RELATIVE, false, 200},
        {"relative, the parent moves", Type::RELATIVE, true, 400},
        {"grouped, the emitter moves", Type::GROUPED, false, 400},
        {"grouped, the parent moves", Type::GROUPED, true, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = runScene();
        engine::Node* parent = engine::Node::create();
        scene->addChild(parent);
        // With room for one particle and a life of 10 s, the one born first is the only one
        // throughout, so an old particle cannot be confused with one born after the move.
        engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::createWithTotalParticles(1);
        particles->setStartSize(20);
        particles->setEndSize(20);
        particles->setStartColor(engine::Color4F(1, 0, 0, 1));
        particles->setEndColor(engine::Color4F(1, 0, 0, 1));
        particles->setLife(10);
        particles->setEmissionRate(60);
        engine::ParticleMotion up;
        up.angle = {90, 0};
        up.speed = {60, 0};
        particles->setMotion(up);
        particles->setPositionType(c.type);
        particles->setPosition(200, 500);
        parent->addChild(particles);
        harness().advance(1);  // born in the first frame, flown up about 59 points since
        (c.moveParent ? static_cast<engine::Node*>(parent) : particles)
            ->setPosition((c.moveParent ? engine::Vec2(200, 0) : engine::Vec2(400, 500)));
        // The move comes after the flight, so the position type alone decides whether the living
        // particle shifts with it.
        drawFrame();
        EXPECT_EQ(hex(at(c.expectedX, 560)), hex(kRed));
        EXPECT_EQ(hex(at(c.expectedX, 500)), hex(kBlack));  // it has left the emitter
        // 600 - x swaps 200 and 400, so this looks at the place where the particle would be under
        // the opposite behaviour.
        EXPECT_EQ(hex(at(600 - c.expectedX, 560)), hex(kBlack));
    }
}

}  // namespace
