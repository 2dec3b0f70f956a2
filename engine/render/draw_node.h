#pragma once
// DrawNode: a node that draws primitives given to it in its own coordinates and keeps them until
// clear(), so what it drew can be read back.
//
// Vertex counts (what a frame's command records; one command of kind "DrawNode" per frame while the
// node holds anything): a filled polygon of n points 3(n - 2), its border 6n (a quad per edge); an
// outline of n points 2 per edge; a solid circle of s segments 3s; a circle outline 2s, plus 2 for the
// line to the centre; a segment 6, a dot 6, a line 2, a point 1, a quadratic or cubic curve of s
// segments 2s. Polygons of fewer than 3 points and curves or circles of no segments draw nothing.
// The command's triangles fill what was drawn (concave polygons too), in the node's opacity.

#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/blend_func.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace engine {

enum class DrawPrimitiveKind { POLYGON, OUTLINE, CIRCLE, SOLID_CIRCLE, SEGMENT, DOT, LINE, POINT, CURVE };

// One drawn primitive as it was given.
struct DrawPrimitive {
    DrawPrimitiveKind kind;
    std::vector<Vec2> points;   // the polygon's corners; the centre of a circle or dot; ends of a segment
    Color4F fillColor;          // the colour of everything but a polygon's border
    Color4F borderColor;        // a polygon's border
    float borderWidth = 0;      // a polygon's border width
    float radius = 0;           // circle, dot, segment (half its width)
    float angle = 0;            // a circle's start angle in radians
    unsigned int segments = 0;  // circle and curve segments
    bool lineToCenter = false;  // a circle outline with a line to its centre
    bool closed = true;         // an outline drawn with drawPoly may be open
    size_t vertices = 0;        // vertices this primitive adds to a frame's command
};

class DrawNode : public Node {
  public:
    static DrawNode* create();

    // A filled polygon with a border; a border width of 0 (or a clear border colour) draws none.
    void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor) {
        drawPolygon(points.data(), int(points.size()), fillColor, borderWidth, borderColor);
    }
    // A filled polygon without a border.
    void drawSolidPoly(const Vec2* points, int count, const Color4F& color);
    // A polygon outline of lines, open or closed.
    void drawPoly(const Vec2* points, int count, bool closed, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    // A circle outline of `segments` lines starting at `angle` radians.
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                    bool drawLineToCenter, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         const Color4F& color);
    // A thick segment with round ends; `radius` is half its width.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // A one-pixel line.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawPoint(const Vec2& position, float pointSize, const Color4F& color);
    void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                        unsigned int segments, const Color4F& color);
    void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2,
                         const Vec2& destination, unsigned int segments, const Color4F& color);
    // Forgets everything drawn.
    void clear() {
        m_primitives.clear();
        m_mesh.clear();
        m_meshedPrimitives = 0;
    }

    // Everything drawn since the last clear, in order.
    const std::vector<DrawPrimitive>& getPrimitives() const { return m_primitives; }
    // The vertices a frame's command records.
    size_t getVertexCount() const;
    // The smallest rectangle holding every drawn point (circles and dots with their radius).
    Rect getDrawnBounds() const;
    // Whether `point` (in the node's coordinates) lies inside a drawn polygon, solid circle or dot.
    bool containsPoint(const Vec2& point) const;

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setLineWidth(float width) { m_lineWidth = width; }
    float getLineWidth() const { return m_lineWidth; }

    std::string getDescription() const override { return "DrawNode"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    DrawNode() = default;

  private:
    void add(DrawPrimitive primitive) { m_primitives.push_back(std::move(primitive)); }
    // Brings the triangles of the primitives up to date (made once per primitive, in node coordinates).
    void updateMesh();

    std::vector<DrawPrimitive> m_primitives;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    float m_lineWidth = 1;
    std::vector<DrawVertex> m_mesh;
    size_t m_meshedPrimitives = 0;
    float m_meshedLineWidth = 1;
};

}  // namespace engine
