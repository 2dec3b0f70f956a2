/*
 * Ties a Chipmunk body to a scene node and keeps their poses, world membership and mass in step.
 * Poses flow both ways: changes to the node reach the simulation through `setPose`, and simulated
 * motion reaches the node through `driveNode`. `m_heldPose` records the pose both last agreed on,
 * so the body's own writes are not mistaken for moves by the game. Membership is worked out afresh
 * from the node's state on each event. Changes of type go through the world while the body has a
 * space, and are applied directly otherwise.
 */
#include "engine/physics/body.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

#include "engine/base/ref_ptr.h"
#include "engine/physics/chipmunk_convert.h"
#include "engine/physics/circle_shape.h"
#include "engine/physics/edge_shape.h"
#include "engine/physics/polygon_shape.h"
#include "engine/physics/world.h"
#include "engine/scene/scene.h"

namespace engine {

using physics_detail::toAngle;
using physics_detail::toClockwiseDegrees;
using physics_detail::toCp;
using physics_detail::toVec2;

namespace {

// Replaces only the gravity; damping and applied forces still act on the body.
void updateVelocityWithoutGravity(cpBody* body, cpVect /*gravity*/, cpFloat damping, cpFloat dt) {
    cpBodyUpdateVelocity(body, cpvzero, damping, dt);
}

bool positiveFinite(float value) {
    return std::isfinite(value) && value > 0;
}

// A shape that could not be made yields null instead of an empty body. The body is already
// autoreleased, so it needs no clean-up here.
PhysicsBody* withShape(PhysicsBody* body, PhysicsShape* shape) {
    if (!shape) return nullptr;
    body->addShape(shape);
    return body;
}

}  // namespace

// The mass and moment of 1 are placeholders until `pushMass` sets the real values.
PhysicsBody::PhysicsBody() : m_cpBody(cpBodyNew(1, 1)) {
    cpBodySetUserData(m_cpBody, this);
}

PhysicsBody::~PhysicsBody() {
    // Worlds retain the bodies they simulate, so nothing holds this one any more.
    for (PhysicsShape* shape : m_shapes) shape->detach();
    cpBodyFree(m_cpBody);
}

PhysicsBody* PhysicsBody::create() {
    auto* body = new PhysicsBody();
    body->autorelease();
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(create(), PhysicsShapeCircle::create(radius, material, offset));
}

PhysicsBody* PhysicsBody::createPolygon(const Vec2* points, int count, const PhysicsMaterial& material,
                                        const Vec2& offset) {
    return withShape(create(), PhysicsShapePolygon::create(points, count, material, offset));
}

PhysicsBody* PhysicsBody::createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material,
                                            float thickness) {
    return withShape(create(), PhysicsShapeEdgeSegment::create(a, b, material, thickness));
}

// --- shapes

PhysicsShape* PhysicsBody::addShape(PhysicsShape* shape) {
    // A shape belongs to one body at a time, so one that already has an owner, this body included,
    // is refused with null.
    if (!shape || shape->getBody()) return nullptr;
    m_shapes.pushBack(shape);
    shape->attach(this);
    // Masks set on the body earlier also reach shapes added later; a mask never set on the body
    // leaves the shape's own value alone.
    if (m_category) shape->setCategoryBitmask(*m_category);
    if (m_collision) shape->setCollisionBitmask(*m_collision);
    if (m_contactTest) shape->setContactTestBitmask(*m_contactTest);
    // Comes after the shape is in the list, because mass and moment are computed from that list.
    pushMass();
    structureChanged();
    return shape;
}

PhysicsShape* PhysicsBody::getShape(int tag) const {
    for (PhysicsShape* shape : m_shapes)
        if (shape->getTag() == tag) return shape;
    return nullptr;
}

// --- membership

void PhysicsBody::updateMembership() {
    // The body belongs to a world only while its node is running in a scene that has one, it is
    // enabled, and it was not removed by hand. If any of these fails, the wanted world is null and
    // the body just leaves.
    PhysicsWorld* wanted = nullptr;
    if (m_node && m_enabled && !m_removedByHand && m_node->isRunning())
        if (Scene* scene = m_node->getScene()) wanted = scene->getPhysicsWorld();
    if (wanted == m_world) return;
    // The old world's reference may be the last one, and leaving would then destroy the body
    // before it could join the next.
    RefPtr<PhysicsBody> keep(this);
    if (m_world) m_world->leave(this);
    if (wanted) wanted->join(this);
}

void PhysicsBody::removeFromWorld() {
    // Stays set until the node enters again, so `setEnabled(true)` alone does not bring the body
    // back.
    m_removedByHand = true;
    updateMembership();
}

void PhysicsBody::setEnabled(bool enabled) {
    m_enabled = enabled;
    updateMembership();
}

// Chipmunk refuses to change a body's type while its space is locked by a step, so a body in a
// space leaves the moment of the change to its world.
void PhysicsBody::structureChanged() {
    if (m_spaceWorld) {
        m_spaceWorld->requestApply(this);
    } else {
        applyType();
    }
}

void PhysicsBody::onNodeEnter(Node* node) {
    m_node = node;
    m_removedByHand = false;
    // The pose is taken before joining, so the body does not enter the world at a stale place.
    followNode();
    updateMembership();
}

void PhysicsBody::onNodeExit(Node*) {
    // The node is kept here, so the outcome rests on whether it still counts as running;
    // `onDetach` is what clears it.
    updateMembership();
}

void PhysicsBody::onNodeTransformSet(Node* node) {
    if (node != m_node) return;
    const Pose pose = nodePose();
    // A node set to the pose its body already holds leaves the body alone. Inside a step the body
    // may have moved since it last drove its node, so there every set teleports.
    if (m_spaceWorld && !m_spaceWorld->isLocked() && m_heldPose && pose.position == m_heldPose->position &&
        pose.clockwiseDegrees == m_heldPose->clockwiseDegrees)
        return;
    setPose(pose);
}

void PhysicsBody::onDetach(Node* node) {
    if (node != m_node) return;
    m_node = nullptr;
    updateMembership();
}

// --- pose

float PhysicsBody::worldRotation(const Node* node) {
    // Sums the node's own rotation and those of its ancestors without wrapping: 350 under a parent
    // at 20 gives 370. A null node gives 0.
    float degrees = 0;
    for (; node; node = node->getParent()) degrees += node->getRotation();
    return degrees;
}

// Needs `m_node` to be set; callers check that first.
PhysicsBody::Pose PhysicsBody::nodePose() const {
    const Node* parent = m_node->getParent();
    return poseOf(m_node->getPosition(), m_node->getRotation(),
                  parent ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY,
                  worldRotation(parent));
}

void PhysicsBody::followNode() {
    if (m_node) setPose(nodePose());
}

// Compares with the last pose given to `setPose`, not with where the simulation has since taken
// the body. A falling body is therefore not pulled back while the pose passed in stays the same.
void PhysicsBody::followIfMoved(const Pose& pose) {
    if (pose.position != m_followed.position || pose.clockwiseDegrees != m_followed.clockwiseDegrees)
        setPose(pose);
}

void PhysicsBody::setPose(const Pose& pose) {
    // A node placed at a non-finite point keeps its body where it was: the solver cannot take it.
    if (!std::isfinite(pose.position.x) || !std::isfinite(pose.position.y) ||
        !std::isfinite(pose.clockwiseDegrees))
        return;
    m_followed = pose;
    m_heldPose = pose;
    cpBodySetPosition(m_cpBody, toCp(pose.position));
    cpBodySetAngle(m_cpBody, toAngle(pose.clockwiseDegrees));
    // Chipmunk does not refresh the collision bounds of static shapes during a step, so a moved
    // static body would still collide at its old place until reindexed. The type is read from the
    // Chipmunk body because a change of `m_dynamic` may still be waiting.
    if (m_spaceWorld && cpBodyGetType(m_cpBody) == CP_BODY_TYPE_STATIC) {
        m_needsReindex = true;
        m_spaceWorld->requestApply(this);
    }
}

// Turns a simulated pose into the parent's space: a world rotation of 90 under a parent at 30
// becomes 60. The held pose is then computed back from these local values, not copied from
// `world`, because the round trip through the transforms can change the last digits and
// `onNodeTransformSet` compares exactly.
void PhysicsBody::driveNode(const ParentFrame& parent, const Pose& world) {
    if (!m_node) return;
    const Vec2 local = parent.node ? parent.worldToParent.apply(world.position) : world.position;
    const float rotation = world.clockwiseDegrees - parent.rotation;
    m_node->setPositionAndRotationFromAttachment(local, rotation);
    // From the values just written, not read back from the node: a load of a pose that was just
    // stored waits for the store.
    m_heldPose = poseOf(local, rotation, parent.parentToWorld, parent.rotation);
}

// Gathers what `driveNode` needs from a parent. Without one the transforms keep their initial
// values and the rotation is 0.
PhysicsBody::ParentFrame PhysicsBody::ParentFrame::of(const Node* parent) {
    ParentFrame frame;
    frame.node = parent;
    if (parent) {
        frame.parentToWorld = parent->getNodeToWorldTransform();
        frame.worldToParent = frame.parentToWorld.invert();
    }
    frame.rotation = worldRotation(parent);
    return frame;
}

Vec2 PhysicsBody::getPosition() const {
    return physics_detail::positionOf(m_cpBody);
}

float PhysicsBody::getRotation() const {
    return physics_detail::rotationOf(m_cpBody);
}

Vec2 PhysicsBody::local2World(const Vec2& point) const {
    return toVec2(cpBodyLocalToWorld(m_cpBody, toCp(point)));
}

Vec2 PhysicsBody::world2Local(const Vec2& point) const {
    return toVec2(cpBodyWorldToLocal(m_cpBody, toCp(point)));
}

// --- kind and mass

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic == m_dynamic) return;
    m_dynamic = dynamic;
    structureChanged();
}

void PhysicsBody::applyType() {
    const cpBodyType type = m_dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_STATIC;
    if (cpBodyGetType(m_cpBody) == type) return;
    cpBodySetType(m_cpBody, type);
    m_simulatedDynamic = m_dynamic;
    // Changing the type makes Chipmunk reset mass and moment, so a body that turns dynamic needs
    // its own values again. For a static body this call returns at once.
    pushMass();
}

double PhysicsBody::shapesMass() const {
    double mass = 0;
    for (PhysicsShape* shape : m_shapes) mass += shape->getMass();
    return mass;
}

float PhysicsBody::getMass() const {
    return m_mass ? *m_mass : static_cast<float>(shapesMass());
}

// Without a moment of its own, the body's mass is split over the shapes by their weight. Shapes of
// mass 1 and 3 on a body set to mass 8 count as 2 and 6; if both weigh 0, each counts as 4.
float PhysicsBody::getMoment() const {
    if (m_moment) return *m_moment;
    if (m_shapes.empty()) return 0;
    const double mass = getMass();
    const double weights = shapesMass();
    double moment = 0;
    for (PhysicsShape* shape : m_shapes) {
        const double share =
            weights > 0 ? shape->getMass() / weights : 1.0 / static_cast<double>(m_shapes.size());
        moment += shape->momentFor(mass * share);
    }
    return static_cast<float>(moment);
}

void PhysicsBody::pushMass() {
    // Chipmunk accepts mass and moment only for dynamic bodies; `applyType` calls again when the
    // body becomes one.
    if (cpBodyGetType(m_cpBody) != CP_BODY_TYPE_DYNAMIC) return;
    const float mass = getMass();
    const bool massless = !positiveFinite(mass);
    // The solver divides by the mass, so a body without a usable one gets 1, together with an
    // infinite moment that keeps it from turning.
    cpBodySetMass(m_cpBody, massless ? 1.0 : mass);
    const float moment = getMoment();
    const bool turns = m_rotationEnabled && !massless && positiveFinite(moment);
    cpBodySetMoment(m_cpBody, turns ? static_cast<cpFloat>(moment) : INFINITY);
}

void PhysicsBody::shapeMassChanged() {
    pushMass();
}

void PhysicsBody::setMass(float mass) {
    // Zero, negative, infinite and NaN values are ignored, and the earlier mass stays.
    if (!positiveFinite(mass)) return;
    m_mass = mass;
    pushMass();
}

void PhysicsBody::setMoment(float moment) {
    if (!positiveFinite(moment)) return;
    m_moment = moment;
    pushMass();
}

void PhysicsBody::setRotationEnable(bool enable) {
    m_rotationEnabled = enable;
    // An infinite moment only stops new turning; a spin already there would go on, so it is
    // cleared.
    if (!enable) cpBodySetAngularVelocity(m_cpBody, 0);
    pushMass();
}

// --- motion

void PhysicsBody::setGravityEnable(bool enable) {
    m_gravityEnabled = enable;
    // Most bodies fall: they keep the simulation's own velocity update, which takes gravity.
    cpBodySetVelocityUpdateFunc(m_cpBody, enable ? &cpBodyUpdateVelocity : &updateVelocityWithoutGravity);
}

void PhysicsBody::setVelocity(const Vec2& velocity) {
    // Tests the type the simulation has now, so while a switch to dynamic is still waiting,
    // velocities are ignored. Non-finite values are dropped before they can reach the solver.
    if (cpBodyGetType(m_cpBody) != CP_BODY_TYPE_DYNAMIC || !std::isfinite(velocity.x) ||
        !std::isfinite(velocity.y))
        return;
    cpBodySetVelocity(m_cpBody, toCp(velocity));
}

Vec2 PhysicsBody::getVelocity() const {
    return toVec2(cpBodyGetVelocity(m_cpBody));
}

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    if (cpBodyGetType(m_cpBody) != CP_BODY_TYPE_DYNAMIC || !std::isfinite(radiansPerSecond)) return;
    cpBodySetAngularVelocity(m_cpBody, radiansPerSecond);
}

float PhysicsBody::getAngularVelocity() const {
    return static_cast<float>(cpBodyGetAngularVelocity(m_cpBody));
}

// Includes the spin: a turning body moves at points away from its centre of gravity even when its
// own velocity is zero.
Vec2 PhysicsBody::getVelocityAtWorldPoint(const Vec2& point) const {
    return toVec2(cpBodyGetVelocityAtWorldPoint(m_cpBody, toCp(point)));
}

// --- masks

void PhysicsBody::setCategoryBitmask(std::uint32_t mask) {
    // Remembered for shapes added later; the loop overwrites any mask set on a single shape
    // before.
    m_category = mask;
    for (PhysicsShape* shape : m_shapes) shape->setCategoryBitmask(mask);
}

void PhysicsBody::setCollisionBitmask(std::uint32_t mask) {
    m_collision = mask;
    for (PhysicsShape* shape : m_shapes) shape->setCollisionBitmask(mask);
}

void PhysicsBody::setContactTestBitmask(std::uint32_t mask) {
    m_contactTest = mask;
    for (PhysicsShape* shape : m_shapes) shape->setContactTestBitmask(mask);
}

}  // namespace engine
