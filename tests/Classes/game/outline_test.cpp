// The plate outline: one border sprite and one static edge body per edge with the edge's id as tag,
// the steel edges and the 3D steel plates fitted to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "tests/Classes/game/game_scene_fixture.h"

namespace {

using engine::Node;
using engine::PhysicsBody;
using engine::Vec2;

// Each test begins on the square level, then reads the borders, edge nodes and steel lists that
// InitDrawPoints filled on the layer, or calls buildRectangle to run that build again on a shape
// with known corners and ids.
class Outline : public game_testing::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Set before startLevel, so the scene is built with the flag already on.
        NativeUtils::isAd = true;
        m_layer = startLevel(game_testing::kSquareLevel);
    }
    HelloWorld* layer() { return m_layer; }

    // Rebuilds the outline of a 400 x 200 rectangle whose top edge (index 1) runs from (100, 600)
    // to (500, 600), with `steel` as the level's steel segments.
    void buildRectangle(const std::vector<Vec2>& steel) {
        // The segments go in first because InitDrawPoints matches them against the edges while it
        // builds. Ids pair with points by index: edge 1 runs from point 1 to point 2 and gets id
        // 311.
        layer()->m_vSteelPoints = steel;
        layer()->InitDrawPoints(kRectangle, {310, 311, 312, 313});
    }

    // Clockwise from the lower left corner, so the top edge runs left to right. Steel matching
    // depends on direction, so listing the corners the other way round would change which segments
    // match.
    static inline const std::vector<Vec2> kRectangle = {Vec2(100, 400), Vec2(100, 600), Vec2(500, 600),
                                                        Vec2(500, 400)};

  private:
    // Not owned: the scene holds the layer. A test that starts another level has to use the
    // pointer startLevel returns, not this one.
    HelloWorld* m_layer = nullptr;
};

TEST_F(Outline, EachEdgeHasAStaticTaggedEdgeBodyAtThePlateOrigin) {
    const std::vector<Vec2>& points = layer()->m_vShapePoints;
    const auto& edges = layer()->m_pEdgeLayer->getChildren();
    // Nodes, points and ids are parallel lists, so a size mismatch must end the test before the
    // loop indexes one by another.
    ASSERT_EQ(edges.size(), points.size());
    EXPECT_EQ(layer()->m_iPointCount, 4);
    for (size_t i = 0; i < edges.size(); ++i) {
        Node* edge = edges.at(i);
        const int id = layer()->m_vShapeEdgeIds[i];
        EXPECT_EQ(edge->getTag(), id);
        EXPECT_EQ(edge->getPosition(), layer()->m_ptPlateOrigin);
        PhysicsBody* body = edge->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isDynamic());
        EXPECT_EQ(body->getCategoryBitmask(), 0xFFu);
        EXPECT_EQ(body->getContactTestBitmask(), 0xFFu);
        EXPECT_EQ(body->getCollisionBitmask(), 0xFFu);
        ASSERT_EQ(body->getShapes().size(), 1u);
        auto* shape = dynamic_cast<engine::PhysicsShapeEdgeSegment*>(body->getFirstShape());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->getTag(), id);
        // The shape keeps plate coordinates and the node's position adds the plate origin, so the
        // ends equal the outline points unchanged. The modulo closes the ring: with 4 points, edge
        // 3 ends at point 0.
        EXPECT_EQ(shape->getPointA(), points[i]);
        EXPECT_EQ(shape->getPointB(), points[(i + 1) % points.size()]);
        EXPECT_FLOAT_EQ(shape->getThickness(), 1.0f);
        EXPECT_FLOAT_EQ(shape->getDensity(), 0.1f);
        // With full restitution and no friction the edge itself takes no speed from what bounces
        // off it.
        EXPECT_FLOAT_EQ(shape->getRestitution(), 1.0f);
        EXPECT_FLOAT_EQ(shape->getFriction(), 0.0f);
        EXPECT_EQ(shape->getCategoryBitmask(), 0xFFu);
    }
}

TEST_F(Outline, ARayAcrossThePlateMeetsTheTwoEdgesItCrosses) {
    harness().frame();
    // The square runs from (120, 300) to (520, 700) in the world (lifted 20 over the banner).
    std::vector<int> met;
    // At height 500 the ray crosses x = 120 and x = 520. The other two edges lie at heights 300
    // and 700, parallel to the ray, so they must not be reported.
    layer()->getPhyWorld()->rayCast(
        [&met](engine::PhysicsWorld&, const engine::PhysicsRayCastInfo& info, void*) {
            // Lower tags are not outline edges and are passed over. Returning true lets the ray go
            // on after a hit; false would end it at the left edge.
            if (info.shape->getTag() >= HelloWorld::kFirstEdgeId) met.push_back(info.shape->getTag());
            return true;
        },
        Vec2(50, 500), Vec2(600, 500));
    EXPECT_EQ(met, (std::vector<int>{300, 302})) << "the left edge first, then the right";
}

TEST_F(Outline, EachEdgeHasABorderAlongItAboveThePlate) {
    const auto& borders = layer()->m_pBorderNode->getChildren();
    ASSERT_EQ(borders.size(), 4u);
    const std::vector<Vec2>& points = layer()->m_vShapePoints;
    // Both upright edges give 90 and both level ones 360, whichever way they run. 360 looks the
    // same as 0, but the value is compared as a number.
    const float angles[] = {90, 360, 90, 360};  // up the left side, along the top, ...
    for (size_t i = 0; i < borders.size(); ++i) {
        auto* border = dynamic_cast<engine::Sprite*>(borders.at(i));
        ASSERT_NE(border, nullptr);
        const Vec2 a = points[i], b = points[(i + 1) % 4];
        EXPECT_EQ(border->getLocalZOrder(), 5);
        // This is the middle of the edge: from (100, 600) to (500, 600) it gives (500, 600) +
        // (-400, 0) / 2 = (300, 600).
        EXPECT_EQ(border->getPosition(), layer()->m_ptPlateOrigin + b + (a - b) / 2);
        EXPECT_FLOAT_EQ(border->getRotation(), angles[i]);
        // The thickness scale is the same for every edge; only the x scale follows the length,
        // stretching the picture to reach from corner to corner.
        EXPECT_FLOAT_EQ(border->getScaleY(), 0.1875f);
        EXPECT_FLOAT_EQ(border->getScaleX(), a.distance(b) / border->getContentSize().width);
    }
}

TEST_F(Outline, ASlopedBorderTurnsByItsSlopeWhicheverWayItRuns) {
    layer()->drawProfileBorder(layer()->m_pBorderNode, Vec2(), Vec2(0, 0), Vec2(100, 100), 1, false);
    layer()->drawProfileBorder(layer()->m_pBorderNode, Vec2(), Vec2(100, 100), Vec2(0, 0), 1, false);
    const auto& borders = layer()->m_pBorderNode->getChildren();
    // The two new borders come after those of the level, so they are read from the end; the check
    // keeps the unsigned size() - 2 from wrapping.
    ASSERT_GE(borders.size(), 2u);
    EXPECT_NEAR(borders.at(borders.size() - 2)->getRotation(), 315, 1e-3);
    EXPECT_NEAR(borders.back()->getRotation(), 315, 1e-3);
}

// The level's own build and two more make three; if a build added to the last one instead of
// replacing it, 12 edges and 12 borders would be found.
TEST_F(Outline, ARebuildReplacesThePreviousOutline) {
    layer()->InitDrawPoints(layer()->m_vShapePoints, layer()->m_vShapeEdgeIds);
    layer()->InitDrawPoints(layer()->m_vShapePoints, layer()->m_vShapeEdgeIds);
    EXPECT_EQ(layer()->m_pEdgeLayer->getChildrenCount(), 4u);
    EXPECT_EQ(layer()->m_pBorderNode->getChildrenCount(), 4u);
    harness().frame();
    size_t edgeBodies = 0;
    for (PhysicsBody* body : layer()->getPhyWorld()->getAllBodies()) {
        edgeBodies +=
            body->getFirstShape() && body->getFirstShape()->getTag() >= HelloWorld::kFirstEdgeId ? 1 : 0;
    }
    EXPECT_EQ(edgeBodies, 4u) << "the old edge bodies left the world";
}

// A cut keeps the edge it left whole, with its body and border, and makes the others anew: the two
// it shortened keep their ids but not their ends. Afterwards every edge has exactly its body and
// border, in the outline's order, and the bodies of the old edges have left the world.
TEST_F(Outline, ACutKeepsWhatItLeftWholeAndRebuildsEveryEdgeItChanged) {
    // The references keep the old nodes alive through the cut. Without them a new node could be
    // given the address of a freed one, and the pointer comparison in wasThere would take it for
    // an old node.
    std::vector<engine::RefPtr<Node>> oldEdges, oldBorders;
    for (Node* edge : layer()->m_pEdgeLayer->getChildren()) oldEdges.emplace_back(edge);
    for (Node* border : layer()->m_pBorderNode->getChildren()) oldBorders.emplace_back(border);
    const std::vector<Vec2> oldPoints = layer()->m_vShapePoints;
    // The stroke starts and ends outside the plate, which spans x = 120 to 520, and crosses it at
    // half height. What stays is a rectangle with one untouched edge, two halved ones and the new
    // edge along the cut.
    harness().touchBegan(Vec2(60, 500));
    harness().touchMoved(Vec2(580, 500));
    harness().touchEnded(Vec2(580, 500));
    harness().frame();
    ASSERT_EQ(config()->m_iCutCount, 1);

    const std::vector<Vec2>& points = layer()->m_vShapePoints;
    const size_t n = points.size();
    const auto& edges = layer()->m_pEdgeLayer->getChildren();
    const auto& borders = layer()->m_pBorderNode->getChildren();
    ASSERT_EQ(n, 4u);
    ASSERT_EQ(edges.size(), n);
    ASSERT_EQ(borders.size(), n);
    const auto wasThere = [](const std::vector<engine::RefPtr<Node>>& before, const Node* node) {
        return std::find(before.begin(), before.end(), node) != before.end();
    };
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const Vec2 a = points[i], b = points[(i + 1) % n];
        auto* shape =
            dynamic_cast<engine::PhysicsShapeEdgeSegment*>(edges.at(i)->getPhysicsBody()->getFirstShape());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(edges.at(i)->getTag(), layer()->m_vShapeEdgeIds[i]);
        EXPECT_EQ(shape->getTag(), layer()->m_vShapeEdgeIds[i]);
        EXPECT_EQ(shape->getPointA(), a);
        EXPECT_EQ(shape->getPointB(), b);
        EXPECT_EQ(borders.at(i)->getPosition(), layer()->m_ptPlateOrigin + b + (a - b) / 2);
        EXPECT_FLOAT_EQ(borders.at(i)->getScaleX(), a.distance(b) / borders.at(i)->getContentSize().width);
        // An edge is whole when both its ends are old corners. A halved edge has one old corner
        // and one point on the cut, and the cut edge has none. Exact comparison works because
        // surviving corners keep their coordinates.
        const bool whole = std::find(oldPoints.begin(), oldPoints.end(), a) != oldPoints.end() &&
                           std::find(oldPoints.begin(), oldPoints.end(), b) != oldPoints.end();
        // This checks both ways: a whole edge must still be the same node, and a changed one must
        // not reuse an old node.
        EXPECT_EQ(wasThere(oldEdges, edges.at(i)), whole);
        EXPECT_EQ(wasThere(oldBorders, borders.at(i)), whole);
        kept += whole;
    }
    // Without this count the loop would also pass if no edge at all had been recognized as whole.
    EXPECT_EQ(kept, 1u);
    size_t edgeBodies = 0;
    for (PhysicsBody* body : layer()->getPhyWorld()->getAllBodies()) {
        edgeBodies +=
            body->getFirstShape() && body->getFirstShape()->getTag() >= HelloWorld::kFirstEdgeId ? 1 : 0;
    }
    EXPECT_EQ(edgeBodies, n) << "the bodies of the old edges left the world";
}

TEST_F(Outline, TheRebuildMarksTheNextFreeEdgeId) {
    // Any value above the rectangle's own ids will do; the build must copy it to the mark rather
    // than work it out from ids 310 to 313.
    layer()->m_iNextEdgeId = 317;
    buildRectangle({});
    EXPECT_EQ(layer()->m_iEdgeIdMark, 317);
    EXPECT_TRUE(layer()->m_vSteelEdgeTags.empty());
}

// One steel segment laid against the rectangle's top edge, with whether that edge should become
// steel. The text in what also becomes the test's name.
struct SteelCase {
    const char* what;
    Vec2 from, to;
    bool steel;
};

class Steel : public Outline, public ::testing::WithParamInterface<SteelCase> {};

// A match adds one entry to each of three lists: the edge's id (311), its index in the outline (1)
// and the index of the segment (0).
TEST_P(Steel, AnEdgeIsSteelOnlyOnASegmentThatCoversItInItsDirection) {
    buildRectangle({GetParam().from, GetParam().to});
    EXPECT_EQ(layer()->m_vSteelEdgeTags, GetParam().steel ? std::vector<int>{311} : std::vector<int>{});
    EXPECT_EQ(layer()->m_vSteelEdgeIdx, GetParam().steel ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_EQ(layer()->m_vSteelSegIdx, GetParam().steel ? std::vector<int>{0} : std::vector<int>{});
}

// The two short segments bracket the tolerance at the ends: a gap of 0.9 still counts as covered,
// 1.1 does not.
INSTANTIATE_TEST_SUITE_P(
    Segments, Steel,
    ::testing::Values(SteelCase{"the edge itself", Vec2(100, 600), Vec2(500, 600), true},
                      SteelCase{"a longer segment", Vec2(50, 600), Vec2(560, 600), true},
                      SteelCase{"the opposite direction", Vec2(500, 600), Vec2(100, 600), false},
                      SteelCase{"0.9 short of the end", Vec2(100, 600), Vec2(499.1f, 600), true},
                      SteelCase{"1.1 short of the end", Vec2(100, 600), Vec2(498.9f, 600), false},
                      SteelCase{"a parallel line", Vec2(100, 610), Vec2(500, 610), false}),
    [](const ::testing::TestParamInfo<SteelCase>& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores, so "0.9 short of the end"
        // becomes "0_9_short_of_the_end". The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Points 0 and 1 form segment 0, points 2 and 3 segment 1. Both cover the top edge, so its id is
// listed once per segment.
TEST_F(Outline, AnEdgeOnTwoSegmentsIsMatchedTwice) {
    buildRectangle({Vec2(100, 600), Vec2(500, 600), Vec2(0, 600), Vec2(600, 600)});
    EXPECT_EQ(layer()->m_vSteelEdgeTags, (std::vector<int>{311, 311}));
    EXPECT_EQ(layer()->m_vSteelSegIdx, (std::vector<int>{0, 1}));
}

// Corners 1 and 2 move to the ends of the edge, and corners 0 and 3 keep their offsets from them.
// Corner 0 was (-10, -60) from corner 1, so it lands on (90, 540); corner 3 was (10, -70) from
// corner 2, so it lands on (510, 530).
TEST_F(Outline, TheThreeDPlateKeepsItsDepthAndSpansWhatIsLeftOfItsEdge) {
    RectPos plate;
    plate.m_vCorners[0] = Vec2(40, 540);
    plate.m_vCorners[1] = Vec2(50, 600);
    plate.m_vCorners[2] = Vec2(560, 600);
    plate.m_vCorners[3] = Vec2(570, 530);
    layer()->m_vSteel3D = {plate};
    buildRectangle({Vec2(50, 600), Vec2(560, 600)});
    // Taken after the build, since a pointer into the vector would dangle if the build replaced
    // its storage.
    const Vec2* corner = layer()->m_vSteel3D[0].m_vCorners;
    EXPECT_EQ(corner[1], Vec2(100, 600));
    EXPECT_EQ(corner[2], Vec2(500, 600));
    EXPECT_EQ(corner[0], Vec2(90, 540));
    EXPECT_EQ(corner[3], Vec2(510, 530));
}

TEST_F(Outline, WhileTheSawRunsSteelEdgesAreFoundButDoNotBlock) {
    RectPos plate;
    plate.m_vCorners[1] = Vec2(100, 600);
    plate.m_vCorners[2] = Vec2(400, 600);
    layer()->m_vSteel3D = {plate};
    // The flag has to be down before the build, which reads it when it fills m_vSteelEdgeTags. The
    // edge index is recorded either way, and the plate still grows from x = 400 to the edge's end
    // at 500.
    layer()->m_bSteelOn = false;
    buildRectangle({Vec2(100, 600), Vec2(500, 600)});
    EXPECT_TRUE(layer()->m_vSteelEdgeTags.empty());
    EXPECT_EQ(layer()->m_vSteelEdgeIdx, std::vector<int>{1});
    EXPECT_EQ(layer()->m_vSteel3D[0].m_vCorners[2], Vec2(500, 600)) << "fitted all the same";
}

TEST_F(Outline, ALevelsSteelEdgeIsFoundAtTheBuild) {
    HelloWorld* steel = startLevel(game_testing::kSteelLevel);
    // With a 3D plate the tag list is longer than the two index lists, so entries of
    // m_vSteelEdgeTags cannot be paired with theirs by position.
    EXPECT_EQ(steel->m_vSteelEdgeTags, (std::vector<int>{301, 20000, 30000}))
        << "the edge and its 3D plate's sides";
    EXPECT_EQ(steel->m_vSteelSegIdx, std::vector<int>{0});
    EXPECT_EQ(steel->m_vSteelEdgeIdx, std::vector<int>{1});
}

TEST_F(Outline, UnpairedSteelPointsAndMissingEdgeIdsAreSafe) {
    // The third point has no partner and forms no segment. With two ids for four corners only
    // edges 0 and 1 are built, and edge 1, the top, is still matched as steel.
    layer()->m_vSteelPoints = {Vec2(100, 600), Vec2(500, 600), Vec2(0, 0)};
    layer()->InitDrawPoints(kRectangle, {310, 311});
    EXPECT_EQ(layer()->m_pEdgeLayer->getChildrenCount(), 2u) << "only edges with an id get a body";
    EXPECT_EQ(layer()->m_vSteelEdgeTags, std::vector<int>{311});
    EXPECT_TRUE(harness().log().contains("4 points but 2 edge ids"));

    // An empty outline must clear the previous one, and the frame afterwards runs the scene with
    // no edges left.
    layer()->InitDrawPoints({}, {});
    EXPECT_EQ(layer()->m_pEdgeLayer->getChildrenCount(), 0u);
    EXPECT_EQ(layer()->m_pBorderNode->getChildrenCount(), 0u);
    harness().frame();
}

}  // namespace
