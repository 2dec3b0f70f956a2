/*
 * Checks the values for a circle, then derives its collision shape and its moment from the same
 * radius and offset, so what collides and what resists turning agree.
 */
#include "engine/physics/circle_shape.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

#include "engine/physics/chipmunk_convert.h"

namespace engine {

using physics_detail::toCp;

PhysicsShapeCircle* PhysicsShapeCircle::create(float radius, const PhysicsMaterial& material,
                                               const Vec2& offset) {
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(radius) || radius < 0 || !std::isfinite(offset.x) || !std::isfinite(offset.y))
        return nullptr;
    auto* shape = new PhysicsShapeCircle(radius, material, offset);
    shape->autorelease();
    return shape;
}

PhysicsShapeCircle::PhysicsShapeCircle(float radius, const PhysicsMaterial& material, const Vec2& offset)
    : PhysicsShape(Type::Circle, material), m_radius(radius), m_offset(offset) {}

float PhysicsShapeCircle::getArea() const {
    return static_cast<float>(physics_detail::kPi * m_radius * m_radius);
}

cpShape* PhysicsShapeCircle::makeCpShape(cpBody* body) const {
    return cpCircleShapeNew(body, m_radius, toCp(m_offset));
}

double PhysicsShapeCircle::momentFor(double mass) const {
    // The inner radius of 0 means a solid disc. The offset adds its squared length: mass 2, radius
    // 2 and offset (3, 0) give 2 * (4 / 2 + 9) = 22.
    return cpMomentForCircle(mass, 0, m_radius, toCp(m_offset));
}

}  // namespace engine
