#pragma once
// An edge segment between two points of the body's frame, as thick as `thickness` (its full width:
// the solid reaches thickness / 2 from the line, with round ends). It has no area and no mass, so it
// is meant for static bodies: walls, rims, fences.

#include "engine/physics/shape.h"

namespace engine {

class PhysicsShapeEdgeSegment : public PhysicsShape {
  public:
    // Null when the thickness is negative or a value is not finite.
    static PhysicsShapeEdgeSegment* create(const Vec2& a, const Vec2& b,
                                           const PhysicsMaterial& material = PhysicsMaterial(),
                                           float thickness = 1);

    // The ends, in the body's frame.
    const Vec2& getPointA() const { return m_a; }
    const Vec2& getPointB() const { return m_b; }
    // Full width of the solid.
    float getThickness() const { return m_thickness; }
    // Always zero.
    float getArea() const override { return 0; }
    // The middle of the segment.
    Vec2 getCenter() const override { return (m_a + m_b) / 2; }

  protected:
    PhysicsShapeEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material, float thickness);
    cpShape* makeCpShape(cpBody* body) const override;
    double momentFor(double mass) const override;

  private:
    Vec2 m_a, m_b;
    float m_thickness;
};

}  // namespace engine
