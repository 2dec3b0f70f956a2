/*
 * Gives each test a running scene without gravity, whose world advances when the test steps it,
 * and turns contact call-backs into a list of tagged events. A test makes a body with ball or
 * wall, hangs it on a node with place, then calls stepFrames and reads the list. SetUp comes
 * first, since the world and place both use the scene it makes.
 */
#include "tests/engine/physics/physics_fixture.h"

#include "engine/scene/node.h"

namespace testing_support {

using namespace engine;

namespace {
constexpr PhysicsMaterial kBouncy(0.1f, 1.f, 0.f);

int tagOf(const PhysicsShape* shape) {
    return shape->getBody()->getTag();
}
}  // namespace

void PhysicsTest::SetUp() {
    m_harness = std::make_unique<Harness>();
    m_scene = Scene::createWithPhysics();
    world().setGravity(Vec2::ZERO);
    world().setAutoStep(false);
    recorder = EventListenerPhysicsContact::create();
    recorder->onContactBegin = [this](PhysicsContact& c) {
        events.push_back({"begin", tagOf(c.getShapeA()), tagOf(c.getShapeB())});
        // The event is stored before this answer, so a refused contact is listed too.
        return acceptBegin;
    };
    recorder->onContactSeparate = [this](PhysicsContact& c) {
        events.push_back({"separate", tagOf(c.getShapeA()), tagOf(c.getShapeB())});
    };
    world().addContactListener(recorder);
    m_harness->runScene(m_scene);
}

void PhysicsTest::TearDown() {
    m_harness.reset();
}

Node* PhysicsTest::place(PhysicsBody* body, const Vec2& position, Node* parent) {
    Node* node = Node::create();
    node->setPosition(position);
    node->setPhysicsBody(body);
    (parent ? parent : m_scene)->addChild(node);
    return node;
}

PhysicsBody* PhysicsTest::ball(float radius, int tag) {
    PhysicsBody* body = PhysicsBody::createCircle(radius, kBouncy);
    body->setTag(tag);
    return body;
}

PhysicsBody* PhysicsTest::wall(const Vec2& a, const Vec2& b, int tag) {
    PhysicsBody* body = PhysicsBody::createEdgeSegment(a, b, kBouncy, 1);
    body->setDynamic(false);
    body->setTag(tag);
    return body;
}

void PhysicsTest::stepFrames(int frames) {
    // Ninety frames make 270 steps, or 1.5 s of simulated time.
    for (int f = 0; f < frames; ++f) world().step(kSubstep, 3);
}

}  // namespace testing_support
