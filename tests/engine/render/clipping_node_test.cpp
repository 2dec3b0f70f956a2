/*
 * Checks that a clipping node draws its stencil, then its children, between marker commands, and
 * that it manages the stencil's life although the stencil is not its child. Draw order is read
 * from the commands recorded for the last frame. Entering or leaving the running scene, or
 * replacing the stencil, must start and stop the stencil along with the node.
 */
#include "engine/render/clipping_node.h"

#include <gtest/gtest.h>

#include "engine/actions/interval_actions.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "tests/engine/render/render_test.h"

namespace {

using engine::ClippingNode;
using engine::DrawNode;
using engine::Vec2;

class ClippingNodeTest : public render_tests::RenderTest {
  protected:
    // A fresh right triangle on each call, so a test can ask for two distinct stencils. With a
    // border width of 0 only the fill matters.
    DrawNode* triangleStencil() {
        DrawNode* stencil = DrawNode::create();
        const Vec2 points[] = {Vec2(0, 0), Vec2(30, 0), Vec2(0, 30)};
        stencil->drawPolygon(points, 3, engine::Color4F(0, 1, 0, 0.5f), 0, engine::Color4F(0, 1, 0, 0.5f));
        return stencil;
    }
};

TEST_F(ClippingNodeTest, DrawsTheStencilThenTheContent) {
    engine::Scene* scene = runScene();
    ClippingNode* clip = ClippingNode::create(triangleStencil());
    clip->addChild(engine::Sprite::create("box_40x30.png"), 1, 200);
    scene->addChild(engine::Sprite::create("sheet.png"), 0);
    scene->addChild(clip, 1);
    harness().frame();
    // The plain sprite has the lower z order and comes first, outside the markers. The stencil's
    // DrawNode lies between the stencil and content markers, the child between content and end.
    EXPECT_EQ(lastFrameKinds(),
              (std::vector<std::string>{"Sprite", "ClippingNode.stencil", "DrawNode", "ClippingNode.content",
                                        "Sprite", "ClippingNode.end"}));
    EXPECT_EQ(lastFrame()[2].node, clip->getStencil());
    EXPECT_EQ(lastFrame()[4].node, clip->getChildByTag(200));
}

// A walk draws most childless nodes without calling their visit; a clipping node's stencil is drawn
// by its own.
TEST_F(ClippingNodeTest, WithoutChildrenItStillDrawsItsStencil) {
    engine::Scene* scene = runScene();
    scene->addChild(ClippingNode::create(triangleStencil()));
    harness().frame();
    // With no children the content section is empty, but its markers are still issued.
    EXPECT_EQ(lastFrameKinds(), (std::vector<std::string>{"ClippingNode.stencil", "DrawNode",
                                                           "ClippingNode.content", "ClippingNode.end"}));
}

TEST_F(ClippingNodeTest, SettingsAreRecorded) {
    ClippingNode* clip = ClippingNode::create();
    EXPECT_FALSE(clip->isInverted());
    EXPECT_EQ(clip->getAlphaThreshold(), 1.f);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.05f);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
    EXPECT_EQ(clip->getStencil(), nullptr);
}

TEST_F(ClippingNodeTest, WithoutAStencilOnlyAnInvertedNodeShowsItsContent) {
    engine::Scene* scene = runScene();
    ClippingNode* clip = ClippingNode::create();
    clip->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 200)));
    clip->addChild(engine::Sprite::create("box_40x30.png"));
    scene->addChild(clip);
    harness().frame();
    // With no stencil nothing passes the clip, so the children and even the markers are left out.
    // Inverting turns that round and lets the content through.
    EXPECT_TRUE(lastFrame().empty());
    clip->setInverted(true);
    harness().frame();
    const auto kinds = lastFrameKinds();
    // Only the presence of the sprite is checked, because the colour layer adds a command of its
    // own.
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "Sprite"), kinds.end());
}

// A spotlight's stencil shrinks by an action: the stencil is not a child, yet it runs while the
// clipping node is in the running scene, and stops with it.
TEST_F(ClippingNodeTest, StencilActionsRunWithTheClippingNode) {
    engine::Scene* scene = runScene();
    engine::Sprite* stencil = engine::Sprite::create("box_40x30.png");
    // Holds the stencil for the scale checks after the clipping node is taken out of the scene.
    engine::RefPtr<engine::Sprite> keep(stencil);
    stencil->setScale(5);
    stencil->runAction(engine::ScaleTo::create(1.5f, 2));
    // The node has no parent while the first half second runs, so this reference alone keeps it
    // through the emptying of the autorelease pool.
    engine::RefPtr<ClippingNode> clip(ClippingNode::create(stencil));
    clip->setInverted(true);
    harness().advance(0.5f);
    EXPECT_FLOAT_EQ(stencil->getScale(), 5) << "not in the scene yet";
    scene->addChild(clip);
    // The action needs 1.5 s counted from here, because the earlier half second did not advance
    // it.
    harness().advance(1.6f);
    EXPECT_FLOAT_EQ(stencil->getScale(), 2);

    stencil->runAction(engine::ScaleTo::create(1, 4));
    clip->removeFromParent();
    harness().advance(1.2f);
    // The new action would have reached 4 after 1 s. A scale still at 2 after 1.2 s shows that it
    // never ran.
    EXPECT_FLOAT_EQ(stencil->getScale(), 2) << "removal with clean-up stops the stencil's actions";
}

TEST_F(ClippingNodeTest, ReplacingTheStencilOfARunningNode) {
    engine::Scene* scene = runScene();
    ClippingNode* clip = ClippingNode::create(triangleStencil());
    scene->addChild(clip);
    engine::Node* old = clip->getStencil();
    EXPECT_TRUE(old->isRunning());
    // Replacing the stencil drops the node's hold on the old one, so this reference is needed to
    // ask it whether it is still running.
    engine::RefPtr<engine::Node> keep(old);
    clip->setStencil(triangleStencil());
    EXPECT_FALSE(old->isRunning());
    EXPECT_TRUE(clip->getStencil()->isRunning());
}

}  // namespace
