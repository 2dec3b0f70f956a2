// The effect over every cut: a blade that flashes over the chord for half a second, turned and
// stretched along it; and while the saw runs a laser whose head runs along the chord at 500 a
// second, its blade mirrored for a chord drawn right to left and never longer than itself.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite.h"
#include "game/LaserEffect.h"
#include "tests/Classes/props/props_fixture.h"

namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using namespace props_testing;

constexpr float kBladeHeight = 128;  // ui_res/o_blade1.png

// The blades flashing in the field layer.
std::vector<Sprite*> bladesOf(const HelloWorld* layer) {
    std::vector<Sprite*> found;
    for (Node* child : layer->m_pFieldLayer->getChildren()) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (sprite && child->getLocalZOrder() == 1000) found.push_back(sprite);
    }
    return found;
}

LaserEffect* laserOf(engine::Director* director) {
    for (Node* child : director->getRunningScene()->getChildren()) {
        if (auto* laser = dynamic_cast<LaserEffect*>(child)) return laser;
    }
    return nullptr;
}

TEST_F(PropTest, ACutFlashesABladeAlongItsChordForHalfASecond) {
    HelloWorld* layer = play(kSteelLevel);
    stroke(Vec2(60, 500), Vec2(580, 500));
    ASSERT_EQ(config()->m_iCutCount, 1);
    std::vector<Sprite*> blades = bladesOf(layer);
    ASSERT_EQ(blades.size(), 1u);
    const float length = 400;  // the chord from edge to edge, within a point
    EXPECT_NEAR(blades[0]->getPosition().x, 320, 1);
    EXPECT_NEAR(blades[0]->getPosition().y, 500, 1e-3);
    EXPECT_FLOAT_EQ(blades[0]->getRotation(), 270);
    EXPECT_NEAR(blades[0]->getScaleY(), 1.8f * length / kBladeHeight, 0.02f);
    EXPECT_NEAR(blades[0]->getScaleX(), 2.5f * length / kBladeHeight, 0.02f);
    EXPECT_TRUE(harness().log().contains("angle 0.0"));
    EXPECT_EQ(laserOf(director()), nullptr);
    harness().advance(0.6f);
    EXPECT_TRUE(bladesOf(layer).empty());
}

TEST_F(PropTest, TheBladeTurnsWithTheChordAndMirrorsOneDrawnRightToLeft) {
    struct Case {
        const char* what;
        Vec2 from, to;
        float rotation, scaleY;
    };
    const float degrees = 57.29578f;
    const Case cases[] = {
        {"left to right", Vec2(100, 100), Vec2(300, 100), 270, 1.8f * 200 / kBladeHeight},
        {"right to left", Vec2(300, 100), Vec2(100, 100), 270, -1.8f * 200 / kBladeHeight},
        {"rising", Vec2(100, 100), Vec2(200, 200), 225, 1.8f * std::sqrt(20000.f) / kBladeHeight},
        // A vertical chord is turned as if its first point lay 3 to the right: not a quarter turn.
        {"vertical", Vec2(300, 300), Vec2(300, 700), 270 - std::atan(400 / -3.f) * degrees,
         -1.8f * Vec2(303, 300).distance(Vec2(300, 700)) / kBladeHeight},
    };
    HelloWorld* layer = play(kSteelLevel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->laserEffectShow(c.from, c.to);
        std::vector<Sprite*> blades = bladesOf(layer);
        ASSERT_EQ(blades.size(), 1u);
        EXPECT_NEAR(blades[0]->getRotation(), c.rotation, 1e-3);
        EXPECT_NEAR(blades[0]->getScaleY(), c.scaleY, 1e-3);
        harness().advance(0.6f);
    }
}

TEST_F(PropTest, UnderTheSawACutShowsALaserThatRunsAlongTheChordAndGoes) {
    HelloWorld* layer = play(kSteelLevel);
    useProp(ENM_PROP_DIANJU);
    stroke(Vec2(60, 500), Vec2(580, 500));
    ASSERT_EQ(config()->m_iCutCount, 1);
    EXPECT_TRUE(bladesOf(layer).empty());
    EXPECT_EQ(effectsPlayed("sound/item_saw.mp3"), 1);
    LaserEffect* laser = laserOf(director());
    ASSERT_NE(laser, nullptr);
    EXPECT_NEAR(laser->getDuration(), 0.8f, 0.005f);
    EXPECT_EQ(laser->getSource(), Vec2(590, 50));
    ASSERT_NE(laser->getHead(), nullptr);
    ASSERT_NE(laser->getBeam(), nullptr);

    harness().advance(0.4f);
    const Vec2 head = laser->getHead()->getPosition();
    EXPECT_NEAR(head.y, 500, 1e-3);
    EXPECT_NEAR(head.x, 320, 10) << "half way";
    EXPECT_NEAR(laser->getBeam()->getScaleY(), head.distance(Vec2(590, 50)) / 64, 1e-3);
    harness().advance(0.5f);
    EXPECT_EQ(laserOf(director()), nullptr);
}

TEST_F(PropTest, TheLasersBladeStretchesToAtMostItsWidthEitherWay) {
    struct Case {
        const char* what;
        Vec2 start, end;
        float stretched;
    };
    const Case cases[] = {
        {"left to right", Vec2(100, 300), Vec2(350, 300), 1},
        {"right to left", Vec2(350, 300), Vec2(100, 300), -1},
    };
    play(kSteelLevel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaserEffect* laser = LaserEffect::createWithPos(c.start, c.end);
        ASSERT_NE(laser, nullptr);
        director()->getRunningScene()->addChild(laser);
        EXPECT_FLOAT_EQ(laser->getDuration(), 0.5f);
        ASSERT_NE(laser->getBlade(), nullptr);
        EXPECT_EQ(laser->getBlade()->getScaleY(), 0);
        harness().advance(0.45f);  // the head is far beyond the blade's width
        EXPECT_FLOAT_EQ(laser->getBlade()->getScaleY(), c.stretched);
        harness().advance(0.1f);
        EXPECT_EQ(laserOf(director()), nullptr);
    }

    LaserEffect* still = LaserEffect::createWithPos(Vec2(200, 200), Vec2(200, 200));
    director()->getRunningScene()->addChild(still);
    harness().frame();
    EXPECT_EQ(laserOf(director()), nullptr) << "a chord of length 0 goes in its first frame";
}

}  // namespace
