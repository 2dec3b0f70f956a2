#include "engine/physics/shape.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

#include "engine/physics/body.h"

namespace engine {

namespace {
unsigned long g_nextSerial = 0;

// Non-finite or negative values would poison the solver; they count as zero.
float sane(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.f;
}

PhysicsMaterial sane(const PhysicsMaterial& m) {
    return PhysicsMaterial(sane(m.density), sane(m.restitution), sane(m.friction));
}
}  // namespace

PhysicsShape::PhysicsShape(Type type, const PhysicsMaterial& material)
    : m_type(type), m_material(sane(material)), m_serial(++g_nextSerial) {}

PhysicsShape::~PhysicsShape() {
    detach();
}

void PhysicsShape::attach(PhysicsBody* body) {
    m_body = body;
    m_cpShape = makeCpShape(body->m_cpBody);
    cpShapeSetUserData(m_cpShape, this);
    pushMaterial();
    pushFilter();
}

void PhysicsShape::detach() {
    if (m_cpShape) cpShapeFree(m_cpShape);
    m_cpShape = nullptr;
    m_body = nullptr;
}

void PhysicsShape::pushMaterial() {
    if (!m_cpShape) return;
    cpShapeSetElasticity(m_cpShape, m_material.restitution);
    cpShapeSetFriction(m_cpShape, m_material.friction);
}

void PhysicsShape::pushFilter() {
    // The simulation's own filter only knows one rule; it gets the union of ours as a cheap first
    // cut, and the contact handler of the world decides each rule exactly.
    if (m_cpShape)
        cpShapeSetFilter(m_cpShape, cpShapeFilterNew(CP_NO_GROUP, m_category, m_collision | m_contactTest));
}

void PhysicsShape::massChanged() {
    if (m_body) m_body->shapeMassChanged();
}

void PhysicsShape::setMaterial(const PhysicsMaterial& material) {
    m_material = sane(material);
    pushMaterial();
    massChanged();
}

void PhysicsShape::setDensity(float density) {
    m_material.density = sane(density);
    massChanged();
}

void PhysicsShape::setRestitution(float restitution) {
    m_material.restitution = sane(restitution);
    pushMaterial();
}

void PhysicsShape::setFriction(float friction) {
    m_material.friction = sane(friction);
    pushMaterial();
}

void PhysicsShape::setCategoryBitmask(std::uint32_t mask) {
    m_category = mask;
    pushFilter();
}

void PhysicsShape::setCollisionBitmask(std::uint32_t mask) {
    m_collision = mask;
    pushFilter();
}

void PhysicsShape::setContactTestBitmask(std::uint32_t mask) {
    m_contactTest = mask;
    pushFilter();
}

}  // namespace engine
