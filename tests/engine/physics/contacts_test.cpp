// The life of a contact: order of the shapes, separate on removal and on disable, changes made inside
// a step, destroyed nodes, listeners tied to nodes, and disabled bodies keeping their velocity.

#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::ContactEvent;
using testing_support::PhysicsTest;

namespace {

// The tests compare the whole list of recorded events, so a missing, repeated or misplaced report
// fails them. Contact reports need a contact test mask, while collision is a separate matter, so
// many pairs here overlap without pushing each other apart. Call-backs run while the world is
// locked, and a body removed there leaves only when the step ends. Ownership matters as well: a
// node held only by the scene dies on removal, and its contact then ends without a report.
const std::vector<ContactEvent> kBegin = {{"begin", 1, 2}};
const std::vector<ContactEvent> kBeginSeparate = {{"begin", 1, 2}, {"separate", 1, 2}};

// A ball resting across a rim; they report and do not collide, so the overlap lasts.
class TouchingPair : public PhysicsTest {
  protected:
    // The rim stands at x 300 and the ball, of radius 10, is centred at 305, so they overlap from
    // the first step. The check at the end makes sure each test starts with exactly one open
    // contact.
    void SetUp() override {
        PhysicsTest::SetUp();
        rim = wall(Vec2(300, 400), Vec2(300, 600), 2);
        rimNode = place(rim, Vec2::ZERO);
        ballBody = ball(10, 1);
        ballBody->setContactTestBitmask(kPhysicsMaskAll);
        // Without this the rim would push the ball out and the contact would end by itself.
        ballBody->setCollisionBitmask(0);
        ballNode = place(ballBody, Vec2(305, 500));
        rim->setContactTestBitmask(kPhysicsMaskAll);
        // Only the scene holds the nodes from here on, so removing one destroys it.
        AutoreleasePool::current().clear();
        stepFrames(1);
        ASSERT_EQ(events, kBegin);
    }

    // These pointers own nothing. A test that looks at the ball or its body after removing the
    // node has to retain the node first.
    PhysicsBody* rim = nullptr;
    PhysicsBody* ballBody = nullptr;
    Node* rimNode = nullptr;
    Node* ballNode = nullptr;
};

TEST_F(TouchingPair, RemovingTheNodeRaisesSeparateAtOnce) {
    ballNode->retain();  // keeps it for the checks below
    // The report comes from the removal itself, since no step runs between it and the check.
    ballNode->removeFromParent();
    EXPECT_EQ(events, kBeginSeparate) << "before any further step";
    EXPECT_EQ(ballBody->getWorld(), nullptr);
    ballNode->release();
}

TEST_F(TouchingPair, RemovingTheStaticSideRaisesSeparateToo) {
    rimNode->removeFromParent();
    EXPECT_EQ(events, kBeginSeparate);
    // Further frames must not report the end of the same contact a second time.
    stepFrames(5);
    EXPECT_EQ(events, kBeginSeparate);
}

TEST_F(TouchingPair, DisablingRaisesSeparateAndEnablingBeginsAgain) {
    ballBody->setEnabled(false);
    EXPECT_EQ(events, kBeginSeparate);
    EXPECT_EQ(ballBody->getWorld(), nullptr);
    stepFrames(5);
    EXPECT_EQ(events.size(), 2u) << "a disabled body touches nothing";
    ballBody->setEnabled(true);
    // Enabling puts the body back, but the contact begins only when a step finds the overlap
    // again.
    stepFrames(1);
    EXPECT_EQ(events, (std::vector<ContactEvent>{{"begin", 1, 2}, {"separate", 1, 2}, {"begin", 1, 2}}));
}

TEST_F(TouchingPair, RemovalFromTheWorldRaisesSeparate) {
    ballBody->removeFromWorld();
    EXPECT_EQ(events, kBeginSeparate);
}

TEST_F(TouchingPair, RemovalInsideAStepTakesEffectWhenTheStepEnds) {
    ballNode->retain();
    bool lockedDuringCallback = false;
    size_t eventsAtRemoval = 0;
    PhysicsBody* other = ball(10, 3);
    other->setContactTestBitmask(kPhysicsMaskAll);
    other->setCollisionBitmask(0);
    // This replaces the recorder's own handler, so it has to add the event itself to keep the list
    // complete.
    recorder->onContactBegin = [&](PhysicsContact& c) {
        events.push_back({"begin", c.getShapeA()->getBody()->getTag(), c.getShapeB()->getBody()->getTag()});
        ballNode->removeFromParent();
        eventsAtRemoval = events.size();
        lockedDuringCallback = world().isLocked();
        return true;
    };
    // The two balls are 50 points apart and their radii add up to 20, so they do not touch. The
    // only new contact is the one between ball 3 and the rim.
    place(other, Vec2(305, 450));  // a second ball on the rim begins a contact in the next step
    stepFrames(1);
    EXPECT_TRUE(lockedDuringCallback);
    EXPECT_EQ(eventsAtRemoval, 2u) << "no separate while the step runs";
    // The separate comes after the begin of ball 3, although the removal was asked for inside that
    // begin.
    EXPECT_EQ(events, (std::vector<ContactEvent>{{"begin", 1, 2}, {"begin", 3, 2}, {"separate", 1, 2}}));
    EXPECT_EQ(ballBody->getWorld(), nullptr);
    ballNode->release();
}

TEST_F(TouchingPair, DestroyedNodeGetsNoSeparate) {
    PhysicsBody* other = ball(10, 3);
    other->setContactTestBitmask(kPhysicsMaskAll);
    other->setCollisionBitmask(0);
    recorder->onContactBegin = [&](PhysicsContact& c) {
        events.push_back({"begin", c.getShapeA()->getBody()->getTag(), c.getShapeB()->getBody()->getTag()});
        if (ballNode) ballNode->removeFromParent();  // the last reference: the node dies here
        // Clearing the pointer keeps a later begin from using the destroyed node.
        ballNode = nullptr;
        return true;
    };
    place(other, Vec2(305, 450));
    stepFrames(3);
    // The list ends without a separate for ball 1, as its node died inside the step and there is
    // nothing left to report on.
    EXPECT_EQ(events, (std::vector<ContactEvent>{{"begin", 1, 2}, {"begin", 3, 2}}));
    EXPECT_FALSE(world().getAllBodies().contains(ballBody));
}

TEST_F(TouchingPair, StepInsideACallbackIsRefused) {
    int separations = 0;
    recorder->onContactSeparate = [&](PhysicsContact&) {
        ++separations;
        // The nested call asks for a whole second. At -30 points a second it would carry the ball
        // 30 points further down, to about 269.5.
        world().step(1);
    };
    ballNode->setPosition(Vec2(305, 300));  // off the rim: the next step separates them
    ballBody->setVelocity(Vec2(0, -30));
    stepFrames(1);
    EXPECT_EQ(separations, 1);
    // One frame at -30 points a second is half a point, hence 300 - 0.5 = 299.5.
    EXPECT_TRUE(ballBody->getPosition().fuzzyEquals(Vec2(305, 299.5f), 1e-3f)) << "no second step ran";
    EXPECT_TRUE(harness().log().contains("step refused"));
}

class ContactOrder : public PhysicsTest {};

TEST_F(ContactOrder, DynamicShapeComesFirstThenTheOlderShapeAndTheNormalPointsFromAToB) {
    // The rim is made first, yet the moving ball is shape A.
    PhysicsBody* rim = wall(Vec2(300, 400), Vec2(300, 600), 2);
    rim->setContactTestBitmask(1);
    place(rim, Vec2::ZERO);
    PhysicsBody* a = ball(10, 1);
    a->setContactTestBitmask(1);
    // The ball has 300 - 250 - 10 = 40 points to cover at 300 a second, about 8 of the 30 frames.
    a->setVelocity(Vec2(300, 0));
    place(a, Vec2(250, 500));
    Vec2 normal;
    recorder->onContactBegin = [&](PhysicsContact& c) {
        events.push_back({"begin", c.getShapeA()->getBody()->getTag(), c.getShapeB()->getBody()->getTag()});
        normal = c.getContactData().normal;
        EXPECT_GE(c.getContactData().count, 1);
        return true;
    };
    stepFrames(30);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], (ContactEvent{"begin", 1, 2}));
    // Shape A is the ball on the left and B the rim on the right, so the normal points along +x.
    EXPECT_TRUE(normal.fuzzyEquals(Vec2(1, 0), 1e-3f)) << normal.x << ", " << normal.y;

    // Two moving balls: the one whose shape was made first is A, whichever way they come.
    events.clear();
    PhysicsBody* older = ball(10, 5);
    PhysicsBody* younger = ball(10, 6);
    for (PhysicsBody* b : {older, younger}) b->setContactTestBitmask(1);
    // Only the younger ball moves, so the order cannot come from which one runs into the other.
    // The gap of 100 - 20 = 80 points closes in about 16 frames.
    younger->setVelocity(Vec2(0, -300));
    place(older, Vec2(100, 700));
    place(younger, Vec2(100, 800));
    stepFrames(30);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], (ContactEvent{"begin", 5, 6}));
    EXPECT_TRUE(normal.fuzzyEquals(Vec2(0, 1), 1e-3f)) << "from the older ball up to the younger";
}

class Listeners : public PhysicsTest {};

TEST_F(Listeners, ListenerOfANodeHearsOnlyWhileItsNodeRunsAndIsDroppedWithIt) {
    world().removeContactListener(recorder);
    Node* owner = Node::create();
    scene()->addChild(owner);
    int heard = 0;
    auto* listener = EventListenerPhysicsContact::create();
    listener->onContactBegin = [&](PhysicsContact&) { return ++heard, true; };
    // The owner ties the listener to a node: it hears nothing while that node is paused and goes
    // when the node is destroyed.
    world().addContactListener(listener, owner);
    EXPECT_TRUE(listener->isRegistered());
    AutoreleasePool::current().clear();

    // Each call builds a new overlapping pair around its own height. At 100, 300 and 500 the edges
    // cover 50 to 150, 250 to 350 and 450 to 550, so no pair meets another and each call begins
    // one contact.
    auto touch = [&](float y) {
        PhysicsBody* rim = wall(Vec2(300, y - 50), Vec2(300, y + 50), 2);
        rim->setContactTestBitmask(1);
        place(rim, Vec2::ZERO);
        PhysicsBody* b = ball(10, 1);
        b->setContactTestBitmask(1);
        b->setCollisionBitmask(0);
        place(b, Vec2(305, y));
        stepFrames(1);
    };
    touch(100);
    EXPECT_EQ(heard, 1);
    owner->pause();
    // The contact that begins during the pause is lost to the listener, not kept for later.
    touch(300);
    EXPECT_EQ(heard, 1) << "paused owner";
    owner->resume();
    owner->removeFromParent();  // destroys the owner, which unregisters the listener
    touch(500);
    EXPECT_EQ(heard, 1);
}

TEST_F(Listeners, EveryListenerHearsBeginAndOneRefusalStopsTheCollision) {
    auto* second = EventListenerPhysicsContact::create();
    int secondHeard = 0;
    // The comma counts the call first and then returns false, which refuses the collision.
    second->onContactBegin = [&](PhysicsContact&) { return ++secondHeard, false; };
    world().addContactListener(second);
    PhysicsBody* rim = wall(Vec2(300, 400), Vec2(300, 600), 2);
    rim->setContactTestBitmask(1);
    place(rim, Vec2::ZERO);
    PhysicsBody* b = ball(10, 1);
    b->setContactTestBitmask(1);
    b->setVelocity(Vec2(300, 0));
    place(b, Vec2(250, 500));
    stepFrames(60);
    // The recorder's acceptance does not override the refusal, and it still hears both the begin
    // and the separate as the ball crosses the rim.
    EXPECT_EQ(events, kBeginSeparate);
    EXPECT_EQ(secondHeard, 1);
    EXPECT_GT(b->getPosition().x, 300) << "passed through";
}

TEST_F(Listeners, ListenerRemovedDuringDeliveryIsNotCalledAgain) {
    auto* late = EventListenerPhysicsContact::create();
    int lateHeard = 0;
    late->onContactBegin = [&](PhysicsContact&) { return ++lateHeard, true; };
    recorder->onContactBegin = [&](PhysicsContact& c) {
        events.push_back({"begin", c.getShapeA()->getBody()->getTag(), c.getShapeB()->getBody()->getTag()});
        // The recorder is called before the late listener, so this removes a listener whose turn
        // in the same delivery has not come yet.
        world().removeContactListener(late);
        return true;
    };
    world().addContactListener(late);
    PhysicsBody* rim = wall(Vec2(300, 400), Vec2(300, 600), 2);
    rim->setContactTestBitmask(1);
    place(rim, Vec2::ZERO);
    PhysicsBody* b = ball(10, 1);
    b->setContactTestBitmask(1);
    place(b, Vec2(305, 500));
    stepFrames(1);
    EXPECT_EQ(events, kBegin);
    EXPECT_EQ(lateHeard, 0);
}

class Disabled : public PhysicsTest {};

TEST_F(Disabled, KeepsItsVelocityWhileOutAndMovesOnWithIt) {
    PhysicsBody* b = ball(10, 1);
    b->setVelocity(Vec2(50, 20));
    b->setAngularVelocity(1);
    Node* node = place(b, Vec2(100, 100));
    stepFrames(60);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(150, 120), 1e-2f));

    b->setEnabled(false);
    // Had it kept moving, two seconds at (50, 20) would have brought the ball to (250, 160).
    stepFrames(120);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(150, 120), 1e-2f)) << "stands still while disabled";
    EXPECT_TRUE(b->getVelocity().fuzzyEquals(Vec2(50, 20), 1e-4f));
    EXPECT_FLOAT_EQ(b->getAngularVelocity(), 1);

    b->setEnabled(true);
    stepFrames(60);
    // The motion goes on from where it stopped, not from where it would have been: 150 + 50 across
    // and 120 + 20 up.
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(200, 140), 1e-2f));
}

}  // namespace
