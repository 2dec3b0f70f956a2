#pragma once
// A circle of a radius around an offset from the body's origin. A radius of zero makes a point.

#include "engine/physics/shape.h"

namespace engine {

class PhysicsShapeCircle : public PhysicsShape {
  public:
    // Null when the radius is negative or a value is not finite.
    static PhysicsShapeCircle* create(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                                      const Vec2& offset = Vec2::ZERO);

    // Radius in points.
    float getRadius() const { return m_radius; }
    // The centre, in the body's frame.
    const Vec2& getOffset() const { return m_offset; }
    // Pi r squared.
    float getArea() const override;
    // The offset.
    Vec2 getCenter() const override { return m_offset; }

  protected:
    PhysicsShapeCircle(float radius, const PhysicsMaterial& material, const Vec2& offset);
    cpShape* makeCpShape(cpBody* body) const override;
    double momentFor(double mass) const override;

  private:
    float m_radius;
    Vec2 m_offset;
};

}  // namespace engine
