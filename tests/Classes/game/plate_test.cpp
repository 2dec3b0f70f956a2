// The plate pieces: the level's outline split into convex pieces, each a clipped plate texture with a
// static polygon body, whose areas add up to the plate's.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "game/b2Separator.h"
#include "tests/Classes/game/game_scene_fixture.h"

namespace {

using engine::ClippingNode;
using engine::DrawNode;
using engine::PhysicsBody;
using engine::Vec2;
using game_testing::ringArea;

// The points of a piece's stencil polygon, relative to the piece.
std::vector<Vec2> stencilPoints(const ClippingNode* piece) {
    // A stencil that is no DrawNode, or that draws more or less than one primitive, gives an empty
    // list, so a comparison fails instead of reading a primitive that is not there.
    auto* stencil = dynamic_cast<const DrawNode*>(piece->getStencil());
    if (!stencil || stencil->getPrimitives().size() != 1) return {};
    return stencil->getPrimitives()[0].points;
}

// Every corner turns the same way (straight corners allowed).
bool isConvex(const std::vector<Vec2>& ring) {
    // Stays 0 until the first real turn, which sets the direction that the later corners must
    // match. A ring with no real turn, an empty one included, counts as convex.
    int sign = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2& a = ring[i];
        const Vec2& b = ring[(i + 1) % ring.size()];
        const Vec2& c = ring[(i + 2) % ring.size()];
        // Cross product of the edges a-b and b-c: positive for a left turn, negative for a right
        // one. From (0, 0) over (10, 0) to (10, 10) it is 10 * 10 - 0 * 0 = 100, a left turn.
        const double turn = double(b.x - a.x) * (c.y - b.y) - double(b.y - a.y) * (c.x - b.x);
        // A straight corner or a repeated point gives a turn near 0. Its sign would be rounding
        // noise, so it neither sets nor breaks the direction.
        if (std::fabs(turn) < 1e-3) continue;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// Adds up the physics shapes, not the drawn stencils, so each kept piece must already have a body
// with a shape.
double pieceAreaSum(const HelloWorld* layer) {
    double sum = 0;
    for (ClippingNode* piece : layer->m_vKeptPieces)
        sum += piece->getPhysicsBody()->getFirstShape()->getArea();
    return sum;
}

class Pieces : public game_testing::GameSceneTest, public ::testing::WithParamInterface<float> {
  protected:
    // The scale has to be in the config before a test calls startLevel, because the plate is built
    // there.
    void SetUp() override {
        GameSceneTest::SetUp();
        config()->m_fFitScale = GetParam();
    }
    float s() const { return GetParam(); }
};

TEST_P(Pieces, AConvexLevelIsOnePieceOfThePolygonsArea) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    ASSERT_EQ(layer->m_vKeptPieces.size(), 1u);
    // Lengths scale by s and areas by s * s, so the plate of 160000 measures 102400 at a fit scale
    // of 0.8.
    EXPECT_NEAR(layer->m_fInitArea, 160000 * s() * s(), 0.5);
    EXPECT_NEAR(std::fabs(ringArea(stencilPoints(layer->m_vKeptPieces.at(0)))), 160000 * s() * s(), 0.5);
}

TEST_P(Pieces, AConcaveLevelSplitsIntoConvexStaticPiecesThatAddUpToThePlate) {
    HelloWorld* layer = startLevel(game_testing::kLLevel);
    const std::vector<Vec2>& level = config()->m_vDrawPoints;
    std::vector<std::vector<Vec2>> expected;
    // The level's points run clockwise, so they are handed over back to front. The separator's own
    // result then gives the number of pieces the layer should hold.
    b2Separator::calcShapes(std::vector<Vec2>(level.rbegin(), level.rend()), expected);
    // Makes sure that the level really needs splitting; with a single expected piece the checks
    // below would say nothing about concave outlines.
    ASSERT_GE(expected.size(), 2u);
    ASSERT_EQ(layer->m_vKeptPieces.size(), expected.size());

    for (size_t i = 0; i < layer->m_vKeptPieces.size(); ++i) {
        ClippingNode* piece = layer->m_vKeptPieces.at(i);
        EXPECT_EQ(piece->getParent(), layer->m_pPlayLayer);
        EXPECT_EQ(piece->getLocalZOrder(), 1);
        EXPECT_EQ(piece->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // Tags follow the order of m_vKeptPieces, so piece i carries the first tag plus i.
        EXPECT_EQ(piece->getStencil()->getTag(), HelloWorld::kFirstStencilTag + int(i));
        const std::vector<Vec2> points = stencilPoints(piece);
        EXPECT_TRUE(isConvex(points)) << "piece " << i;
        auto* stencil = dynamic_cast<DrawNode*>(piece->getStencil());
        EXPECT_EQ(stencil->getPrimitives()[0].fillColor, engine::Color4F(0, 1, 0, 1));
        EXPECT_FLOAT_EQ(stencil->getPrimitives()[0].borderWidth, 0);

        auto* texture = dynamic_cast<engine::Sprite*>(piece->getChildByTag(HelloWorld::kTextureTag));
        ASSERT_NE(texture, nullptr);
        // The picture shrinks with the outline, so the plate shows the same part of it at either
        // scale.
        EXPECT_FLOAT_EQ(texture->getScale(), s());
        EXPECT_EQ(texture->getPosition(), Vec2::ZERO);

        PhysicsBody* body = piece->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isDynamic());
        EXPECT_EQ(body->getTag(), HelloWorld::kPieceTag);
        EXPECT_EQ(body->getFirstShape()->getTag(), HelloWorld::kPieceTag);
        EXPECT_EQ(body->getCollisionBitmask(), 0u) << "pieces collide with nothing";
        EXPECT_FLOAT_EQ(body->getFirstShape()->getDensity(), 0.1f);
        EXPECT_FLOAT_EQ(body->getFirstShape()->getRestitution(), 0.5f);
        EXPECT_FLOAT_EQ(body->getFirstShape()->getFriction(), 0.5f);
        // The stencil shows the piece and the body carries its physics. Equal areas tie the two
        // polygons together.
        EXPECT_NEAR(body->getFirstShape()->getArea(), std::fabs(ringArea(points)), 0.5);
    }
    EXPECT_NEAR(pieceAreaSum(layer), 188000 * s() * s(), 1.0);
    // The sum is built in double and the layer stores a float, so it is narrowed before the
    // comparison. No cut has been made yet, which is why the last kept area below is still the
    // initial one.
    EXPECT_FLOAT_EQ(layer->m_fInitArea, static_cast<float>(pieceAreaSum(layer)));
    EXPECT_FLOAT_EQ(layer->m_fLastKeptArea, layer->m_fInitArea);
    EXPECT_TRUE(harness().log().contains("起始面积"));
}

TEST_P(Pieces, StencilTagsCountUpOnePerPiece) {
    HelloWorld* layer = startLevel(game_testing::kULevel);
    ASSERT_EQ(layer->m_vKeptPieces.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(layer->m_vKeptPieces.at(i)->getStencil()->getTag(), 400 + int(i));
    // Three pieces took 400, 401 and 402, so the counter stands at the next free tag.
    EXPECT_EQ(layer->m_iNextStencilTag, 403);
    EXPECT_NEAR(pieceAreaSum(layer), 222000 * s() * s(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(FitScales, Pieces, ::testing::Values(1.0f, 0.8f));

class WholePiece : public game_testing::GameSceneTest {};

TEST_F(WholePiece, AnOutlineThatFailsValidationStandsWholeCounterClockwise) {
    HelloWorld* layer = startLevel(game_testing::kBowTieLevel);
    ASSERT_EQ(layer->m_vKeptPieces.size(), 1u);
    const std::vector<Vec2>& level = config()->m_vDrawPoints;
    std::vector<Vec2> expected;
    // Stencil points are relative to the canvas centre (320, 480), where the piece stands. The
    // comparison covers order and starting point too: the whole ring, reversed, beginning with the
    // level's last point.
    for (auto p = level.rbegin(); p != level.rend(); ++p) expected.push_back(*p - Vec2(320, 480));
    EXPECT_EQ(stencilPoints(layer->m_vKeptPieces.at(0)), expected);
}

TEST_F(WholePiece, APieceWithoutAreaIsLeftOut) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    std::vector<Vec2> line = {Vec2(0, 0), Vec2(10, 0), Vec2(20, 0)};
    const float before = layer->m_fInitArea;
    // Three points on one line enclose no area, and the two points further down are no polygon at
    // all. Neither call may add a piece, use up a tag or change the initial area; the square's
    // single piece took tag 400, so 401 stays next.
    layer->InitCliping(line, 3);
    std::vector<Vec2> two = {Vec2(0, 0), Vec2(10, 0)};
    layer->InitCliping(two, 5);
    EXPECT_EQ(layer->m_vKeptPieces.size(), 1u);
    EXPECT_EQ(layer->m_iNextStencilTag, 401);
    EXPECT_FLOAT_EQ(layer->m_fInitArea, before);
}

TEST_F(WholePiece, EveryShippedLevelSplitsIntoConvexPiecesThatAddUpToItsPlate) {
    // Leaves the fixture's small level table for the real level files.
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    config()->m_fFitScale = 1.0f;
    for (int level = 1; level <= 250; ++level) {
        config()->m_iCurrentLevel = level;
        // The scene is built but not run, so the layer and its pieces may be used only until the
        // frame at the end of the round. Without that frame all 250 scenes would pile up.
        engine::Scene* scene = HelloWorld::createScene();
        auto* layer = scene->getChildByName<HelloWorld*>("layer");
        ASSERT_NE(layer, nullptr) << "level " << level;
        const double plate = std::fabs(ringArea(config()->m_vDrawPoints));
        ASSERT_FALSE(layer->m_vKeptPieces.empty()) << "level " << level;
        // The tolerance grows with the plate, as float rounding does: a plate of 160000 may be off
        // by 1.6.
        EXPECT_NEAR(pieceAreaSum(layer), plate, plate * 1e-5) << "level " << level;
        for (ClippingNode* piece : layer->m_vKeptPieces) {
            EXPECT_TRUE(isConvex(stencilPoints(piece))) << "level " << level;
        }
        harness().frame();  // the scene goes with the frame's pool
    }
}

}  // namespace
