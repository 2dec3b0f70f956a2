#include <gtest/gtest.h>

#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "tests/engine/gl/gl_test.h"

namespace {

using namespace gl_tests;
using testing_support::hex;

class ClippingPixelTest : public GLTest {
  protected:
    // A clipping node whose content is a red layer over the whole screen and whose stencil is
    // `stencil`.
    engine::ClippingNode* clipRedBy(engine::Node* stencil, bool inverted) {
        engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
        clip->setInverted(inverted);
        clip->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 640, 960));
        return clip;
    }
};

TEST_F(ClippingPixelTest, ContentShowsOnlyInsideTheStencilOrOnlyOutsideWhenInverted) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        engine::Scene* scene = runScene();
        // An L-shaped stencil: a concave outline must clip exactly, not as its hull.
        engine::DrawNode* stencil = engine::DrawNode::create();
        const engine::Vec2 shape[] = {{100, 100}, {300, 100}, {300, 200}, {200, 200}, {200, 400}, {100, 400}};
        stencil->drawSolidPoly(shape, 6, engine::Color4F(1, 1, 1, 1));
        scene->addChild(clipRedBy(stencil, inverted));
        drawFrame();
        const Pixel inside = inverted ? kBlack : kRed, outside = inverted ? kRed : kBlack;
        EXPECT_EQ(hex(at(150, 150)), hex(inside));
        EXPECT_EQ(hex(at(250, 150)), hex(inside));
        EXPECT_EQ(hex(at(150, 350)), hex(inside));
        EXPECT_EQ(hex(at(250, 300)), hex(outside));  // in the hull, not in the L
        EXPECT_EQ(hex(at(50, 50)), hex(outside));
        EXPECT_EQ(hex(at(500, 800)), hex(outside));
    }
}

TEST_F(ClippingPixelTest, NestedClipsShowOnlyWhereBothAllow) {
    engine::Scene* scene = runScene();
    engine::DrawNode* outerStencil = engine::DrawNode::create();
    outerStencil->drawSolidRect(engine::Vec2(100, 100), engine::Vec2(300, 300), engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* outer = engine::ClippingNode::create(outerStencil);
    engine::DrawNode* innerStencil = engine::DrawNode::create();
    innerStencil->drawSolidRect(engine::Vec2(200, 200), engine::Vec2(400, 400), engine::Color4F(1, 1, 1, 1));
    outer->addChild(clipRedBy(innerStencil, false));
    scene->addChild(outer);
    // Drawn after the clips close, a blue square shows whole.
    engine::Sprite* after = engine::Sprite::createWithTexture(textureOf({kBlue}, 1, 1));
    after->setScale(20);
    after->setPosition(500, 500);
    scene->addChild(after);
    drawFrame();
    EXPECT_EQ(hex(at(250, 250)), hex(kRed));
    EXPECT_EQ(hex(at(150, 150)), hex(kBlack));  // outer only
    EXPECT_EQ(hex(at(350, 350)), hex(kBlack));  // inner only
    EXPECT_EQ(hex(at(500, 500)), hex(kBlue));
}

TEST_F(ClippingPixelTest, AnAlphaThresholdLetsOnlyTheStencilsMoreOpaquePixelsCount) {
    engine::Scene* scene = runScene();
    // Left half opaque, right half at a quarter alpha.
    engine::Sprite* stencil = engine::Sprite::createWithTexture(textureOf({0xFFFFFFFF, 0xFFFFFF40}, 2, 1));
    stencil->setScale(100);  // 200 x 100 around its position
    stencil->setPosition(320, 480);
    engine::ClippingNode* clip = clipRedBy(stencil, false);
    clip->setAlphaThreshold(0.5f);
    scene->addChild(clip);
    drawFrame();
    EXPECT_EQ(hex(at(270, 480)), hex(kRed));
    EXPECT_EQ(hex(at(370, 480)), hex(kBlack));

    clip->setAlphaThreshold(1);  // every drawn pixel counts
    drawFrame();
    EXPECT_EQ(hex(at(370, 480)), hex(kRed));
    EXPECT_EQ(hex(at(450, 480)), hex(kBlack));
}

}  // namespace
