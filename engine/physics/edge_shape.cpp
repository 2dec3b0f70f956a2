/*
 * Checks the values for an edge segment, then gives the simulation a segment with round ends and
 * its moment, both from the same ends and half thickness.
 */
#include "engine/physics/edge_shape.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

#include "engine/physics/chipmunk_convert.h"

namespace engine {

using physics_detail::toCp;

PhysicsShapeEdgeSegment* PhysicsShapeEdgeSegment::create(const Vec2& a, const Vec2& b,
                                                         const PhysicsMaterial& material, float thickness) {
    const bool finite = std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) &&
                        std::isfinite(b.y) && std::isfinite(thickness);
    // Zero thickness and equal ends are both accepted.
    if (!finite || thickness < 0) return nullptr;
    auto* shape = new PhysicsShapeEdgeSegment(a, b, material, thickness);
    shape->autorelease();
    return shape;
}

PhysicsShapeEdgeSegment::PhysicsShapeEdgeSegment(const Vec2& a, const Vec2& b,
                                                 const PhysicsMaterial& material, float thickness)
    : PhysicsShape(Type::EdgeSegment, material), m_a(a), m_b(b), m_thickness(thickness) {}

cpShape* PhysicsShapeEdgeSegment::makeCpShape(cpBody* body) const {
    // The simulation takes a radius, not the full width: a thickness of 5 becomes 2.5.
    return cpSegmentShapeNew(body, toCp(m_a), toCp(m_b), m_thickness / 2.0);
}

double PhysicsShapeEdgeSegment::momentFor(double mass) const {
    // Taken about the body's origin, not the segment's middle: mass 2, no thickness and ends (0,
    // 0) and (6, 0) give 2 * (36 / 12 + 9) = 24.
    return cpMomentForSegment(mass, toCp(m_a), toCp(m_b), m_thickness / 2.0);
}

}  // namespace engine
