// One call of several steps against as many calls of one: the nodes are driven once at the end of
// the call, which nothing may be able to tell.

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "tests/support/harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

constexpr float kSubstep = 1.f / 180;
constexpr PhysicsMaterial kBouncy(0.1f, 1.f, 0.f);

// What a run showed: every pose its call-backs saw and every pose after a frame, in order.
struct Trace {
    std::vector<float> seen;
    int begins = 0;
    int separates = 0;
};

PhysicsBody* ball(const Vec2& velocity) {
    PhysicsBody* body = PhysicsBody::createCircle(5, kBouncy);
    body->setVelocity(velocity);
    body->setAngularVelocity(2);
    body->setContactTestBitmask(kPhysicsMaskAll);
    return body;
}

Node* nodeWith(PhysicsBody* body, const Vec2& position, Node* parent) {
    Node* node = Node::create();
    node->setPosition(position);
    node->setPhysicsBody(body);
    parent->addChild(node);
    return node;
}

// Two balls in a box of edges, one under a moved and turned layer and the other under the first's
// node, so that each is driven through a parent frame and the second's frame moves with the first.
// Call-backs read both nodes and teleport the first by hand; some hang static bodies under the
// first's node, and one takes the second away, which queue changes. Each frame steps the world three
// times by 1/180 s, in one call or three.
Trace run(bool oneCall) {
    Harness harness;
    Scene* scene = Scene::createWithPhysics();
    PhysicsWorld& world = *scene->getPhysicsWorld();
    world.setGravity(Vec2::ZERO);
    world.setAutoStep(false);
    harness.runScene(scene);

    const Vec2 corners[] = {{0, 0}, {300, 0}, {300, 300}, {0, 300}};
    for (int i = 0; i < 4; ++i) {
        PhysicsBody* edge = PhysicsBody::createEdgeSegment(corners[i], corners[(i + 1) % 4], kBouncy, 1);
        edge->setDynamic(false);
        edge->setContactTestBitmask(kPhysicsMaskAll);
        nodeWith(edge, Vec2::ZERO, scene);
    }
    Node* layer = Node::create();
    layer->setPosition(Vec2(30, -20));
    layer->setRotation(30);
    scene->addChild(layer);
    Node* first = nodeWith(ball(Vec2(400, 170)), Vec2(100, 150), layer);
    const RefPtr<Node> second = nodeWith(ball(Vec2(-190, 360)), Vec2(40, 10), first);  // read once gone

    Trace trace;
    std::vector<PhysicsBody*> carried;  // static bodies on children of the first ball's node
    const auto see = [&] {
        for (const Node* node : {first, second.get()}) {
            if (!node->getParent()) continue;
            const Vec2 at = node->convertToWorldSpace(Vec2::ZERO);
            trace.seen.insert(trace.seen.end(), {at.x, at.y, node->getRotation()});
        }
        for (const PhysicsBody* body : carried)
            trace.seen.insert(trace.seen.end(), {body->getPosition().x, body->getPosition().y});
    };
    auto* listener = EventListenerPhysicsContact::create();
    listener->onContactBegin = [&](PhysicsContact&) {
        see();
        ++trace.begins;
        if (trace.begins % 3 == 0) first->setPosition(first->getPosition());
        // Static bodies come to hang under a driven node: from the step after, they follow it.
        if (trace.begins >= 5 && trace.begins <= 10) {
            PhysicsBody* edge = PhysicsBody::createEdgeSegment(Vec2(-3, 0), Vec2(3, 0), kBouncy, 1);
            edge->setDynamic(false);
            carried.push_back(edge);
            nodeWith(edge, Vec2(0, 8), first);
        }
        return true;
    };
    listener->onContactSeparate = [&](PhysicsContact&) {
        see();
        if (++trace.separates == 12) second->removeFromParent();
    };
    world.addContactListener(listener);

    for (int frame = 0; frame < 600; ++frame) {
        if (oneCall) {
            world.step(kSubstep, 3);
        } else {
            for (int i = 0; i < 3; ++i) world.step(kSubstep);
        }
        see();
    }
    return trace;
}

TEST(SubSteps, OneCallOfThreeStepsShowsWhatThreeCallsShow) {
    const Trace calls = run(false);
    ASSERT_GE(calls.begins, 20) << "the balls hit the box";
    ASSERT_GE(calls.separates, 12) << "the second ball is taken away";
    const Trace oneCall = run(true);
    EXPECT_EQ(oneCall.begins, calls.begins);
    EXPECT_EQ(oneCall.separates, calls.separates);
    EXPECT_EQ(oneCall.seen, calls.seen);
}

TEST(SubSteps, NoStepsAndABadStepDoNothing) {
    Harness harness;
    Scene* scene = Scene::createWithPhysics();
    PhysicsWorld& world = *scene->getPhysicsWorld();
    world.setAutoStep(false);
    harness.runScene(scene);
    Node* node = nodeWith(ball(Vec2(60, 0)), Vec2(10, 10), scene);
    for (const auto& [dt, times] : {std::pair{kSubstep, 0}, {kSubstep, -1}, {0.f, 3}, {-kSubstep, 3}}) {
        world.step(dt, times);
        EXPECT_EQ(node->getPosition(), Vec2(10, 10)) << dt << " x " << times;
    }
}

}  // namespace
