/*
 * Checks clipping layouts on the drawn frame: first by probing pixels of two overlapping clipped
 * panels, then by the order of the render commands for a panel that has no children.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/layout.h"
#include "tests/engine/gl/gl_test.h"

namespace {

using namespace gl_tests;
using testing_support::hex;

TEST_F(GLTest, AClippingLayoutDrawsItsChildrenOnlyInsideItself) {
    engine::Scene* scene = runScene();
    engine::ui::Layout* outer = engine::ui::Layout::create();
    outer->setContentSize(engine::Size(200, 200));
    outer->setPosition(engine::Vec2(100, 100));  // 100..300
    outer->setClippingEnabled(true);
    engine::ui::Layout* inner = engine::ui::Layout::create();
    inner->setContentSize(engine::Size(200, 200));
    inner->setPosition(engine::Vec2(100, 100));  // 200..400 in the world
    inner->setClippingEnabled(true);
    // One pixel scaled to 600 and centred on the inner layout's corner at (200, 200) reaches from
    // -100 to 500. It covers the three probes around the panels, so only clipping can leave one of
    // them black.
    engine::Sprite* red = engine::Sprite::createWithTexture(textureOf({kRed}, 1, 1));
    red->setScale(600);
    inner->addChild(red);
    outer->addChild(inner);
    scene->addChild(outer);
    engine::ui::Layout* plain = engine::ui::Layout::create();  // a solid background, unclipped
    plain->setContentSize(engine::Size(100, 100));
    plain->setPosition(engine::Vec2(450, 600));
    plain->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    plain->setBackGroundColor(engine::Color3B(0, 0, 255));
    scene->addChild(plain);
    drawFrame();
    // The panels overlap in 200..300 alone. Nested clipping has to intersect, since the inner
    // rectangle by itself would let (350, 350) through.
    EXPECT_EQ(hex(at(250, 250)), hex(kRed));    // inside both
    EXPECT_EQ(hex(at(150, 150)), hex(kBlack));  // the outer one only
    EXPECT_EQ(hex(at(350, 350)), hex(kBlack));  // the inner one only
    EXPECT_EQ(hex(at(500, 650)), hex(kBlue));
}

// Its own background is drawn inside its scissor too, children or none.
TEST_F(GLTest, AClippingLayoutWithoutChildrenStillSetsItsScissor) {
    engine::Scene* scene = runScene();
    engine::ui::Layout* panel = engine::ui::Layout::create();
    panel->setContentSize(engine::Size(200, 200));
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    drawFrame();
    const std::vector<std::string> kinds = lastFrameKinds();
    // front() and back() need a non-empty list, so an empty one ends the test here.
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), "ScissorOn");
    EXPECT_EQ(kinds.back(), "ScissorOff");
}

}  // namespace
