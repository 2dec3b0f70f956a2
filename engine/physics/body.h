#pragma once
// PhysicsBody: a rigid body that lives on a node (Node::setPhysicsBody) and holds shapes.
//
// Promises:
// - The body is in its node's scene's world while the node is in the running scene, is enabled and
//   was not taken out with removeFromWorld; a change inside a step or query takes effect when it
//   ends (world.h). getWorld() tells the world it belongs to now.
// - Pose: the body's origin is its node's position point in world coordinates, its angle the node's
//   rotation plus its ancestors'. Node scale (its own or its ancestors') never scales shapes.
//   A static body follows its node, also when an ancestor moves (checked before every step and
//   query); setting a node's position or rotation by hand teleports its body, static or dynamic.
//   After each step a dynamic body drives its node. A node pose that is not finite is not taken.
// - Static bodies have zero velocity, never move by themselves and never touch one another.
// - Mass: unless set by hand, the sum of the shapes' masses; the moment, unless set by hand, is
//   the shapes' moments about the origin for that mass, shared by the shapes' weights. A dynamic
//   body without mass moves as if it weighed 1 and does not turn.
// - A disabled body leaves the simulation and keeps its velocity and angular velocity for when it
//   is enabled again; a disabled or removed body is not met by ray casts.
// - Masks set on the body apply to every shape it holds and to shapes added later.
// Units: points, seconds; angular velocity in radians per second, counter-clockwise (y up);
// getRotation in clockwise degrees like Node.

#include <cstdint>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/vector.h"
#include "engine/physics/shape.h"
#include "engine/scene/node.h"

struct cpBody;

namespace engine {

class PhysicsWorld;

class PhysicsBody : public NodeAttachment {
  public:
    // An empty dynamic body.
    static PhysicsBody* create();
    // A dynamic body with one shape; null when the shape cannot be made (see the shape's create).
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                                     const Vec2& offset = Vec2::ZERO);
    // The same with a polygon (polygon_shape.h).
    static PhysicsBody* createPolygon(const Vec2* points, int count,
                                      const PhysicsMaterial& material = PhysicsMaterial(),
                                      const Vec2& offset = Vec2::ZERO);
    // The same with an edge segment (edge_shape.h).
    static PhysicsBody* createEdgeSegment(const Vec2& a, const Vec2& b,
                                          const PhysicsMaterial& material = PhysicsMaterial(),
                                          float thickness = 1);
    ~PhysicsBody() override;

    // --- shapes
    // Adds and retains `shape`; returns it, or null when it is null or already on a body.
    PhysicsShape* addShape(PhysicsShape* shape);
    // Every shape, in the order added.
    const Vector<PhysicsShape*>& getShapes() const { return m_shapes; }
    // The shape added first, or null.
    PhysicsShape* getFirstShape() const { return m_shapes.empty() ? nullptr : m_shapes.front(); }
    // The first shape with this tag, or null.
    PhysicsShape* getShape(int tag) const;

    // --- where it lives
    // The node holding this body, or null (never set, taken off, or destroyed).
    Node* getNode() const { return m_node; }
    // The world this body belongs to, or null.
    PhysicsWorld* getWorld() const { return m_world; }
    // Takes the body out of its world until its node enters the running scene again.
    void removeFromWorld();

    // --- kind and state
    // Dynamic bodies move under velocity and contacts; static ones stay with their node. Making a body
    // static zeroes its velocity.
    void setDynamic(bool dynamic);
    bool isDynamic() const { return m_dynamic; }
    // A disabled body leaves the world (raising separate for its contacts) and keeps its velocity.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // A body that may not turn keeps its angle; disabling rotation also stops any spin.
    void setRotationEnable(bool enable);
    bool isRotationEnabled() const { return m_rotationEnabled; }
    // Whether the world's gravity pulls this body.
    void setGravityEnable(bool enable);
    bool isGravityEnabled() const { return m_gravityEnabled; }

    // The body's own tag (its shapes have theirs).
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // --- mass (non-positive or non-finite values are ignored)
    // Fixes the mass; the moment then follows it unless set too.
    void setMass(float mass);
    float getMass() const;
    // Fixes the moment of inertia about the origin.
    void setMoment(float moment);
    float getMoment() const;

    // --- motion (ignored for static bodies)
    // Points per second.
    void setVelocity(const Vec2& velocity);
    Vec2 getVelocity() const;
    // Radians per second, counter-clockwise.
    void setAngularVelocity(float radiansPerSecond);
    float getAngularVelocity() const;
    // Velocity of the body's material at a world point (linear plus the spin's part).
    Vec2 getVelocityAtWorldPoint(const Vec2& point) const;

    // --- pose
    // Origin in world coordinates.
    Vec2 getPosition() const;
    // World angle in clockwise degrees.
    float getRotation() const;
    // A point of the body's frame in world coordinates.
    Vec2 local2World(const Vec2& point) const;
    // A world point in the body's frame.
    Vec2 world2Local(const Vec2& point) const;

    // --- masks (see world.h for the rules); a getter gives the value last set here, else the default
    void setCategoryBitmask(std::uint32_t mask);
    std::uint32_t getCategoryBitmask() const { return m_category.value_or(kPhysicsMaskAll); }
    void setCollisionBitmask(std::uint32_t mask);
    std::uint32_t getCollisionBitmask() const { return m_collision.value_or(kPhysicsMaskAll); }
    void setContactTestBitmask(std::uint32_t mask);
    std::uint32_t getContactTestBitmask() const { return m_contactTest.value_or(0); }

    // --- node hooks: joining and leaving the world, following the node
    void onNodeEnter(Node* node) override;
    void onNodeExit(Node* node) override;
    void onNodeTransformSet(Node* node) override;
    void onDetach(Node* node) override;

  protected:
    PhysicsBody();

  private:
    friend class Node;
    friend class PhysicsShape;
    friend class PhysicsWorld;

    // Joins or leaves worlds so that membership matches the node's state.
    void updateMembership();
    struct Pose {
        Vec2 position;
        float clockwiseDegrees = 0;
    };
    // The world pose of a node at `position` and `rotation`, from its parent's node-to-world transform
    // and world rotation (which a caller may share between siblings).
    // Inline: every step computes it for every moving body.
    static Pose poseOf(const Vec2& position, float rotation, const AffineTransform& parentToWorld,
                       float parentRotation) {
        return {parentToWorld.apply(position), parentRotation + rotation};
    }
    // Sum of the rotations of `node` and its ancestors, in clockwise degrees (0 for null).
    static float worldRotation(const Node* node);
    Pose nodePose() const;
    // Takes the pose from the node.
    void followNode();
    // Takes `pose` if it differs from the one last taken.
    void followIfMoved(const Pose& pose);
    void setPose(const Pose& pose);
    // A parent's transforms both ways and its world rotation, shared by the bodies of its children.
    struct ParentFrame {
        const Node* node = nullptr;
        AffineTransform parentToWorld;
        AffineTransform worldToParent;
        float rotation = 0;
        static ParentFrame of(const Node* parent);
    };
    // Writes `world`, a pose the simulation gave the body, into the node (a child of `parent`)
    // without calling back.
    void driveNode(const ParentFrame& parent, const Pose& world);
    // Brings the simulation's body type and mass in line; only while not in a locked space.
    void applyType();
    void pushMass();
    void shapeMassChanged();
    // Asks the world holding the simulation's body to bring it up to date (now or after a step).
    void structureChanged();
    double shapesMass() const;

    cpBody* m_cpBody = nullptr;
    Vector<PhysicsShape*> m_shapes;
    Node* m_node = nullptr;
    PhysicsWorld* m_world = nullptr;       // the world it belongs to
    PhysicsWorld* m_spaceWorld = nullptr;  // the world whose simulation holds it
    bool m_needsReindex = false;
    bool m_simulatedDynamic = true;  // the simulation's body type, kept here to be read cheaply
    Pose m_followed;
    // The node's world pose that matches the body's own pose, as last set or driven.
    std::optional<Pose> m_heldPose;
    bool m_dynamic = true;
    bool m_enabled = true;
    bool m_removedByHand = false;
    bool m_rotationEnabled = true;
    bool m_gravityEnabled = true;
    int m_tag = 0;
    std::optional<float> m_mass;
    std::optional<float> m_moment;
    std::optional<std::uint32_t> m_category;
    std::optional<std::uint32_t> m_collision;
    std::optional<std::uint32_t> m_contactTest;
};

}  // namespace engine
