#include "engine/physics/polygon_shape.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/chipmunk_convert.h"

namespace engine {

using physics_detail::toCp;
using physics_detail::toVec2;

namespace {

std::vector<cpVect> toCpVerts(const std::vector<Vec2>& points) {
    std::vector<cpVect> out;
    out.reserve(points.size());
    for (const Vec2& p : points) out.push_back(toCp(p));
    return out;
}

// Counter-clockwise; empty when the points do not span an area. The simulation's hull works in its
// result buffer and, when a side of the points comes out empty, reads one point past the end of it:
// the spare slot keeps that read inside memory we own.
std::vector<Vec2> convexHull(const std::vector<Vec2>& ring) {
    std::vector<cpVect> work(ring.size() + 1);
    const std::vector<cpVect> verts = toCpVerts(ring);
    const int count = cpConvexHull(static_cast<int>(verts.size()), verts.data(), work.data(), nullptr, 0.0);
    if (count < 3) return {};
    std::vector<Vec2> hull;
    hull.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) hull.push_back(toVec2(work[static_cast<size_t>(i)]));
    return hull;
}

}  // namespace

PhysicsShapePolygon* PhysicsShapePolygon::create(const Vec2* points, int count,
                                                 const PhysicsMaterial& material, const Vec2& offset) {
    if (!points || count < 3) return nullptr;
    std::vector<Vec2> ring;
    ring.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vec2 p = points[i] + offset;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return nullptr;
        ring.push_back(p);
    }
    std::vector<Vec2> hull = convexHull(ring);
    if (hull.empty()) return nullptr;
    auto* shape = new PhysicsShapePolygon(std::move(ring), std::move(hull), material);
    shape->autorelease();
    return shape;
}

PhysicsShapePolygon::PhysicsShapePolygon(std::vector<Vec2> points, std::vector<Vec2> hull,
                                         const PhysicsMaterial& material)
    : PhysicsShape(Type::Polygon, material), m_points(std::move(points)), m_hull(std::move(hull)) {
    // Shoelace in double, relative to the first point to keep far-off rings precise.
    const Vec2 origin = m_points.front();
    double twiceArea = 0, cx = 0, cy = 0;
    for (size_t i = 0; i < m_points.size(); ++i) {
        const Vec2 p = m_points[i] - origin;
        const Vec2 q = m_points[(i + 1) % m_points.size()] - origin;
        const double cross = static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        twiceArea += cross;
        cx += (static_cast<double>(p.x) + q.x) * cross;
        cy += (static_cast<double>(p.y) + q.y) * cross;
    }
    m_area = static_cast<float>(std::fabs(twiceArea) / 2);
    if (twiceArea != 0) {
        m_centroid =
            origin + Vec2(static_cast<float>(cx / (3 * twiceArea)), static_cast<float>(cy / (3 * twiceArea)));
    } else {  // a ring that folds onto itself has no area to weigh by
        Vec2 sum;
        for (const Vec2& p : m_points) sum += p;
        m_centroid = sum / static_cast<float>(m_points.size());
    }
}

std::vector<Vec2> PhysicsShapePolygon::getWorldPoints() const {
    std::vector<Vec2> out;
    out.reserve(m_points.size());
    for (const Vec2& p : m_points) out.push_back(getBody() ? getBody()->local2World(p) : p);
    return out;
}

cpShape* PhysicsShapePolygon::makeCpShape(cpBody* body) const {
    std::vector<cpVect> verts = toCpVerts(m_hull);
    return cpPolyShapeNewRaw(body, static_cast<int>(verts.size()), verts.data(), 0.0);
}

double PhysicsShapePolygon::momentFor(double mass) const {
    std::vector<cpVect> verts = toCpVerts(m_hull);
    return cpMomentForPoly(mass, static_cast<int>(verts.size()), verts.data(), cpvzero, 0.0);
}

}  // namespace engine
