// The whale show: lanes, directions and sizes of a crossing, crossings that follow each other while
// the node stays, and the bubble trail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/render/sprite.h"
#include "tests/Classes/shop/shop_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

// Puts whales on nodes under a running layer and follows them as they cross, stop and leave.
// BigFish sends one crossing over a node, while BigFishOnce starts the lasting show and sets the
// node and bubble layer that Paopao and later crossings work with. The show is random, so the
// tests repeat crossings or sample over time.
class WhaleShow : public shop_testing::ShopTest {
  protected:
    static std::vector<engine::Armature*> whalesOn(Node* node) {
        std::vector<engine::Armature*> whales;
        // Direct children only; the bubble layer on the same node is no armature and is passed
        // over.
        for (Node* child : node->getChildren())
            if (auto* whale = dynamic_cast<engine::Armature*>(child)) whales.push_back(whale);
        return whales;
    }
};

struct LaneCase {
    int z;
    int lanes;
    // Every size that has to turn up over the whole run, not just the sizes allowed.
    std::set<float> scales;
};

void PrintTo(const LaneCase& c, std::ostream* os) {
    *os << "z " << c.z;
}

class WhaleLanes : public WhaleShow, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(WhaleLanes, TwoWhalesOfACrossingNeverShareALane) {
    const LaneCase& c = GetParam();
    Node* sea = runGameLayer();
    std::set<float> scales;
    std::set<size_t> counts;
    // Whale number and size vary between crossings. 300 of them give each variant ample chance to
    // appear, which the set comparisons at the end demand.
    for (int crossing = 0; crossing < 300; ++crossing) {
        Node* node = Node::create();
        sea->addChild(node);
        bar()->BigFish(node, c.z);
        EXPECT_EQ(bar()->m_iWhaleLanes, c.lanes);
        const std::vector<engine::Armature*> whales = whalesOn(node);
        counts.insert(whales.size());
        ASSERT_TRUE(whales.size() == 1 || whales.size() == 2);
        for (engine::Armature* whale : whales) {
            EXPECT_EQ(whale->getArmatureName(), "ani_wahle");
            EXPECT_EQ(whale->getLocalZOrder(), c.z);
            // Lanes are 80 apart and count from 1, so y 240 is lane 3. Ten lanes reach up to y
            // 800, three only to y 240.
            const float lane = whale->getPositionY() / 80;
            EXPECT_EQ(lane, std::round(lane));
            EXPECT_GE(lane, 1);
            EXPECT_LE(lane, c.lanes);
            // A whale swimming right starts on the left, mirrored.
            const bool right = whale->getPositionX() < 0;
            EXPECT_EQ(whale->getPositionX(), right ? -50 : 690);
            // The sign of the x scale only mirrors the whale; the y scale is never negative here
            // and carries its size.
            EXPECT_EQ(whale->getScaleX(), right ? -whale->getScaleY() : whale->getScaleY());
            scales.insert(whale->getScaleY());
        }
        if (whales.size() == 2) {
            EXPECT_NE(whales[0]->getPositionY(), whales[1]->getPositionY()) << "crossing " << crossing;
            EXPECT_EQ(whales[0]->getPositionX(), 690) << "the first swims left";
            EXPECT_EQ(whales[1]->getPositionX(), -50) << "the second swims right";
            EXPECT_EQ(whales[0]->getScaleY(), whales[1]->getScaleY());
        }
        node->removeFromParent();
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2}));
    EXPECT_EQ(scales, c.scales);
}

INSTANTIATE_TEST_SUITE_P(Modes, WhaleLanes,
                         ::testing::Values(LaneCase{0, 10, {1.0f}}, LaneCase{4, 3, {0.7f, 1.0f}}));

TEST_F(WhaleShow, CrossingsFollowEachOtherUntilTheNodeGoes) {
    Node* sea = runGameLayer();
    Node* node = Node::create();
    sea->addChild(node);
    bar()->BigFishOnce(node, 4);
    EXPECT_EQ(bar()->m_pWhaleNode.get(), node);
    ASSERT_NE(bar()->m_pWhaleLayer.get(), nullptr);
    EXPECT_EQ(bar()->m_pWhaleLayer->getParent(), node);
    EXPECT_EQ(bar()->m_pWhaleLayer->getLocalZOrder(), 3);
    int emptySamples = 0;
    for (int second = 0; second < 60; ++second) {
        harness().advance(1);
        // A single gap at any of the 60 samples fails the test, so a new whale must be there
        // whenever the last one has left.
        if (whalesOn(node).empty()) ++emptySamples;
        for (engine::Armature* whale : whalesOn(node)) {
            EXPECT_GE(whale->getPositionX(), -50);
            EXPECT_LE(whale->getPositionX(), 690);
        }
    }
    EXPECT_EQ(emptySamples, 0) << "the next crossing starts as the last whale leaves";

    // Both pointers must clear themselves when the node goes, with no call to the bar.
    node->removeFromParent();
    EXPECT_EQ(bar()->m_pWhaleNode.get(), nullptr);
    EXPECT_EQ(bar()->m_pWhaleLayer.get(), nullptr);
    // With the node gone this passes null, which must start nothing; the 10 s after it would bring
    // out any callback left behind.
    bar()->BigFish(bar()->m_pWhaleNode, bar()->m_iWhaleZ);
    harness().advance(10);
}

TEST_F(WhaleShow, AWhaleThatStopsSpoutsInPlaceAndThenSwimsToItsEnd) {
    Node* sea = runGameLayer();
    for (int crossing = 0; crossing < 100; ++crossing) {
        Node* node = Node::create();
        sea->addChild(node);
        bar()->BigFish(node, 4);
        // Held, because the loop and the last check ask for the parent after the whale may have
        // been removed.
        engine::RefPtr<engine::Armature> whale = whalesOn(node).front();
        const auto movement = [&] { return whale->getAnimation()->getCurrentMovementID(); };
        EXPECT_EQ(movement(), "swim");
        // Ends when the whale spouts or leaves, whichever comes first; the frame limit turns a
        // whale that does neither into a failed assertion below.
        for (int frame = 0; frame < 600 && whale->getParent() && movement() != "spout"; ++frame)
            harness().frame();
        if (!whale->getParent()) {
            node->removeFromParent();
            continue;
        }
        ASSERT_EQ(movement(), "spout");
        const Vec2 at = whale->getPosition();
        EXPECT_LE(std::abs(at.x - 270), 320.0f) << "stops on the screen, at x -50 to 590";
        // Still spouting at 1.7 s and swimming again by 1.8 s, so the stop ends between the two.
        harness().advance(1.7f);
        EXPECT_EQ(whale->getPosition(), at) << "still while it spouts";
        EXPECT_EQ(movement(), "spout");
        harness().advance(0.1f);
        EXPECT_EQ(movement(), "swim");
        // The time for a full crossing of 740, from -50 to 690, at 110 a second: about 6.7 s,
        // which covers whatever distance is left.
        harness().advance(740.0f / 110);
        EXPECT_EQ(whale->getParent(), nullptr) << "gone at its end";
        return;
    }
    FAIL() << "no whale stopped in 100 crossings";
}

TEST_F(WhaleShow, BubblesTrailOnlyInTheFullSizeShowAndGoWithTheWhales) {
    Node* sea = runGameLayer();
    Node* node = Node::create();
    sea->addChild(node);
    bar()->BigFishOnce(node, 4);
    bar()->Paopao(Vec2(100, 200), 1);
    EXPECT_EQ(bar()->m_pWhaleLayer->getChildrenCount(), 0u) << "not while the show's z is not 0";
    node->removeFromParent();

    Node* full = Node::create();
    sea->addChild(full);
    bar()->BigFishOnce(full, 0);
    engine::Layer* bubbles = bar()->m_pWhaleLayer;
    for (int kind : {1, 2}) {
        // Clears the bubbles of the kind before, so the counts below start from zero.
        bubbles->removeAllChildren();
        bar()->Paopao(Vec2(300, 200), kind);
        ASSERT_EQ(bubbles->getChildrenCount(), 1u);
        // Held, so that a later bubble cannot take the address of the one that went.
        engine::RefPtr<Node> first = bubbles->getChildren().at(0);
        EXPECT_EQ(first->getTag(), kind + 3333);
        EXPECT_EQ(first->getLocalZOrder(), 3);
        EXPECT_FLOAT_EQ(first->getScale(), 0.2f);
        harness().advance(0.1f);
        ASSERT_EQ(bubbles->getChildrenCount(), 2u);
        // Kind 1 puts its next bubble to the right, at about 313.57, and kind 2 to the left, at
        // about 286.43.
        const float step = kind == 2 ? -13.5667f : 13.5667f;
        EXPECT_NEAR(bubbles->getChildren().at(1)->getPositionX(), 300 + step, 1e-3) << "kind " << kind;
        harness().advance(0.45f);
        // 0.55 s have passed: 0.2 plus 0.55 of the growth of 1.0 gives 0.75.
        EXPECT_NEAR(first->getScale(), 0.75f, 0.05f) << "grows to 1.2 in 1 s";
        harness().advance(0.5f);
        EXPECT_EQ(first->getParent(), nullptr) << "gone after 1 s";
        // After 1.05 s about eleven bubbles have started and the oldest has gone; nine leaves room
        // for frame timing.
        EXPECT_GE(bubbles->getChildrenCount(), 9u) << "a bubble every 0.1 s";
    }
}

}  // namespace
