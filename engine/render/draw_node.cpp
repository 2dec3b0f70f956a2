/*
 * Stores shapes as primitives and turns them into triangles only when a draw needs pixels. Each
 * drawing method copies its points, works out the vertex count to report and hands the primitive
 * to add. Bounds, hit tests and vertex counts are answered from the primitives alone, without the
 * mesh. draw brings the cached mesh up to date, then writes a transformed and tinted copy of it to
 * the renderer.
 */
#include "engine/render/draw_node.h"

#include <algorithm>

#include "engine/render/draw_node_mesh.h"
#include "engine/scene/renderer.h"

namespace engine {

DrawNode* DrawNode::create() {
    return createWithInit(new DrawNode());
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // Fewer than three points enclose no area, and count - 2 below would no longer be a valid
    // triangle count.
    if (!points || count < 3) return;
    DrawPrimitive polygon{DrawPrimitiveKind::POLYGON, std::vector<Vec2>(points, points + count), fillColor,
                          borderColor};
    polygon.borderWidth = borderWidth;
    const bool bordered = borderWidth > 0 && borderColor.a > 0;
    // A fan of count - 2 triangles, plus two triangles per edge when bordered: five points give 9
    // vertices, or 39 with a border.
    polygon.vertices = 3 * size_t(count - 2) + (bordered ? 6 * size_t(count) : 0);
    add(std::move(polygon));
}

void DrawNode::drawSolidPoly(const Vec2* points, int count, const Color4F& color) {
    // Zero width and a transparent border colour both switch the border off.
    drawPolygon(points, count, color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawPoly(const Vec2* points, int count, bool closed, const Color4F& color) {
    if (!points || count < 2) return;
    DrawPrimitive outline{DrawPrimitiveKind::OUTLINE, std::vector<Vec2>(points, points + count), color,
                          color};
    outline.closed = closed;
    // Two vertices per line; closing adds the line from the last point to the first. Four points
    // give 6 open and 8 closed.
    outline.vertices = 2 * size_t(closed ? count : count - 1);
    add(std::move(outline));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // The corners run around the edge; in another order the outline would cross itself.
    const Vec2 corners[] = {origin, Vec2(destination.x, origin.y), destination,
                            Vec2(origin.x, destination.y)};
    drawPoly(corners, 4, true, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[] = {origin, Vec2(destination.x, origin.y), destination,
                            Vec2(origin.x, destination.y)};
    drawSolidPoly(corners, 4, color);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    const Vec2 corners[] = {a, b, c};
    drawSolidPoly(corners, 3, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color) {
    if (segments == 0) return;
    DrawPrimitive circle{DrawPrimitiveKind::CIRCLE, {center}, color, color};
    circle.radius = radius;
    circle.angle = angle;
    circle.segments = segments;
    circle.lineToCenter = drawLineToCenter;
    // Two vertices per segment of the rim, and two more for the line to the centre: 16 segments
    // give 32 or 34.
    circle.vertices = 2 * size_t(segments) + (drawLineToCenter ? 2 : 0);
    add(std::move(circle));
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
    if (segments == 0) return;
    DrawPrimitive circle{DrawPrimitiveKind::SOLID_CIRCLE, {center}, color, color};
    circle.radius = radius;
    circle.angle = angle;
    circle.segments = segments;
    // One triangle per segment, so 16 segments count as 48 vertices.
    circle.vertices = 3 * size_t(segments);
    add(std::move(circle));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    DrawPrimitive segment{DrawPrimitiveKind::SEGMENT, {from, to}, color, color};
    segment.radius = radius;
    // Counted as two triangles, whatever the length or radius.
    segment.vertices = 6;
    add(std::move(segment));
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    DrawPrimitive dot{DrawPrimitiveKind::DOT, {position}, color, color};
    dot.radius = radius;
    dot.vertices = 6;
    add(std::move(dot));
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    DrawPrimitive line{DrawPrimitiveKind::LINE, {from, to}, color, color};
    line.vertices = 2;
    add(std::move(line));
}

void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color) {
    DrawPrimitive point{DrawPrimitiveKind::POINT, {position}, color, color};
    // Kept as a half size, so that the bounds reach equally far on both sides: size 10 reaches 5
    // each way.
    point.radius = pointSize / 2;
    point.vertices = 1;
    add(std::move(point));
}

void DrawNode::drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                              unsigned int segments, const Color4F& color) {
    if (segments == 0) return;
    DrawPrimitive curve{DrawPrimitiveKind::CURVE, {origin, control, destination}, color, color};
    curve.segments = segments;
    // The curve is kept as its control points and counted as separate lines, two vertices for each
    // segment.
    curve.vertices = 2 * size_t(segments);
    add(std::move(curve));
}

void DrawNode::drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2,
                               const Vec2& destination, unsigned int segments, const Color4F& color) {
    if (segments == 0) return;
    DrawPrimitive curve{DrawPrimitiveKind::CURVE, {origin, control1, control2, destination}, color, color};
    curve.segments = segments;
    curve.vertices = 2 * size_t(segments);
    add(std::move(curve));
}

size_t DrawNode::getVertexCount() const {
    size_t vertices = 0;
    for (const auto& primitive : m_primitives) vertices += primitive.vertices;
    return vertices;
}

// Curves are measured by their control points, which enclose the whole curve but may lie well
// outside it. The line width is not included. The result is in the node's own coordinates, and a
// node without points gives the zero rectangle.
Rect DrawNode::getDrawnBounds() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& primitive : m_primitives) {
        // How far the shape extends around its points: a dot at (10, 10) with radius 2 gives the
        // rectangle at (8, 8) of size 4 by 4.
        const float reach =
            primitive.kind == DrawPrimitiveKind::POLYGON ? primitive.borderWidth : primitive.radius;
        for (const Vec2& p : primitive.points) {
            // The first point sets the box; starting from the zeros would stretch it to the
            // origin.
            if (!any) {
                minX = maxX = p.x, minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x - reach), maxX = std::max(maxX, p.x + reach);
            minY = std::min(minY, p.y - reach), maxY = std::max(maxY, p.y + reach);
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect::ZERO;
}

namespace {
// Even-odd rule.
bool insidePolygon(const std::vector<Vec2>& polygon, const Vec2& p) {
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[j];
        // The first test holds only when the ends lie on different sides of p.y, so the division
        // never meets equal heights. Each edge crossed to the right of p flips the answer: in a
        // square from 0 to 4, (1, 2) crosses one edge and is inside, while (5, 2) crosses none.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}
}  // namespace

// Takes the point in the node's own coordinates. Only filled shapes can be hit; lines, outlines,
// segments and a polygon's border do not count.
bool DrawNode::containsPoint(const Vec2& point) const {
    for (const auto& primitive : m_primitives) {
        switch (primitive.kind) {
            case DrawPrimitiveKind::POLYGON:
                if (insidePolygon(primitive.points, point)) return true;
                break;
            case DrawPrimitiveKind::SOLID_CIRCLE:
            case DrawPrimitiveKind::DOT:
                if (point.distance(primitive.points[0]) <= primitive.radius) return true;
                break;
            default:
                break;
        }
    }
    return false;
}

void DrawNode::updateMesh() {
    // The line width is built into the mesh, so a change of it means starting over, as does a
    // primitive list that has become shorter. Otherwise only primitives added since the last call
    // are meshed, and earlier ones are not read again.
    if (m_meshedLineWidth != m_lineWidth || m_meshedPrimitives > m_primitives.size()) {
        m_mesh.clear();
        m_meshedPrimitives = 0;
        m_meshedLineWidth = m_lineWidth;
    }
    for (; m_meshedPrimitives < m_primitives.size(); ++m_meshedPrimitives)
        mesh::append(m_primitives[m_meshedPrimitives], m_lineWidth, m_mesh);
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const size_t vertices = getVertexCount();
    if (vertices == 0) return;
    GpuDraw* gpu = renderer.addDraw(this, "DrawNode", vertices, nodeToWorld);
    // Without GPU data the draw is still recorded with its vertex count, and the work of meshing
    // is saved.
    if (!gpu) return;
    updateMesh();
    gpu->blend = m_blendFunc;
    gpu->triangles.reserve(m_mesh.size());
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.f;
    const bool plain = tint == Color3B(255, 255, 255) && opacity >= 1;
    // Each vertex is taken by value, so the cached mesh stays untinted and in node coordinates;
    // moving or fading the node needs no new mesh.
    for (DrawVertex v : m_mesh) {
        v.position = nodeToWorld.apply(v.position);
        // Opacity scales the colour channels as well as alpha: red 200 with tint 128 and opacity
        // 0.5 becomes 50. The plain case skips this, as it would change nothing.
        if (!plain)
            v.color = Color4B(uint8_t(v.color.r * tint.r / 255 * opacity),
                              uint8_t(v.color.g * tint.g / 255 * opacity),
                              uint8_t(v.color.b * tint.b / 255 * opacity), uint8_t(v.color.a * opacity));
        gpu->triangles.push_back(v);
    }
}

}  // namespace engine
