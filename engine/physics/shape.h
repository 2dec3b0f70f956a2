#pragma once
// PhysicsShape: what a body collides with. Geometry is in points, in the body's own frame (its
// node's position and rotation, never its scale).
//
// - A shape belongs to at most one body, which retains it; it cannot move to another body.
// - Each shape has a category, a collision mask and a contact-test mask, by default all ones, all
//   ones and zero; the two rules they feed are in world.h.
// - A shape's mass is its density times its area (square points). Restitution and friction of a
//   touching pair are the products of the two shapes' values.

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

struct cpBody;
struct cpShape;

namespace engine {

class PhysicsBody;

struct PhysicsMaterial {
    // Mass per square point.
    float density = 1;
    // Share of the normal speed kept by a bounce (0 to 1).
    float restitution = 0.5f;
    // Coulomb friction coefficient.
    float friction = 0.5f;

    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float density_, float restitution_, float friction_)
        : density(density_), restitution(restitution_), friction(friction_) {}
};

// All mask bits set: the default category and collision mask.
constexpr std::uint32_t kPhysicsMaskAll = 0xFFFFFFFFu;

class PhysicsShape : public Ref {
  public:
    enum class Type { Circle, Polygon, EdgeSegment };

    // Which kind of shape this is.
    Type getType() const { return m_type; }
    // The body holding this shape, or null.
    PhysicsBody* getBody() const { return m_body; }

    // The shape's own tag, 0 until set.
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Density, restitution and friction.
    const PhysicsMaterial& getMaterial() const { return m_material; }
    // Replaces density, restitution and friction (negative or non-finite values count as zero); the
    // body's mass follows unless it was set by hand.
    void setMaterial(const PhysicsMaterial& material);
    // One value of the material at a time, with the same rules.
    float getDensity() const { return m_material.density; }
    void setDensity(float density);
    float getRestitution() const { return m_material.restitution; }
    void setRestitution(float restitution);
    float getFriction() const { return m_material.friction; }
    void setFriction(float friction);

    // The three masks (world.h tells what they do).
    std::uint32_t getCategoryBitmask() const { return m_category; }
    void setCategoryBitmask(std::uint32_t mask);
    std::uint32_t getCollisionBitmask() const { return m_collision; }
    void setCollisionBitmask(std::uint32_t mask);
    std::uint32_t getContactTestBitmask() const { return m_contactTest; }
    void setContactTestBitmask(std::uint32_t mask);

    // Area in square points (zero for an edge segment).
    virtual float getArea() const = 0;
    // Centre of the area (of the segment for an edge), in the body's frame.
    virtual Vec2 getCenter() const = 0;
    // Density times area.
    float getMass() const { return m_material.density * getArea(); }

  protected:
    PhysicsShape(Type type, const PhysicsMaterial& material);
    ~PhysicsShape() override;

    // Builds the simulation's twin of this shape on `body`.
    virtual cpShape* makeCpShape(cpBody* body) const = 0;
    // Moment of inertia about the body's origin when the shape weighs `mass`.
    virtual double momentFor(double mass) const = 0;

  private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    void attach(PhysicsBody* body);
    void detach();
    void pushMaterial();
    void pushFilter();
    void massChanged();

    Type m_type;
    PhysicsMaterial m_material;
    int m_tag = 0;
    std::uint32_t m_category = kPhysicsMaskAll;
    std::uint32_t m_collision = kPhysicsMaskAll;
    std::uint32_t m_contactTest = 0;
    PhysicsBody* m_body = nullptr;
    cpShape* m_cpShape = nullptr;
    // Creation order, which fixes the order of the two shapes of a contact.
    unsigned long m_serial;
};

}  // namespace engine
