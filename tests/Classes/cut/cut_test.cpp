// Cuts driven by strokes: a stroke across the plate cuts it and the half without creatures goes,
// with the right area left standing in new static pieces tagged 101; steel, steel edges and
// strokes that never make a chord cut nothing; concave plates, whole pieces sent down, pieces
// split through a corner, refused chords, fences, and the falling layer handed on.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/draw_node.h"
#include "engine/storage/file_utils.h"
#include "tests/Classes/stroke/stroke_fixture.h"

namespace {

using engine::ClippingNode;
using engine::Node;
using engine::PhysicsBody;
using engine::Vec2;
using game_testing::ringArea;
using namespace stroke_testing;

// The pieces a layer holds as children (standing or falling), by node tag.
std::vector<ClippingNode*> piecesTagged(const Node* parent, int tag) {
    // This looks at the tag of the node, not of its body: a standing half has node tag 20000 and
    // body tag 101. Children that are no clipping nodes are dropped by the cast, and no match
    // gives an empty list.
    std::vector<ClippingNode*> found;
    for (Node* child : parent->getChildren()) {
        auto* piece = dynamic_cast<ClippingNode*>(child);
        if (piece && piece->getTag() == tag) found.push_back(piece);
    }
    return found;
}

// Sums the first shape of each piece, so the pieces must still have their bodies; an empty list
// gives 0.
double areaOf(const std::vector<ClippingNode*>& pieces) {
    double area = 0;
    for (ClippingNode* piece : pieces) area += piece->getPhysicsBody()->getFirstShape()->getArea();
    return area;
}

// The world bounds of a piece's body polygon: (min x, min y, max x, max y).
engine::Rect boundsOf(const ClippingNode* piece) {
    // The first shape has to be a polygon, as the cast result is used directly.
    auto* shape = dynamic_cast<engine::PhysicsShapePolygon*>(piece->getPhysicsBody()->getFirstShape());
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vec2& p : shape->getWorldPoints()) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    // The rectangle is stored as lower left corner plus size, so callers read the upper end with
    // getMaxY(). The top half of the square, y 500 to 700, has origin.y 500 and height 200.
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// Base of the cut tests. A test starts a level through square() or level(), adds creatures to the
// layer, draws a stroke and then reads the layer's lists of pieces and its outline.
class Cut : public StrokeTest {
  protected:
    HelloWorld* square() { return m_layer = start(game_testing::kSquareLevel); }
    // The level-1 square has a layer of its own; so do the others.
    HelloWorld* level(int id) { return m_layer = start(id); }

    // Null until square() or level() is called; each further call points it at the newly started
    // layer, so pointers taken from the former layer should not be carried over.
    HelloWorld* m_layer = nullptr;
};

// One stroke across the middle of the square: where the creatures are, which way it goes, the
// m_iCutState expected while the finger is still down, and which half must remain.
struct KeptSideCase {
    const char* what;
    std::vector<Vec2> creatures;
    bool leftToRight;
    int state;
    bool topKept;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its description
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const KeptSideCase& c) {
    return out << c.what;
}

class KeptSide : public Cut, public ::testing::WithParamInterface<KeptSideCase> {};

TEST_P(KeptSide, TheHalfWithoutCreaturesGoes) {
    const KeptSideCase& c = GetParam();
    square();
    for (const Vec2& at : c.creatures) addCreature(m_layer, at);
    // Both ends lie 60 outside the plate, which spans x 120 to 520, so the stroke enters and
    // leaves it in either direction.
    const Vec2 left(60, 500), right(580, 500);
    press(c.leftToRight ? std::vector<Vec2>{left, right} : std::vector<Vec2>{right, left});
    // Read between the press and the lift, because lifting the finger sets the state to 1 again.
    // The state does not name the kept side by itself: for a stroke to the right, 3 goes with the
    // top half when three creatures are above and with the bottom half when there are none.
    EXPECT_EQ(m_layer->m_iCutState, c.state) << c.what;
    harness().touchEnded(c.leftToRight ? right : left);

    ASSERT_EQ(m_layer->m_vKeptPieces.size(), 1u) << c.what;
    // The square is 400 by 400, so a cut through its middle at y 500 leaves 400 * 200 = 80000.
    EXPECT_NEAR(standingArea(m_layer), 80000, 0.5) << c.what;
    const engine::Rect kept = boundsOf(m_layer->m_vKeptPieces.at(0));
    EXPECT_FLOAT_EQ(kept.origin.y, c.topKept ? 500 : kSquareBottom) << c.what;
    EXPECT_FLOAT_EQ(kept.getMaxY(), c.topKept ? kSquareTop : 500) << c.what;
    for (Node* creature : m_layer->m_vAnimals)
        EXPECT_TRUE(m_layer->IsPointInsideShape(creature->getPosition(), m_layer->m_vShapePoints)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptSide,
    ::testing::Values(
        KeptSideCase{"three creatures above, stroke to the right",
                     {Vec2(200, 650), Vec2(320, 600), Vec2(450, 520)},
                     true,
                     3,
                     true},
        KeptSideCase{"a creature below, stroke to the right", {Vec2(320, 350)}, true, 1, false},
        KeptSideCase{"a creature above, stroke to the left", {Vec2(320, 650)}, false, 1, true},
        KeptSideCase{"a creature below, stroke to the left", {Vec2(320, 350)}, false, 3, false},
        KeptSideCase{"no creature, stroke to the right: the second half stays", {}, true, 3, false},
        KeptSideCase{"no creature, stroke to the left: the second half stays", {}, false, 3, true}));

TEST_F(Cut, ACreatureIsOnTheSideWhereItsBodyIs) {
    // Its position is just above the chord, its body (as most kinds have it, one radius lower) just
    // below: the bottom half is kept, whichever way the stroke goes, and the body stays on it.
    for (bool leftToRight : {true, false}) {
        SCOPED_TRACE(leftToRight ? "left to right" : "right to left");
        square();
        Node* creature = addCreature(m_layer, Vec2(320, 506));
        // The circle's centre is at 506 - 10 = 496, below the chord at 500, while the node's
        // position is above it. A judgement by position would keep the top half and let the body
        // fall.
        creature->setPhysicsBody(PhysicsBody::createCircle(6, engine::PhysicsMaterial(), Vec2(0, -10)));
        const Vec2 left(60, 500), right(580, 500);
        drag(leftToRight ? std::vector<Vec2>{left, right} : std::vector<Vec2>{right, left});
        ASSERT_EQ(m_layer->m_vKeptPieces.size(), 1u);
        EXPECT_FLOAT_EQ(boundsOf(m_layer->m_vKeptPieces.at(0)).getMaxY(), 500);
        // Time passes here so that the creature is checked after the physics has run on the new
        // plate, not just at the moment of the cut.
        harness().advance(0.5f);
        EXPECT_TRUE(m_layer->IsPointInsideShape(footing(creature), m_layer->m_vShapePoints));
    }
}

TEST_F(Cut, AStrokeAcrossThePlateMakesStaticPiecesOfTheCutTag) {
    square();
    addCreature(m_layer, Vec2(320, 650));
    // The extra reference keeps the uncut piece alive after the layer has let go of it, so its
    // parent and body can still be examined below.
    const engine::RefPtr<ClippingNode> original(m_layer->m_vKeptPieces.at(0));
    drag({Vec2(60, 500), Vec2(580, 500)});

    ClippingNode* kept = m_layer->m_vKeptPieces.at(0);
    EXPECT_EQ(kept->getTag(), 20000);
    EXPECT_EQ(kept->getParent(), m_layer->m_pPlayLayer);
    EXPECT_EQ(kept->getLocalZOrder(), 1);
    PhysicsBody* body = kept->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    // The body tag 101 marks a piece made by a cut; an uncut piece keeps kPieceTag, which other
    // tests use to tell that nothing was replaced.
    EXPECT_EQ(body->getTag(), HelloWorld::kPieceTag + 1);
    EXPECT_FALSE(body->isDynamic());
    EXPECT_EQ(body->getCollisionBitmask(), 0u);
    EXPECT_FLOAT_EQ(body->getFirstShape()->getDensity(), 0.1f);
    EXPECT_FLOAT_EQ(body->getFirstShape()->getRestitution(), 0.5f);
    EXPECT_NE(body->getWorld(), nullptr);
    EXPECT_NEAR(kept->getPosition().distance(Vec2(320, 600)), 0, 1e-3) << "the piece stands at its centroid";
    // The plate picture does not move on the screen.
    const Node* texture = kept->getChildByTag(HelloWorld::kTextureTag);
    ASSERT_NE(texture, nullptr);
    // The node now stands at (320, 600), the centroid of the half, so its picture must be shifted
    // by (0, -100) to stay centred on the whole plate at (320, 500).
    EXPECT_NEAR((kept->getPosition() + texture->getPosition()).distance(Vec2(320, 500)), 0, 1e-3);
    auto* stencil = dynamic_cast<engine::DrawNode*>(kept->getStencil());
    ASSERT_NE(stencil, nullptr);
    ASSERT_EQ(stencil->getPrimitives().size(), 1u);
    // ringArea can be negative depending on the direction of the points, hence the absolute value.
    EXPECT_NEAR(std::fabs(ringArea(stencil->getPrimitives()[0].points)), 80000, 0.5);
    EXPECT_EQ(stencil->getPrimitives()[0].fillColor, engine::Color4F(0, 1, 0, 128 / 255.f));

    // The falling half went with its layer to be settled; the old piece is gone.
    ASSERT_TRUE(m_layer->m_pDownNode);
    // The falling half is looked up in m_pDownNode before time advances, since that layer is gone
    // a second later.
    const std::vector<ClippingNode*> falling = piecesTagged(m_layer->m_pDownNode, 10000);
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_NEAR(areaOf(falling), 80000, 0.5);
    EXPECT_EQ(original->getParent(), nullptr) << "the level's piece left the plate";
    EXPECT_EQ(original->getPhysicsBody()->getWorld(), nullptr);
    EXPECT_NE(m_layer->m_pDownNode->getChildByName("none"), nullptr);
    EXPECT_EQ(m_layer->m_pDownNode->getParent(), m_layer);
    EXPECT_EQ(m_layer->m_pDownNode->getLocalZOrder(), 3);
    EXPECT_EQ(m_layer->m_pDownNode1->getLocalZOrder(), 2);
    EXPECT_EQ(config()->m_iCutCount, 1);
    EXPECT_EQ(played("sound/game_cut.mp3"), 1);
    EXPECT_TRUE(harness().log().contains("在图形内个数 1"));
    // The falling half is not subtracted yet: the newest entry still holds the full 400 * 400 =
    // 160000.
    EXPECT_EQ(m_layer->m_vAreaHistory.front(), 160000) << "the crossed piece is counted whole until settled";

    harness().advance(1);
    EXPECT_EQ(m_layer->getChildByName("m_pDownNode"), nullptr);
    EXPECT_EQ(m_layer->getChildByName("m_pDownNode1"), nullptr);
    EXPECT_NEAR(standingArea(m_layer), 80000, 0.5);
}

TEST_F(Cut, TheKeptHalfBecomesTheOutlineWithFreshEdgeIds) {
    square();
    addCreature(m_layer, Vec2(320, 650));
    drag({Vec2(60, 500), Vec2(580, 500)});
    const std::vector<Vec2>& outline = m_layer->m_vShapePoints;
    ASSERT_EQ(outline.size(), 4u);
    // The ray meets an edge half a unit before its line, on the side it comes from. Going right,
    // the left edge at 120 is hit at 119.5 and the right edge at 520 at 519.5. The outline is in
    // plate coordinates, 20 below the world, so y 500 becomes 480.
    EXPECT_NEAR(outline[0].x, 119.5, 1e-3);
    EXPECT_FLOAT_EQ(outline[0].y, 480);
    EXPECT_EQ(outline[1], Vec2(120, 680));
    EXPECT_EQ(outline[2], Vec2(520, 680));
    EXPECT_NEAR(outline[3].x, 519.5, 1e-3);
    // Entry i belongs to the edge from point i to point i + 1. The shortened left edge and the
    // chord that closes the ring get the new ids 305 and 306; the top edge and the shortened right
    // edge keep 301 and 302.
    EXPECT_EQ(m_layer->m_vShapeEdgeIds, (std::vector<int>{305, 301, 302, 306}));
    EXPECT_EQ(m_layer->m_pEdgeLayer->getChildrenCount(), 4u);
    EXPECT_EQ(m_layer->m_iEdgeIdMark, 306);

    // A second cut on the new outline, across it from top to bottom.
    m_layer->m_vAnimals.clear();
    // The creature list was emptied just before, so this chord is judged without creatures. It
    // halves the remaining 400 by 200 piece at x 320, which leaves 200 * 200 = 40000.
    drag({Vec2(320, 750), Vec2(320, 450)});
    EXPECT_NEAR(standingArea(m_layer), 40000, 1) << "no creature: the second half stays";
    EXPECT_EQ(m_layer->m_vKeptPieces.size(), 1u);
    EXPECT_EQ(config()->m_iCutCount, 2);
    // The two new ids follow on from the mark 306; they are searched for because their places in
    // the ring do not matter here.
    for (int id : {307, 308})
        EXPECT_NE(std::find(m_layer->m_vShapeEdgeIds.begin(), m_layer->m_vShapeEdgeIds.end(), id),
                  m_layer->m_vShapeEdgeIds.end());
}

TEST_F(Cut, CreaturesOnBothSidesRefuseTheCut) {
    square();
    addCreature(m_layer, Vec2(200, 650));
    addCreature(m_layer, Vec2(300, 600));
    addCreature(m_layer, Vec2(400, 350));
    drag({Vec2(60, 500), Vec2(580, 500)});
    EXPECT_EQ(m_layer->m_iCutState, 1) << "the lifted stroke sets 1 again";
    EXPECT_EQ(m_layer->m_vKeptPieces.size(), 1u);
    // The unchanged body tag shows that the piece is still the level's own and was not cut and put
    // together again.
    EXPECT_EQ(m_layer->m_vKeptPieces.at(0)->getPhysicsBody()->getTag(), HelloWorld::kPieceTag);
    EXPECT_EQ(m_layer->m_vShapePoints.size(), 4u);
    EXPECT_EQ(m_layer->getChildByName("m_pDownNode"), nullptr);
    EXPECT_EQ(config()->m_iCutCount, 0);
    EXPECT_TRUE(harness().log().contains("在图形内个数 2"));
}

TEST_F(Cut, AChordWithCreaturesOnBothSidesIsJudgedAsState2) {
    square();
    addCreature(m_layer, Vec2(200, 650));
    addCreature(m_layer, Vec2(400, 350));
    // The finger stays down, as state 2 can be seen only before the lift resets it.
    press({Vec2(60, 500), Vec2(580, 500)});
    EXPECT_EQ(m_layer->m_iCutState, 2);
    EXPECT_TRUE(m_layer->m_vCutPoints.empty()) << "the judged chord is forgotten";
    // A refused chord does not end the stroke: with its crossings forgotten and the stroke still
    // armed, the finger may go on to make another one.
    EXPECT_TRUE(m_layer->m_bStrokeArmed);
    harness().touchEnded(Vec2(580, 500));
    EXPECT_FLOAT_EQ(static_cast<float>(standingArea(m_layer)), 160000);
}

TEST_F(Cut, TheFirstLevelCountsOnlyItsFirstCreature) {
    level(1);
    tapSpotlightAway();
    addCreature(m_layer, Vec2(320, 650));
    addCreature(m_layer, Vec2(320, 350));
    drag({Vec2(60, 500), Vec2(580, 500)});
    ASSERT_EQ(m_layer->m_vKeptPieces.size(), 1u);
    // The second creature, at y 350, does not refuse the cut although it is on the falling side.
    EXPECT_FLOAT_EQ(boundsOf(m_layer->m_vKeptPieces.at(0)).origin.y, 500)
        << "the top half, with the first one";

    // The same two creatures on another level serve as the counterpart: here one on each side
    // blocks the cut.
    level(2);
    addCreature(m_layer, Vec2(320, 650));
    addCreature(m_layer, Vec2(320, 350));
    drag({Vec2(60, 500), Vec2(580, 500)});
    EXPECT_FLOAT_EQ(static_cast<float>(standingArea(m_layer)), 160000) << "elsewhere both count";
}

TEST_F(Cut, AStrokeStoppedBySteelCutsNothing) {
    level(game_testing::kSteelLevel);  // world x 120..520, y 220..780, steel along the top
    ASSERT_EQ(m_layer->m_vSteelEdgeTags.size(), 3u) << "the top edge and its 3D plate's two sides";
    // The press starts above the plate and ends inside it, so the steel top edge at y 780 is the
    // edge it runs into.
    press({Vec2(320, 853), Vec2(320, 700)});
    EXPECT_TRUE(m_layer->m_vCutPoints.empty());
    EXPECT_FALSE(m_layer->m_bOutsideShape);
    EXPECT_FALSE(m_layer->m_bTrailLinked) << "the streak breaks at steel";
    // The counter stands at 2 after the first stop and goes up by one with each later stop, which
    // gives 2 + 3 = 5 at the end of the test.
    EXPECT_EQ(m_layer->m_iSteelHits, 2);
    EXPECT_EQ(played("sound/game_gangban3.mp3"), 1) << "a level's first steel stop plays number 3";
    // On through the plate and out at the bottom: nothing is cast until the finger is out.
    moveAlong(Vec2(320, 703), Vec2(320, 150));
    harness().touchEnded(Vec2(320, 150));
    EXPECT_EQ(m_layer->m_vKeptPieces.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(standingArea(m_layer)), 400 * 560);

    // The next three stops play the sounds in the order 1, 2, 3. Number 3 was already heard at the
    // first stop, so it has been played twice by its turn.
    for (const char* sound :
         {"sound/game_gangban1.mp3", "sound/game_gangban2.mp3", "sound/game_gangban3.mp3"}) {
        drag({Vec2(200, 853), Vec2(200, 700)});
        EXPECT_EQ(played(sound), std::string(sound) == "sound/game_gangban3.mp3" ? 2 : 1) << sound;
    }
    EXPECT_EQ(m_layer->m_iSteelHits, 5);
}

TEST_F(Cut, SteelAnywhereOnASegmentDiscardsThePlateEdgesBeforeIt) {
    square();
    addCreature(m_layer, Vec2(320, 650));
    // The square's right edge is declared steel by hand, which gives a plate with one ordinary
    // edge on the stroke's way before the steel.
    m_layer->m_vSteelEdgeTags = {302};  // the right edge
    harness().touchBegan(Vec2(60, 500));
    harness().touchMoved(Vec2(580, 500));  // one segment over the left edge and the steel
    // The left edge was crossed first, yet its crossing must not survive; otherwise a later
    // crossing could pair with it and cut through steel.
    EXPECT_TRUE(m_layer->m_vCutPoints.empty());
    EXPECT_EQ(m_layer->m_iSteelHits, 2);
    harness().touchEnded(Vec2(580, 500));
    EXPECT_FLOAT_EQ(static_cast<float>(standingArea(m_layer)), 160000);
}

TEST_F(Cut, ASegmentOverTheWholePlateCutsAtOnceNearestCrossingFirst) {
    square();
    addCreature(m_layer, Vec2(320, 650));
    harness().touchBegan(Vec2(580, 500));
    harness().touchMoved(Vec2(60, 500));
    // Checked before the lift: the cut comes with the move that completes the chord, not with the
    // end of the touch.
    EXPECT_NEAR(standingArea(m_layer), 80000, 0.5);
    // The kept half runs from the second crossing round to the first, the nearer one.
    EXPECT_NEAR(m_layer->m_vShapePoints.front().x, 120.5, 1e-3);
    EXPECT_NEAR(m_layer->m_vShapePoints.back().x, 520.5, 1e-3);
    harness().touchEnded(Vec2(60, 500));
}

TEST_F(Cut, ACreatureUnderTheStrokeIsNoCrossing) {
    square();
    Node* creature = addCreature(m_layer, Vec2(100, 500));
    // With radius 10 around x 100 the body covers 90 to 110, so the ray meets it before the left
    // edge at 120.
    auto* body = PhysicsBody::createCircle(10);
    body->getFirstShape()->setTag(HelloWorld::kFirstCreatureTag + 1);
    creature->setPhysicsBody(body);
    harness().touchBegan(Vec2(60, 500));
    harness().touchMoved(Vec2(200, 500));  // over the creature, then over the left edge
    ASSERT_EQ(m_layer->m_vCutPoints.size(), 1u);
    // Tag 300 is the left edge alone; the stroke ends inside the plate at x 200, so no second
    // crossing is due.
    EXPECT_EQ(m_layer->m_vCutEdgeTags, (std::vector<int>{300}));
    harness().touchEnded(Vec2(200, 500));
}

TEST_F(Cut, AStrokeThatMakesNoChordCutsNothing) {
    square();
    drag({Vec2(60, 200), Vec2(580, 200)});                 // beside the plate
    drag({Vec2(200, 400), Vec2(450, 600)});                // inside it
    // Two crossings are not enough for a chord: both are on the left edge, which would cut off
    // nothing between two different edges.
    drag({Vec2(60, 500), Vec2(300, 500), Vec2(60, 550)});  // in and out by one edge
    EXPECT_EQ(m_layer->m_vKeptPieces.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(standingArea(m_layer)), 160000);
    EXPECT_EQ(config()->m_iCutCount, 0);
}

TEST_F(Cut, AChordOutsideThePlateIsForgotten) {
    // A U: the stroke leaves the left arm and enters the right one; the chord runs over the gap.
    level(game_testing::kULevel);  // world: arms x 100..250 and 390..540 above y 420, up to 720
    const double before = standingArea(m_layer);
    harness().touchBegan(Vec2(200, 600));
    // The ray leaves the left arm at x 250 and enters the right one at x 390, so the chord between
    // them lies entirely in the gap.
    harness().touchMoved(Vec2(450, 600));  // one segment out of the left arm and into the right
    EXPECT_FLOAT_EQ(static_cast<float>(standingArea(m_layer)), static_cast<float>(before));
    // The crossings are dropped here, unlike those of a chord that leaves the plate only on part
    // of its way, as the next test shows.
    EXPECT_TRUE(m_layer->m_vCutPoints.empty());
    harness().touchEnded(Vec2(450, 600));
}

TEST_F(Cut, AChordThatLeavesTheConcavePlateStaysRefusedWithOrWithoutSteelRules) {
    for (bool steelRules : {true, false}) {
        SCOPED_TRACE(steelRules ? "steel rules" : "the saw");
        level(game_testing::kLLevel);  // plate coordinates, the world 20 higher
        m_layer->m_bSteelOn = steelRules;
        const std::vector<Vec2> outline = m_layer->m_vShapePoints;
        const Vec2 up(0, 20);
        // At x 300 this chord is at 402 - 220 * 200 / 440 = 302 in plate coordinates, just above
        // the notch's floor at 300. Both ends are on the plate's edges, but a short stretch runs
        // outside it.
        m_layer->m_vCutPoints = {Vec2(100, 402) + up, Vec2(540, 182) + up};
        m_layer->m_vCutEdgeTags = {300, 304};
        // Each crossing has a pair of outline indices, the ends of the edge it is on: points 0 and
        // 1 for the first, 4 and 5 for the second.
        m_layer->m_vCutEdgeIds = {0, 1, 4, 5};
        EXPECT_FALSE(m_layer->SliceJudge());
        EXPECT_EQ(m_layer->m_vCutPoints.size(), 2u) << "the crossings stay: the stroke is blocked";
        // The L is an arm of 200 * 700 plus a bar of 240 * 200, together 188000.
        EXPECT_FLOAT_EQ(static_cast<float>(standingArea(m_layer)), 188000);

        // Drawn: in over the arm's left edge, down inside, out over the bar's right edge; the chord
        // between the two crossings runs over the notch.
        level(game_testing::kLLevel);
        // Set again because level() has started a new layer, which does not carry the value given
        // to the former one.
        m_layer->m_bSteelOn = steelRules;
        // The finger itself stays on the plate between its two crossings by going round the
        // corner; what is judged is the straight line between the crossings.
        press({Vec2(60, 422), Vec2(150, 422), Vec2(150, 250), Vec2(580, 202)});
        EXPECT_EQ(m_layer->m_vCutPoints.size(), 2u) << "blocked";
        harness().touchEnded(Vec2(580, 202));
        EXPECT_EQ(config()->m_iCutCount, 0);
        EXPECT_FLOAT_EQ(static_cast<float>(standingArea(m_layer)), 188000);
        EXPECT_EQ(m_layer->m_vShapePoints, outline);
    }
}

TEST_F(Cut, TwoCrossingsAtOneCornerAreNoChord) {
    // A stroke passing the L's inner corner within an edge's thickness meets both edges there.
    level(game_testing::kLLevel);
    const std::vector<Vec2> outline = m_layer->m_vShapePoints;
    const Vec2 nearCorner = Vec2(300, 300) + Vec2(-0.1f, -0.5f) + Vec2(0, 20);
    m_layer->m_vCutPoints = {nearCorner, nearCorner + Vec2(0.01f, 0)};
    m_layer->m_vCutEdgeTags = {302, 303};
    // The edges 2-3 and 3-4 share point 3, the inner corner, so the two crossings are one place
    // met twice.
    m_layer->m_vCutEdgeIds = {2, 3, 3, 4};
    EXPECT_FALSE(m_layer->SliceJudge());
    // Contrast with the blocked chord above, where both crossings are kept and the stroke can cut
    // no more.
    EXPECT_TRUE(m_layer->m_vCutPoints.empty()) << "forgotten, so the stroke may still cut";
    EXPECT_EQ(config()->m_iCutCount, 0);
    EXPECT_EQ(m_layer->m_vShapePoints, outline);
}

TEST_F(Cut, ShapesThatAreNoEdgeOfTheOutlineArePassedOver) {
    struct Case {
        const char* what;
        Vec2 from, to;  // a shape tagged like an edge, across the stroke's one segment
    };
    const Case cases[] = {{"before the plate", Vec2(90, 450), Vec2(90, 550)},
                          {"on the plate, between the edges", Vec2(300, 450), Vec2(300, 550)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        square();
        addCreature(m_layer, Vec2(320, 650));
        PhysicsBody* body = PhysicsBody::createEdgeSegment(c.from, c.to);
        body->setDynamic(false);
        // The tag is in the manner of an edge but is not among the outline's ids, so the shape
        // must neither count as a crossing nor stop the ray from reaching the real edges.
        body->getFirstShape()->setTag(4000);
        Node* side = Node::create();
        side->setPhysicsBody(body);
        m_layer->m_pPlayLayer->addChild(side);
        harness().frame();
        harness().touchBegan(Vec2(60, 500));
        harness().touchMoved(Vec2(580, 500));  // one segment over the shape and both edges
        harness().touchEnded(Vec2(580, 500));
        // Had the extra shape been taken as the first or second crossing, the chord would have
        // ended at it and not at the plate's right edge.
        EXPECT_EQ(config()->m_iCutCount, 1);
        EXPECT_NEAR(standingArea(m_layer), 80000, 0.5);
    }
}

TEST_F(Cut, AJudgedChordSplitsThePiecesAlongItselfNotAlongALaterCrossing) {
    // A stroke that has crossed a third edge (the top one) after its chord across the middle.
    square();
    addCreature(m_layer, Vec2(320, 650));
    // The first two crossings form the chord at y 500; the third, on the top edge, is surplus. A
    // split that ran to the last crossing would give a slanted piece, which the area and lower
    // bound below would show.
    m_layer->m_vCutPoints = {Vec2(119.5f, 500), Vec2(519.5f, 500), Vec2(320, 699.5f)};
    m_layer->m_vCutEdgeTags = {300, 302, 301};
    m_layer->m_vCutEdgeIds = {0, 1, 2, 3, 1, 2};
    EXPECT_TRUE(m_layer->SliceJudge());
    ASSERT_EQ(m_layer->m_vKeptPieces.size(), 1u);
    EXPECT_NEAR(standingArea(m_layer), 80000, 0.5);
    EXPECT_NEAR(boundsOf(m_layer->m_vKeptPieces.at(0)).origin.y, 500, 1e-3);
    ASSERT_TRUE(m_layer->m_pDownNode);
    EXPECT_NEAR(areaOf(piecesTagged(m_layer->m_pDownNode, 10000)), 80000, 0.5);
}

TEST_F(Cut, AChordWithoutItsEdgesSendsNothingDown) {
    square();
    m_layer->m_vCutPoints = {Vec2(119.5f, 500), Vec2(519.5f, 500)};
    m_layer->m_vCutEdgeTags = {300, 302};
    // Two crossings need four indices. With one pair, the half to keep cannot be worked out, and
    // the plate has to stay as it was.
    m_layer->m_vCutEdgeIds = {0, 1};  // the second crossing's edge is missing
    m_layer->SliceJudge();
    EXPECT_FLOAT_EQ(static_cast<float>(standingArea(m_layer)), 160000);
    EXPECT_EQ(m_layer->m_vShapePoints.size(), 4u);
    EXPECT_EQ(m_layer->getChildByName("m_pDownNode"), nullptr);
}

TEST_F(Cut, AConcavePlateKeepsTheRightArea) {
    level(game_testing::kLLevel);  // world: x 100..540, y 120..820, notch above y 320 right of 300
    addCreature(m_layer, Vec2(200, 600));
    drag({Vec2(60, 220), Vec2(580, 220)});
    // The strip below y 220 is 440 wide and 100 high, so 44000 goes and 144000 stays.
    EXPECT_NEAR(standingArea(m_layer), 188000 - 44000, 1);
    // The tolerance is wider than for the pieces because outline points taken from crossings are
    // about half a unit off the edge lines.
    EXPECT_NEAR(std::fabs(ringArea(m_layer->m_vShapePoints)), 144000, 250) << "the outline within its edges";
    for (ClippingNode* piece : m_layer->m_vKeptPieces) EXPECT_GE(boundsOf(piece).origin.y, 220 - 1e-3);
}

TEST_F(Cut, WholePiecesOutsideTheKeptHalfAreSentDown) {
    level(game_testing::kULevel);  // world: x 100..540, y 120..420 below the arms
    addCreature(m_layer, Vec2(320, 200));
    const size_t before = m_layer->m_vKeptPieces.size();
    drag({Vec2(60, 320), Vec2(580, 320)});
    // The bar runs from y 120 to 420 and keeps its lower 200, so 440 * 200 = 88000 remains.
    EXPECT_NEAR(standingArea(m_layer), 440 * 200, 1);
    ASSERT_TRUE(m_layer->m_pDownNode);
    // Node tag 777 marks pieces that lie completely on the falling side and are moved without
    // being split; halves made by a split have 10000.
    const std::vector<ClippingNode*> whole = piecesTagged(m_layer->m_pDownNode, 777);
    EXPECT_GE(whole.size(), 1u) << "the arms go whole";
    EXPECT_GE(m_layer->m_vDropPieces.size(), whole.size());
    for (ClippingNode* piece : whole) {
        EXPECT_FALSE(m_layer->m_vKeptPieces.contains(piece));
        // None of them may reach below the chord, or part of the kept half would have gone with
        // it.
        EXPECT_GE(boundsOf(piece).origin.y, 320 - 1e-3);
    }
    EXPECT_LE(m_layer->m_vKeptPieces.size(), before);
}

TEST_F(Cut, OnShippedLevelsEveryCreatureStaysOnTheKeptPlate) {
    // This replaces the search paths, so the levels come from the shipped resources and not from
    // the test fixtures.
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    int cuts = 0;
    // Level 1 is outside the range: there only the first creature counts, so another one may end
    // up on the falling side.
    for (int id = 2; id <= 40; ++id) {
        level(id);
        float bottom = 1e9f, top = -1e9f, left = 1e9f, right = -1e9f;
        for (const Vec2& p : m_layer->m_vShapePoints) {
            // Outline points are relative to the plate; the origin is added because strokes are
            // given in world coordinates.
            const Vec2 world = p + m_layer->m_ptPlateOrigin;
            bottom = std::min(bottom, world.y), top = std::max(top, world.y);
            left = std::min(left, world.x), right = std::max(right, world.x);
        }
        const double before = standingArea(m_layer);
        // The two heights come from the outline before any cut. For a plate from y 120 to 720 they
        // are 320 and 520.
        for (float y : {bottom + (top - bottom) / 3, bottom + 2 * (top - bottom) / 3})
            drag({Vec2(left - 40, y), Vec2(right + 40, y)});
        // A level whose strokes are refused is still checked below but not counted, so the final
        // bound makes sure that the loop has seen real cuts.
        if (standingArea(m_layer) < before - 1) ++cuts;
        for (Node* creature : m_layer->m_vAnimals)
            EXPECT_TRUE(m_layer->IsPointInsideShape(footing(creature), m_layer->m_vShapePoints))
                << "level " << id;
        // The pieces and the outline are cut separately and may differ slightly: 1 percent of the
        // area plus 2 for each outline point. An area of 100000 with 8 points allows 1016.
        EXPECT_NEAR(standingArea(m_layer), std::fabs(ringArea(m_layer->m_vShapePoints)),
                    0.01 * standingArea(m_layer) + 2 * m_layer->m_vShapePoints.size())
            << "level " << id << ": the pieces fill the outline";
    }
    EXPECT_GT(cuts, 10);
}

// Calls slice() on the pieces directly, without a stroke or SliceJudge(), so a test has to set
// m_vKeptHalf itself before it splits anything.
class Split : public Cut {
  protected:
    // Splits every piece along the line from `from` to `to` as the cut does.
    void splitAlong(const Vec2& from, const Vec2& to) {
        engine::PhysicsRayCastInfo info;
        info.start = from;
        info.end = to;
        // A copy is walked because slice() takes pieces out of m_vKeptPieces and puts new ones in,
        // which would upset a loop over the list itself.
        const engine::Vector<ClippingNode*> pieces = m_layer->m_vKeptPieces;
        for (ClippingNode* piece : pieces) {
            info.shape = piece->getPhysicsBody()->getFirstShape();
            m_layer->slice(*m_layer->getPhyWorld(), info, nullptr);
        }
    }
    void SetUp() override {
        Cut::SetUp();
        square();
        // In a stroke the cut provides this layer for the falling halves; here it has to exist
        // before slice() is called.
        m_layer->m_pDownNode = engine::Layer::create();
        m_layer->addChild(m_layer->m_pDownNode);
    }
};

TEST_F(Split, AChordThroughTwoCornersLosesNoArea) {
    // The triangle is in plate coordinates, so the corner at world y 300 is written as 280. Its
    // area is 400 * 400 / 2 = 80000, the same as the half that falls.
    m_layer->m_vKeptHalf = {Vec2(120, 280), Vec2(120, 680), Vec2(520, 680)};  // above the diagonal
    splitAlong(Vec2(kSquareLeft, kSquareBottom), Vec2(kSquareRight, kSquareTop));
    ASSERT_EQ(m_layer->m_vKeptPieces.size(), 1u);
    EXPECT_NEAR(standingArea(m_layer), 80000, 0.5);
    EXPECT_NEAR(areaOf(piecesTagged(m_layer->m_pDownNode, 10000)), 80000, 0.5);
}

TEST_F(Split, AChordThatOnlyTouchesACornerLeavesThePieceWhole) {
    m_layer->m_vKeptHalf = m_layer->m_vShapePoints;
    ClippingNode* piece = m_layer->m_vKeptPieces.at(0);
    // Counted before the split, so that a body left behind by the discarded half would show up as
    // a difference.
    const size_t bodies = m_layer->getPhyWorld()->getAllBodies().size();
    // The line runs from (420, 800) to (620, 600) and meets the square only at its top right
    // corner (520, 700).
    splitAlong(Vec2(kSquareRight - 100, kSquareTop + 100), Vec2(kSquareRight + 100, kSquareTop - 100));
    ASSERT_EQ(m_layer->m_vKeptPieces.size(), 1u);
    EXPECT_EQ(m_layer->m_vKeptPieces.at(0), piece);
    EXPECT_EQ(piece->getParent(), m_layer->m_pPlayLayer);
    EXPECT_TRUE(piecesTagged(m_layer->m_pPlayLayer, 20000).empty()) << "the half that was made is gone";
    EXPECT_TRUE(m_layer->m_pDownNode->getChildren().empty());
    EXPECT_EQ(m_layer->getPhyWorld()->getAllBodies().size(), bodies);
    EXPECT_TRUE(harness().log().contains("切割无效--删除新创建的"));
}

TEST_F(Split, OnlyPlatePiecesAreSplit) {
    m_layer->m_vKeptHalf = m_layer->m_vShapePoints;
    // Only the shape's tag is changed, which makes slice() pass the piece over; the body keeps its
    // own tag, and that is what is compared afterwards.
    m_layer->m_vKeptPieces.at(0)->getPhysicsBody()->getFirstShape()->setTag(500);
    splitAlong(Vec2(60, 500), Vec2(580, 500));
    EXPECT_EQ(m_layer->m_vKeptPieces.size(), 1u);
    EXPECT_EQ(m_layer->m_vKeptPieces.at(0)->getPhysicsBody()->getTag(), HelloWorld::kPieceTag);
}

TEST_F(Cut, FencesLeftOutsideThePlateAreAllReleasedInOneCut) {
    square();
    addCreature(m_layer, Vec2(320, 650));
    // These references keep the released fences alive, so that their missing parent can be checked
    // after the cut.
    std::vector<engine::RefPtr<Node>> fences;
    for (const Vec2& at : {Vec2(200, 400), Vec2(300, 350), Vec2(400, 600)}) {
        Node* fence = Node::create();
        fence->setPosition(at);
        m_layer->m_pPlayLayer->addChild(fence);
        Node* chicken = addCreature(m_layer, at);
        // The fence is tied to its chicken through the user object, which lets a released fence
        // take the right chicken out of m_vFencedAnimals.
        fence->setUserObject(chicken);
        m_layer->m_vFences.pushBack(fence);
        m_layer->m_vFencedAnimals.pushBack(chicken);
        fences.emplace_back(fence);
    }
    // The third fence is at y 600, above the chord, so its chicken is the one that must remain.
    Node* keptChicken = m_layer->m_vFencedAnimals.at(2);
    m_layer->m_vAnimals.clear();
    addCreature(m_layer, Vec2(320, 650));
    // The creature list was rebuilt just before with one creature above the chord. With the
    // chickens at y 400 and 350 still in it, both sides would be occupied and the cut refused.
    drag({Vec2(60, 500), Vec2(580, 500)});
    // Fences 0 and 1 are neighbours in the list and both leave; a removal that skipped the next
    // entry would let the second one stay.
    EXPECT_EQ(m_layer->m_vFences.size(), 1u);
    EXPECT_EQ(m_layer->m_vFences.at(0), fences[2]);
    ASSERT_EQ(m_layer->m_vFencedAnimals.size(), 1u);  // the released chickens leave with their fences
    EXPECT_EQ(m_layer->m_vFencedAnimals.at(0), keptChicken);
    EXPECT_EQ(fences[0]->getParent(), nullptr);
    EXPECT_EQ(fences[1]->getParent(), nullptr);
}

}  // namespace
