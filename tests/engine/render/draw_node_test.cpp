/*
 * Checks the shape-drawing node: what it stores for a shape, how many vertices the shape costs,
 * and what it sends to the renderer. Draw calls append primitives that stay until clear(), and a
 * frame turns the whole store into a single command. Vertex count, bounds and hit tests are all
 * derived from those primitives.
 */
#include "engine/render/draw_node.h"

#include <gtest/gtest.h>

#include "tests/engine/render/render_test.h"

namespace {

using engine::Color4F;
using engine::DrawNode;
using engine::DrawPrimitiveKind;
using engine::Vec2;

class DrawNodeTest : public render_tests::RenderTest {};

const Color4F kGreen(0, 1, 0, 128.f / 255);

TEST_F(DrawNodeTest, KeepsWhatItDrewUntilCleared) {
    DrawNode* node = DrawNode::create();
    const std::vector<Vec2> piece = {Vec2(0, 0), Vec2(50, 0), Vec2(50, 40), Vec2(0, 40)};
    node->drawPolygon(piece, kGreen, 0, kGreen);
    node->drawCircle(Vec2(5, 5), 12, 20, 8, false, Color4F::GREEN);
    node->drawSegment(Vec2(0, 0), Vec2(10, 10), 2, Color4F::WHITE);
    node->drawDot(Vec2(3, 4), 6, Color4F::RED);
    // An assert, since the indexing below needs all four. Primitives are kept in the order they
    // were drawn.
    ASSERT_EQ(node->getPrimitives().size(), 4u);
    const auto& polygon = node->getPrimitives()[0];
    EXPECT_EQ(polygon.kind, DrawPrimitiveKind::POLYGON);
    EXPECT_EQ(polygon.points, piece);
    EXPECT_EQ(polygon.fillColor, kGreen);
    EXPECT_EQ(polygon.borderWidth, 0);
    const auto& circle = node->getPrimitives()[1];
    EXPECT_EQ(circle.kind, DrawPrimitiveKind::CIRCLE);
    EXPECT_EQ(circle.radius, 12);
    EXPECT_EQ(circle.segments, 8u);
    EXPECT_FALSE(circle.lineToCenter);
    // A segment is stored as its two end points; the vertices that give it thickness are not kept
    // among its points.
    EXPECT_EQ(node->getPrimitives()[2].points, (std::vector<Vec2>{Vec2(0, 0), Vec2(10, 10)}));
    EXPECT_EQ(node->getPrimitives()[3].radius, 6);

    EXPECT_TRUE(node->containsPoint(Vec2(25, 20)));
    EXPECT_FALSE(node->containsPoint(Vec2(60, 20)));
    // From the dot's centre (3, 4) to (3, -1) is 5, less than its radius of 6, while the polygon
    // begins at y = 0.
    EXPECT_TRUE(node->containsPoint(Vec2(3, -1)));  // inside the dot
    node->clear();
    EXPECT_TRUE(node->getPrimitives().empty());
    EXPECT_EQ(node->getVertexCount(), 0u);
}

// Filled shapes cost 3 vertices per triangle, and a polygon of n points has n - 2 triangles: 6 for
// a quad, 9 for a pentagon. A visible border adds 6 per edge, so 5 edges add 30; a fully
// transparent one adds nothing. Plain lines cost 2 per edge, so an open outline of 4 points has 3
// edges and 6 vertices, and a 12-segment curve 24. A circle of 10 segments costs 20, plus 2 for
// the line to the centre, or 30 when filled.
TEST_F(DrawNodeTest, VertexCountsPerPrimitive) {
    const Vec2 quad[] = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    const Vec2 pentagon[] = {Vec2(0, 0), Vec2(2, 0), Vec2(3, 1), Vec2(1, 3), Vec2(-1, 1)};
    struct Case {
        const char* what;
        std::function<void(DrawNode*)> draw;
        size_t vertices;
    };
    const Case cases[] = {
        {"filled quad", [&](DrawNode* n) { n->drawSolidPoly(quad, 4, Color4F::WHITE); }, 6},
        {"bordered pentagon",
         [&](DrawNode* n) { n->drawPolygon(pentagon, 5, Color4F::WHITE, 1, Color4F::RED); }, 9 + 30},
        {"clear border",
         [&](DrawNode* n) { n->drawPolygon(quad, 4, Color4F::WHITE, 2, Color4F(0, 0, 0, 0)); }, 6},
        {"open outline", [&](DrawNode* n) { n->drawPoly(quad, 4, false, Color4F::WHITE); }, 6},
        {"rectangle", [&](DrawNode* n) { n->drawRect(Vec2(0, 0), Vec2(5, 5), Color4F::WHITE); }, 8},
        {"circle to centre", [&](DrawNode* n) { n->drawCircle(Vec2(), 1, 0, 10, true, Color4F::WHITE); }, 22},
        {"solid circle", [&](DrawNode* n) { n->drawSolidCircle(Vec2(), 1, 0, 10, Color4F::WHITE); }, 30},
        {"segment", [&](DrawNode* n) { n->drawSegment(Vec2(), Vec2(1, 1), 1, Color4F::WHITE); }, 6},
        {"dot", [&](DrawNode* n) { n->drawDot(Vec2(), 1, Color4F::WHITE); }, 6},
        {"line", [&](DrawNode* n) { n->drawLine(Vec2(), Vec2(1, 1), Color4F::WHITE); }, 2},
        {"curve", [&](DrawNode* n) { n->drawQuadBezier(Vec2(), Vec2(1, 1), Vec2(2, 0), 12, Color4F::WHITE); },
         24},
        {"degenerate polygon", [&](DrawNode* n) { n->drawSolidPoly(quad, 2, Color4F::WHITE); }, 0},
    };
    for (const auto& c : cases) {
        // A new node for each case, because vertices would otherwise add up across cases.
        DrawNode* node = DrawNode::create();
        c.draw(node);
        EXPECT_EQ(node->getVertexCount(), c.vertices) << c.what;
    }
}

TEST_F(DrawNodeTest, DrawsOneCommandWhileItHoldsSomething) {
    engine::Scene* scene = runScene();
    DrawNode* node = DrawNode::create();
    scene->addChild(node);
    harness().frame();
    // An empty node issues no command at all, so it costs the renderer nothing.
    EXPECT_TRUE(lastFrame().empty());
    node->drawLine(Vec2(0, 0), Vec2(5, 5), Color4F::WHITE);
    node->drawDot(Vec2(0, 0), 2, Color4F::WHITE);
    harness().frame();
    ASSERT_EQ(lastFrame().size(), 1u);
    EXPECT_EQ(lastFrame()[0].kind, "DrawNode");
    // The line's 2 vertices and the dot's 6 are merged into one command.
    EXPECT_EQ(lastFrame()[0].vertices, 8u);
    // The dot around the origin reaches to -2 on both axes and the line to 5, so the box starts at
    // (-2, -2) and measures 5 + 2 = 7 each way.
    EXPECT_EQ(node->getDrawnBounds(), engine::Rect(-2, -2, 7, 7));
}

}  // namespace
