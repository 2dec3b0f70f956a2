#pragma once
// A polygon given as a ring of points in either winding, shifted by an offset into the body's frame.
//
// - The points are kept as given (plus the offset), in the given order.
// - Area and centre are those of the ring (the area is positive for both windings).
// - The simulation collides and ray-casts against the convex hull of the points, so a concave ring
//   behaves as its hull; give convex pieces where the difference matters.

#include <vector>

#include "engine/physics/shape.h"

namespace engine {

class PhysicsShapePolygon : public PhysicsShape {
  public:
    // Null with fewer than three points, a non-finite value, or all points on one line.
    static PhysicsShapePolygon* create(const Vec2* points, int count,
                                       const PhysicsMaterial& material = PhysicsMaterial(),
                                       const Vec2& offset = Vec2::ZERO);

    // Number of points as given.
    int getPointsCount() const { return static_cast<int>(m_points.size()); }
    // Point i in the body's frame (offset applied); the origin for an index out of range.
    Vec2 getPoint(int i) const {
        return i >= 0 && i < getPointsCount() ? m_points[static_cast<size_t>(i)] : Vec2::ZERO;
    }
    // All points in the body's frame.
    const std::vector<Vec2>& getPoints() const { return m_points; }
    // The points in world coordinates, through the body's local-to-world (as given without a body).
    std::vector<Vec2> getWorldPoints() const;
    // Area of the ring.
    float getArea() const override { return m_area; }
    // The centroid, in the body's frame.
    Vec2 getCenter() const override { return m_centroid; }

  protected:
    PhysicsShapePolygon(std::vector<Vec2> points, std::vector<Vec2> hull, const PhysicsMaterial& material);
    cpShape* makeCpShape(cpBody* body) const override;
    double momentFor(double mass) const override;

  private:
    std::vector<Vec2> m_points;
    std::vector<Vec2> m_hull;  // counter-clockwise
    float m_area = 0;
    Vec2 m_centroid;
};

}  // namespace engine
