/*
 * Turns one recorded primitive into coloured triangles at the end of a caller's vertex list.
 * append chooses by kind and passes the work to small helpers: band for straight strokes, disc for
 * round areas, polyline for chains of strokes and triangulate for filled polygons. What is
 * appended later is painted over what came before, so the order of the calls matters. Nothing is
 * remembered between calls.
 */
#include "engine/render/draw_node_mesh.h"

#include <cmath>

namespace engine {
namespace mesh {

namespace {

// Dots and segment ends use this fixed count instead of the primitive's segments field; one disc
// costs 16 * 3 = 48 vertices.
constexpr unsigned kRoundSides = 16;

// Twice the signed area of the triangle o, a, b, positive for a counter-clockwise turn: (0,0),
// (1,0), (0,1) gives 1, and swapping the last two gives -1.
float cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise points. j starts at the last point and trails i by
// one, which brings in the closing edge.
float signedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    return area / 2;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a corner that merely
// touches a candidate ear blocks it.
bool insideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

void triangle(std::vector<DrawVertex>& out, const Vec2& a, const Vec2& b, const Vec2& c,
              const Color4B& color) {
    out.push_back({a, color});
    out.push_back({b, color});
    out.push_back({c, color});
}

// A quad along from-to, `width` wide.
void band(std::vector<DrawVertex>& out, const Vec2& from, const Vec2& to, float width, const Color4B& color) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Leaves before the division below, so a stroke between two equal points adds nothing.
    if (length <= 0 || width <= 0) return;
    // Perpendicular to the stroke and half as long as its width: from (0,0) to (10,0) with width 2
    // it is (0,1), and the quad spans y from -1 to 1.
    const Vec2 normal(-dy / length * width / 2, dx / length * width / 2);
    const DrawVertex quad[4] = {{Vec2(from.x - normal.x, from.y - normal.y), color},
                                {Vec2(to.x - normal.x, to.y - normal.y), color},
                                {Vec2(to.x + normal.x, to.y + normal.y), color},
                                {Vec2(from.x + normal.x, from.y + normal.y), color}};
    appendQuad(out, quad);
}

// A fan round the centre. With sides 0 the loop does not run, so the division by sides is never
// reached.
void disc(std::vector<DrawVertex>& out, const Vec2& centre, float radius, float angle, unsigned sides,
          const Color4B& color) {
    for (unsigned i = 0; i < sides; ++i) {
        const float a0 = angle + 2 * float(M_PI) * float(i) / float(sides);
        const float a1 = angle + 2 * float(M_PI) * float(i + 1) / float(sides);
        triangle(out, centre, Vec2(centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)),
                 Vec2(centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)), color);
    }
}

void polyline(std::vector<DrawVertex>& out, const std::vector<Vec2>& points, bool closed, float width,
              const Color4B& color) {
    for (size_t i = 0; i + 1 < points.size(); ++i) band(out, points[i], points[i + 1], width, color);
    // With two points the closing stroke would only retrace the first one, so it needs at least
    // three.
    if (closed && points.size() > 2) band(out, points.back(), points.front(), width, color);
}

// Three points make a quadratic curve; any other count is read as a cubic, so the caller must
// supply four. At t = 0.5 the quadratic weights are 0.25, 0.5 and 0.25.
Vec2 bezier(const std::vector<Vec2>& p, float t) {
    const float s = 1 - t;
    if (p.size() == 3)
        return Vec2(s * s * p[0].x + 2 * s * t * p[1].x + t * t * p[2].x,
                    s * s * p[0].y + 2 * s * t * p[1].y + t * t * p[2].y);
    return Vec2(s * s * s * p[0].x + 3 * s * s * t * p[1].x + 3 * s * t * t * p[2].x + t * t * t * p[3].x,
                s * s * s * p[0].y + 3 * s * s * t * p[1].y + 3 * s * t * t * p[2].y + t * t * t * p[3].y);
}

}  // namespace

// Each clipped ear adds one triangle and drops one corner, so n points give n - 2 triangles. The
// indices refer to the caller's points.
std::vector<size_t> triangulate(const std::vector<Vec2>& points) {
    std::vector<size_t> result;
    if (points.size() < 3) return result;
    std::vector<size_t> ring(points.size());
    const bool counterClockwise = signedArea(points) >= 0;
    // Walks clockwise input backwards (four points become 3, 2, 1, 0), because the ear test takes
    // a positive cross product as a convex corner.
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = counterClockwise ? i : ring.size() - 1 - i;
    while (ring.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size() && !clipped; ++i) {
            const size_t prev = ring[(i + ring.size() - 1) % ring.size()], cur = ring[i],
                         next = ring[(i + 1) % ring.size()];
            if (cross(points[prev], points[cur], points[next]) <= 0) continue;  // reflex or flat
            bool empty = true;
            for (size_t other : ring) {
                if (other == prev || other == cur || other == next) continue;
                if (insideTriangle(points[other], points[prev], points[cur], points[next])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            result.insert(result.end(), {prev, cur, next});
            ring.erase(ring.begin() + std::ptrdiff_t(i));
            clipped = true;
        }
        // A pass without an ear would repeat forever, since the ring no longer shrinks.
        if (!clipped) break;
    }
    // Three corners left make the last triangle; more are left only after the break above, and
    // they become a fan from ring[0].
    for (size_t i = 1; i + 1 < ring.size(); ++i) result.insert(result.end(), {ring[0], ring[i], ring[i + 1]});
    return result;
}

void append(const DrawPrimitive& primitive, float lineWidth, std::vector<DrawVertex>& out) {
    const Color4B fill = premultiplied(primitive.fillColor);
    const std::vector<Vec2>& p = primitive.points;
    switch (primitive.kind) {
        case DrawPrimitiveKind::POLYGON: {
            for (size_t index : triangulate(p)) out.push_back({p[index], fill});
            // The stroke is centred on the edge, so doubling the width puts borderWidth on either
            // side. It follows the fill and so covers the fill's rim.
            if (primitive.borderWidth > 0 && primitive.borderColor.a > 0)
                polyline(out, p, true, 2 * primitive.borderWidth, premultiplied(primitive.borderColor));
            break;
        }
        case DrawPrimitiveKind::OUTLINE:
            polyline(out, p, primitive.closed, lineWidth, fill);
            break;
        case DrawPrimitiveKind::CIRCLE: {
            std::vector<Vec2> ring;
            for (unsigned i = 0; i < primitive.segments; ++i) {
                const float a = primitive.angle + 2 * float(M_PI) * float(i) / float(primitive.segments);
                ring.emplace_back(p[0].x + primitive.radius * std::cos(a),
                                  p[0].y + primitive.radius * std::sin(a));
            }
            polyline(out, ring, true, lineWidth, fill);
            // A circle of no segments leaves the ring empty, and front() may not be called on it.
            if (primitive.lineToCenter && !ring.empty()) band(out, ring.front(), p[0], lineWidth, fill);
            break;
        }
        case DrawPrimitiveKind::SOLID_CIRCLE:
            disc(out, p[0], primitive.radius, primitive.angle, primitive.segments, fill);
            break;
        case DrawPrimitiveKind::SEGMENT:
            // When both ends coincide the band adds nothing and the two discs remain, so the
            // segment looks like a dot.
            band(out, p[0], p[1], 2 * primitive.radius, fill);
            disc(out, p[0], primitive.radius, 0, kRoundSides, fill);
            disc(out, p[1], primitive.radius, 0, kRoundSides, fill);
            break;
        case DrawPrimitiveKind::DOT:
            disc(out, p[0], primitive.radius, 0, kRoundSides, fill);
            break;
        case DrawPrimitiveKind::LINE:
            band(out, p[0], p[1], lineWidth, fill);
            break;
        case DrawPrimitiveKind::POINT: {
            // Here the radius is half the side of an axis-aligned square.
            const float r = primitive.radius;
            const DrawVertex quad[4] = {{Vec2(p[0].x - r, p[0].y - r), fill},
                                        {Vec2(p[0].x + r, p[0].y - r), fill},
                                        {Vec2(p[0].x + r, p[0].y + r), fill},
                                        {Vec2(p[0].x - r, p[0].y + r), fill}};
            appendQuad(out, quad);
            break;
        }
        case DrawPrimitiveKind::CURVE: {
            std::vector<Vec2> line;
            // The inclusive bound gives segments + 1 points and thus segments strokes: for 4, t
            // runs 0, 0.25, 0.5, 0.75, 1. For 0 there is a single point, which makes no stroke.
            for (unsigned i = 0; i <= primitive.segments; ++i)
                line.push_back(bezier(p, float(i) / float(primitive.segments)));
            polyline(out, line, false, lineWidth, fill);
            break;
        }
    }
}

}  // namespace mesh
}  // namespace engine
