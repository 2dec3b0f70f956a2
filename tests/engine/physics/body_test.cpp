// Bodies on nodes: membership in the world, following and driving the node, mass, motion and masks.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/actions/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

// Each test hangs a body on a node, changes one side by hand, by an action or by stepping, and
// checks what the other side shows. A static body takes its pose from its node, while a dynamic
// one writes its pose to the node after a step and is teleported by a hand set on that node. Poses
// pass through the whole chain of parents, so expected values are worked out in world space. Node
// rotation counts clockwise degrees and body spin counts counter-clockwise radians, so a positive
// spin gives a negative node rotation.
constexpr float kPi = 3.14159265358979f;

class BodyInWorld : public PhysicsTest {
  protected:
    // The tag of the first shape a ray from (x0, y) to (x1, y) meets, with the point; tag -1 for none.
    std::pair<int, Vec2> firstHit(float x0, float x1, float y) {
        // The -1 survives when the call-back is not called, so a miss cannot be mistaken for a
        // body's tag.
        std::pair<int, Vec2> hit{-1, Vec2()};
        world().rayCast(
            [&](PhysicsWorld&, const PhysicsRayCastInfo& info, void*) {
                // The point comes from the same report as the tag. Returning false ends the cast,
                // so a shape farther along cannot overwrite the first hit.
                hit = {info.shape->getBody()->getTag(), info.contact};
                return false;
            },
            Vec2(x0, y), Vec2(x1, y));
        return hit;
    }
};

TEST_F(BodyInWorld, BelongsToTheWorldWhileItsNodeIsInTheRunningScene) {
    PhysicsBody* body = ball(5, 1);
    Node* holder = Node::create();
    // The holder has no parent yet, so the node has its body but no way up to a running scene.
    Node* node = place(body, Vec2(10, 10), holder);
    EXPECT_EQ(body->getNode(), node);
    EXPECT_EQ(node->getPhysicsBody(), body);
    EXPECT_EQ(body->getWorld(), nullptr) << "not in a scene yet";

    scene()->addChild(holder);
    EXPECT_EQ(body->getWorld(), &world());
    EXPECT_TRUE(world().getAllBodies().contains(body));

    // Leaving without cleanup keeps the body on its node, so adding the holder again is enough to
    // bring the body back.
    holder->removeFromParentAndCleanup(false);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_FALSE(world().getAllBodies().contains(body));

    scene()->addChild(holder);
    // This takes the body out of the world but leaves it on its node. The holder must leave the
    // scene and enter again before the body rejoins.
    body->removeFromWorld();
    EXPECT_EQ(body->getWorld(), nullptr) << "taken out by hand";
    holder->removeFromParentAndCleanup(false);
    scene()->addChild(holder);
    EXPECT_EQ(body->getWorld(), &world()) << "back when the node enters again";

    // A scene without a world, and a scene that is not running.
    Scene* plain = Scene::create();
    holder->removeFromParentAndCleanup(false);
    plain->addChild(holder);
    EXPECT_EQ(body->getWorld(), nullptr);
    // This scene has a world of its own but is never run, so having a world above the node is not
    // enough for membership.
    Scene* other = Scene::createWithPhysics();
    holder->removeFromParentAndCleanup(false);
    other->addChild(holder);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(plain->getPhysicsWorld(), nullptr);
}

TEST_F(BodyInWorld, MovesToAnotherNodeAndLeavesTheFirst) {
    PhysicsBody* body = ball(5, 1);
    Node* first = place(body, Vec2(10, 10));
    Node* second = Node::create();
    second->setPosition(Vec2(300, 10));
    // A body has one node at a time. Setting it here also clears it from the first node, and since
    // the second is outside the scene the body leaves the world too.
    second->setPhysicsBody(body);
    EXPECT_EQ(first->getPhysicsBody(), nullptr);
    EXPECT_EQ(body->getNode(), second);
    EXPECT_EQ(body->getWorld(), nullptr) << "the new node is not running";
    scene()->addChild(second);
    EXPECT_EQ(body->getWorld(), &world());
    // No step has run since the node entered, so the body takes its new node's pose on entry and
    // does not keep (10, 10).
    EXPECT_TRUE(body->getPosition().fuzzyEquals(Vec2(300, 10), 1e-4f));
    second->setPhysicsBody(nullptr);
    EXPECT_EQ(body->getNode(), nullptr);
    EXPECT_EQ(body->getWorld(), nullptr);
}

TEST_F(BodyInWorld, StaticBodyFollowsItsNodeAndAncestorsWithoutScale) {
    Node* layer = Node::create();
    layer->setPosition(Vec2(100, 300));
    layer->setScale(2);
    scene()->addChild(layer);
    PhysicsBody* rim = wall(Vec2(0, -50), Vec2(0, 50), 7);  // a vertical edge through the node
    Node* node = place(rim, Vec2(50, 0), layer);
    node->setScale(5);

    // The node stands at 100 + 2 * 50 = 200; scales leave the edge 100 long.
    EXPECT_TRUE(rim->getPosition().fuzzyEquals(Vec2(200, 300), 1e-4f));
    EXPECT_EQ(firstHit(0, 400, 300).first, 7);
    // The edge reaches from y 250 to 350, so 345 hits and 355 misses. With the scales applied it
    // would be ten times as long and the ray at 355 would hit as well.
    EXPECT_EQ(firstHit(0, 400, 345).first, 7);
    EXPECT_EQ(firstHit(0, 400, 355).first, -1) << "not scaled to 100 * 2 * 5";

    // Moving an ancestor moves the body before the next query.
    layer->setPosition(Vec2(200, 300));
    // The layer now stands at 200, which puts the node at 200 + 2 * 50 = 300. The ray meets the
    // near face of the edge, half a point before its centre line.
    EXPECT_NEAR(firstHit(0, 400, 300).second.x, 299.5f, 1e-3);

    // A rotated ancestor turns the edge: 90 degrees clockwise makes it horizontal.
    layer->setRotation(90);
    // The node now hangs 2 * 50 = 100 below the layer, at (200, 200), and the edge lies flat from
    // x 150 to 250. A ray at y 300 passes above it, and one at y 200 runs into its end.
    EXPECT_EQ(firstHit(0, 400, 300).first, -1);
    EXPECT_NEAR(rim->getRotation(), 90, 1e-3);
    EXPECT_NEAR(rim->getPosition().y, 200, 1e-3) << "local +x of the layer points down";
    EXPECT_EQ(firstHit(0, 400, 200).first, 7);
}

// A static body takes its node's pose again whenever anything on the way to the scene changed
// since it last looked, and only then.
TEST_F(BodyInWorld, StaticBodyFollowsEveryChangeOnItsNodesWayToTheScene) {
    // Each row changes the node's place in the world without setting the node's own position, so a
    // body that watched only its own node would miss it.
    struct Change {
        const char* what;
        std::function<void(Node& grand, Node& parent, Node& node, PhysicsBody& carrier)> apply;
    };
    const Change changes[] = {
        {"the grandparent moves", [](Node& g, Node&, Node&, PhysicsBody&) { g.setPosition(40, 30); }},
        {"the grandparent scales", [](Node& g, Node&, Node&, PhysicsBody&) { g.setScale(2); }},
        {"the parent goes under another holder",
         [](Node& g, Node& p, Node&, PhysicsBody&) {
             Node* other = Node::create();
             other->setPosition(-60, 5);
             // The new holder hangs beside g, so p no longer gets g's offset of (10, 300). The
             // node ends at -60 + 50 + 20 = 10 across and 5 up.
             g.getParent()->addChild(other);
             // Removal drops the parent's reference, so this one keeps p alive until the new
             // holder takes it. The release below gives it back.
             p.retain();
             p.removeFromParentAndCleanup(false);
             other->addChild(&p);
             p.release();
         }},
        {"the node goes to another parent",
         [](Node& g, Node& p, Node& n, PhysicsBody&) {
             n.retain();
             n.removeFromParentAndCleanup(false);
             // Without the parent's 50 points the node stands at 10 + 20 = 30 across instead of
             // 80.
             g.addChild(&n);
             n.release();
             (void)p;
         }},
        {"a dynamic body drives the grandparent",
         [](Node& g, Node&, Node&, PhysicsBody& carrier) {
             // The static body hangs two levels below the driven node, so it has to follow a pose
             // written by the simulation. Thirty frames at 120 points a second carry it 60 points,
             // from x 80 to 140.
             g.setPhysicsBody(&carrier);
             carrier.setGravityEnable(false);
             carrier.setVelocity(Vec2(120, 0));
         }},
    };
    for (const Change& change : changes) {
        Node* grand = Node::create();
        grand->setPosition(10, 300);
        scene()->addChild(grand);
        Node* parent = Node::create();
        parent->setPosition(50, 0);
        grand->addChild(parent);
        PhysicsBody* rim = wall(Vec2(0, -20), Vec2(0, 20), 7);
        // The node starts at 10 + 50 + 20 = 80 across and 300 up.
        Node* node = place(rim, Vec2(20, 0), parent);
        (void)firstHit(0, 600, 300);  // the body has looked at its node
        // A settled frame comes before the change, so the body must notice the change itself and
        // cannot pick it up with its first placement.
        stepFrames(1);

        change.apply(*grand, *parent, *node, *ball(5, 1));
        stepFrames(30);
        (void)firstHit(0, 600, 300);
        // The expected point is computed from the nodes alone. For the scaled grandparent it is 10
        // + 2 * (50 + 20) = 150 across.
        const Vec2 want = node->convertToWorldSpace(Vec2());
        EXPECT_TRUE(rim->getPosition().fuzzyEquals(want, 1e-3f))
            << change.what << ": at " << rim->getPosition().x << "," << rim->getPosition().y << ", node at "
            << want.x << "," << want.y;
        grand->removeFromParentAndCleanup(true);
    }
}

// Every step starts with each static body at its node's pose as it stands when the step begins,
// whatever moved the node since the last step: an action, a driven ancestor, a contact call-back
// (moving the parent, taking the node under the driven body, or putting a moving body on the parent).
TEST_F(BodyInWorld, EveryStepStartsWithStaticBodiesWhereTheirNodesStand) {
    struct Case {
        const char* what;
        // Before the first frame, and at the first contact's begin.
        std::function<void(Node&parent, Node&node, Node&carrier)> setUp, atBegin;
    };
    // It fills the slot of a row that does nothing at that point, so both functions can be called
    // without a check; calling an empty std::function throws.
    const auto nothing = [](Node&, Node&, Node&) {};
    // The node keeps its local position, so its world pose jumps into the carrier's frame and then
    // moves with the ball. The retain holds it while it has no parent.
    const auto underCarrier = [](Node&, Node& n, Node& carrier) {
        n.retain();
        n.removeFromParentAndCleanup(false);
        carrier.addChild(&n);
        n.release();
    };
    const Case cases[] = {
        {"an action moves the parent",
         [](Node& p, Node&, Node&) {
             // The move is relative and repeats, so the parent keeps drifting by (30, 10) every
             // half second and each frame gives the static body a new pose to catch up with.
             p.runAction(RepeatForever::create(MoveBy::create(0.5f, Vec2(30, 10))));
         },
         nothing},
        {"the node hangs under the driven body", underCarrier, nothing},
        {"a call-back moves the parent", nothing,
         [](Node& p, Node&, Node&) { p.setPosition(p.getPosition() + Vec2(15, 5)); }},
        {"a call-back takes the node under the driven body", nothing, underCarrier},
        {"a call-back puts a moving body on the parent", nothing,
         [](Node& p, Node&, Node&) {
             PhysicsBody* lift = PhysicsBody::createCircle(3);
             lift->setGravityEnable(false);
             // With no collisions nothing can deflect this body, so the parent rises steadily at
             // 40 points a second.
             lift->setCollisionBitmask(0);
             lift->setVelocity(Vec2(0, 40));
             p.setPhysicsBody(lift);
         }},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        parent->setPosition(300, 400);
        scene()->addChild(parent);
        PhysicsBody* rim = wall(Vec2(0, -20), Vec2(0, 20), 7);
        Node* node = place(rim, Vec2(20, 0), parent);
        PhysicsBody* b = ball(5, 1);
        b->setContactTestBitmask(kPhysicsMaskAll);
        // The ball has 200 - 100 - 5 = 95 points to cover at 120 a second, about 0.8 seconds. It
        // is then near y 124, well within the target's span of 0 to 300.
        b->setVelocity(Vec2(120, 30));
        Node* carrier = place(b, Vec2(100, 100));
        PhysicsBody* target = wall(Vec2(200, 0), Vec2(200, 300), 2);
        target->setContactTestBitmask(kPhysicsMaskAll);
        Node* targetNode = place(target, Vec2::ZERO);
        node->setPosition(Vec2(20, 300));  // clear of the ball wherever it hangs
        c.setUp(*parent, *node, *carrier);
        bool begun = false;
        auto* hook = EventListenerPhysicsContact::create();
        hook->onContactBegin = [&](PhysicsContact&) {
            // The flag limits the row's action to the first contact. It is set after the call, and
            // the loop below compares it before and after a step to find the step in which the
            // action ran.
            if (!begun) c.atBegin(*parent, *node, *carrier);
            begun = true;
            return true;
        };
        world().addContactListener(hook);

        int late = 0, undriven = 0;
        for (int f = 0; f < 90; ++f) {
            harness().frame();
            for (int i = 0; i < 3; ++i) {
                // The node's place is read before the step, because a driven ancestor moves the
                // node again by the end of it. Comparing with the later pose would count a body
                // that started correctly as late.
                const Vec2 want = node->convertToWorldSpace(Vec2());
                const bool begunBefore = begun;
                world().step(kSubstep);
                // A body that joins again inside the step (its node re-parented) takes its pose there.
                if (begun == begunBefore && !rim->getPosition().fuzzyEquals(want, 1e-3f)) ++late;
                // The opposite direction is checked after the same step: the node of each dynamic
                // body must already show the pose the step gave that body.
                for (PhysicsBody* body : world().getAllBodies())
                    if (body->isDynamic() &&
                        !body->getNode()->convertToWorldSpace(Vec2()).fuzzyEquals(body->getPosition(), 1e-3f))
                        ++undriven;
            }
        }
        EXPECT_TRUE(begun) << c.what << ": the ball reaches the target";
        EXPECT_EQ(late, 0) << c.what << ": steps that began with the body away from its node";
        EXPECT_EQ(undriven, 0) << c.what << ": moving bodies away from their nodes after a step";
        // (320, 700) is where the node began: 300 + 20 across and 400 + 300 up. If nothing had
        // moved, the count of late steps would be zero without proving anything.
        EXPECT_FALSE(rim->getPosition().fuzzyEquals(Vec2(320, 700), 1)) << c.what << ": the body moved";
        // The hook captures variables of this loop pass by reference, so it has to go before they
        // do.
        world().removeContactListener(hook);
        for (Node* n : {parent, carrier, targetNode}) n->removeFromParentAndCleanup(true);
        stepFrames(1);
    }
}

// A body's node is driven through its parent's frame as it stands at that step, also when the
// parent moved since the last one.
TEST_F(BodyInWorld, ADynamicBodyIsDrivenThroughItsParentsFrameAsItStandsNow) {
    Node* layer = Node::create();
    scene()->addChild(layer);
    PhysicsBody* b = ball(5, 1);
    b->setGravityEnable(false);
    Node* node = place(b, Vec2(100, 100), layer);
    stepFrames(3);
    // Moving the parent does not teleport the body, since only the node's own setters do that. The
    // next step must instead find the local position that keeps the node at (100, 100), which
    // under the turned layer is (-120, 70).
    layer->setPosition(Vec2(30, -20));
    layer->setRotation(90);
    stepFrames(1);
    EXPECT_TRUE(node->convertToWorldSpace(Vec2()).fuzzyEquals(b->getPosition(), 1e-3f));
    EXPECT_TRUE(b->getPosition().fuzzyEquals(Vec2(100, 100), 1e-3f)) << "the body stays where it was";
}

TEST_F(BodyInWorld, DynamicBodyDrivesItsNodeAndIsTeleportedByHand) {
    Node* layer = Node::create();
    layer->setPosition(Vec2(100, 0));
    layer->setScale(2);
    scene()->addChild(layer);
    PhysicsBody* b = ball(5, 1);
    b->setVelocity(Vec2(60, 0));
    b->setAngularVelocity(kPi / 2);  // a quarter turn a second, counter-clockwise
    Node* node = place(b, Vec2(10, 20), layer);
    // The layer's offset and scale count at placement: 100 + 2 * 10 = 120 across and 2 * 20 = 40
    // up.
    EXPECT_TRUE(b->getPosition().fuzzyEquals(Vec2(120, 40), 1e-4f));

    stepFrames(60);  // one second
    EXPECT_TRUE(b->getPosition().fuzzyEquals(Vec2(180, 40), 1e-2f));
    // The way back divides by the scale: (180 - 100) / 2 = 40.
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(40, 20), 1e-2f)) << "in the layer's scaled space";
    EXPECT_NEAR(node->getRotation(), -90, 0.1) << "counter-clockwise spin is negative node rotation";

    // The local origin is the layer's own place, so the body jumps to (100, 0) at once, without a
    // step.
    node->setPosition(Vec2(0, 0));
    EXPECT_TRUE(b->getPosition().fuzzyEquals(Vec2(100, 0), 1e-4f));
    node->setRotation(0);
    EXPECT_NEAR(b->getRotation(), 0, 1e-4);
    EXPECT_TRUE(b->getVelocity().fuzzyEquals(Vec2(60, 0), 1e-3f)) << "a teleport keeps the velocity";
}

// A hand set teleports the body to the node's new pose, however the node got there: back to where it
// stood before a step, after its parent moved, or from inside a contact call-back, where the step has
// moved the body but not yet its node.
TEST_F(BodyInWorld, EveryHandSetOfAPoseTheBodyDoesNotHoldTeleportsIt) {
    Node* layer = Node::create();
    scene()->addChild(layer);
    PhysicsBody* b = ball(5, 1);
    b->setVelocity(Vec2(60, 0));
    Node* node = place(b, Vec2(10, 20), layer);

    stepFrames(1);
    // One frame at 60 points a second has moved the body to (11, 20). The value set is the one the
    // node had earlier, so a check against the last pose set by hand would wrongly see no change.
    node->setPosition(Vec2(10, 20));
    EXPECT_TRUE(b->getPosition().fuzzyEquals(Vec2(10, 20), 1e-5f)) << "back to before the step";

    stepFrames(1);
    const Vec2 shown = node->getPosition();
    // Setting the pose that is already shown must leave the body in place.
    node->setPosition(shown);
    node->setRotation(node->getRotation());
    EXPECT_TRUE(b->getPosition().fuzzyEquals(shown, 1e-4f)) << "the pose it holds";
    layer->setPosition(Vec2(0, 100));
    // The local value is the same as before, but under the moved layer it means a point 100
    // higher. Skipping the set because the number is unchanged would leave the body behind.
    node->setPosition(shown);
    EXPECT_TRUE(b->getPosition().fuzzyEquals(shown + Vec2(0, 100), 1e-4f)) << "after the parent moved";

    // Into a wall: at the contact's begin the node still shows the pose from before the step.
    b->setContactTestBitmask(kPhysicsMaskAll);
    PhysicsBody* w = wall(Vec2(shown.x + 20, 0), Vec2(shown.x + 20, 300), 2);
    w->setContactTestBitmask(kPhysicsMaskAll);
    place(w, Vec2::ZERO);
    Vec2 beforeStep;
    auto* holder = EventListenerPhysicsContact::create();
    holder->onContactBegin = [&](PhysicsContact&) {
        // This looks like a set without effect, but the body has already been moved by the running
        // step. Writing the shown pose pulls it back, and the node must still show that pose when
        // the step ends.
        node->setPosition(node->getPosition());
        return true;
    };
    world().addContactListener(holder);
    for (int i = 0; i < 180 && events.empty(); ++i) {
        // Single substeps are run so that this holds the pose from just before the step in which
        // the contact begins.
        beforeStep = node->getPosition();
        world().step(kSubstep);
    }
    ASSERT_FALSE(events.empty()) << "the ball reaches the wall";
    EXPECT_TRUE(node->getPosition().fuzzyEquals(beforeStep, 1e-4f)) << "set inside the step";
}

TEST_F(BodyInWorld, NonFiniteNodePoseLeavesTheBodyWhereItWas) {
    PhysicsBody* b = ball(5, 1);
    Node* node = place(b, Vec2(100, 100));
    // Position and rotation each get a bad value, so both must be turned away. The finite 5 is not
    // taken on its own either: the body stays at y 100.
    node->setPosition(Vec2(NAN, 5));
    node->setRotation(INFINITY);
    stepFrames(1);
    EXPECT_EQ(b->getPosition(), Vec2(100, 100));
    EXPECT_EQ(b->getRotation(), 0);
}

TEST_F(BodyInWorld, MassAndMomentComeFromTheShapesUntilSetByHand) {
    PhysicsBody* body = PhysicsBody::createCircle(10, PhysicsMaterial(0.1f, 1, 0), Vec2(0, -10));
    // A radius of 10 gives about 314.16, so density 0.1 makes a mass near 31.4.
    const float area = kPi * 100;
    EXPECT_NEAR(body->getMass(), 0.1f * area, 1e-3);
    // Disc about its own centre plus the offset: m r^2 / 2 + m d^2.
    EXPECT_NEAR(body->getMoment(), body->getMass() * (50 + 100), 1e-2);
    body->setMass(4);
    EXPECT_FLOAT_EQ(body->getMass(), 4);
    // The factor of 150 per unit of mass is kept, so a mass of 4 gives a moment of 600.
    EXPECT_NEAR(body->getMoment(), 4 * 150, 1e-2) << "the moment follows a mass set by hand";
    body->setMoment(7);
    EXPECT_FLOAT_EQ(body->getMoment(), 7);
    body->setMass(-1);
    body->setMass(NAN);
    EXPECT_FLOAT_EQ(body->getMass(), 4) << "bad values are ignored";

    const Vec2 square[] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    PhysicsBody* two = PhysicsBody::createPolygon(square, 4, PhysicsMaterial(1, 0, 0));
    two->addShape(PhysicsShapeCircle::create(10, PhysicsMaterial(2, 0, 0), Vec2(100, 0)));
    // The square is 20 by 20 at density 1, which is 400, and the disc adds 2 * 314.16, for about
    // 1028.3. Adding a shape raises the mass as long as none was set by hand.
    EXPECT_NEAR(two->getMass(), 400 + 2 * area, 1e-2);
    EXPECT_EQ(two->addShape(two->getFirstShape()), nullptr) << "a shape lives on one body";
}

TEST_F(BodyInWorld, StaticBodiesHaveNoVelocityAndNeverMove) {
    PhysicsBody* stone = ball(10, 1);
    stone->setVelocity(Vec2(50, 0));
    stone->setMass(200);
    // Turning the body static drops the velocity it already had, and later sets are ignored as
    // well.
    stone->setDynamic(false);
    EXPECT_EQ(stone->getVelocity(), Vec2::ZERO);
    stone->setVelocity(Vec2(10, 10));
    EXPECT_EQ(stone->getVelocity(), Vec2::ZERO);
    Node* node = place(stone, Vec2(300, 300));
    PhysicsBody* mover = ball(10, 2);
    // The gap between the surfaces is 100 - 20 = 80 points, so the mover hits after 0.4 seconds
    // and has time left to turn back.
    mover->setVelocity(Vec2(0, 200));
    place(mover, Vec2(300, 200));
    stepFrames(60);
    EXPECT_EQ(node->getPosition(), Vec2(300, 300));
    EXPECT_LT(mover->getVelocity().y, 0) << "bounced off the stone";

    // Made dynamic inside the world, it moves; made static again, it stops where it is.
    stone->setDynamic(true);
    // The velocity has to be set after the switch to dynamic, because a static body discards it.
    // One second at 30 then takes the stone from 300 to 330.
    stone->setVelocity(Vec2(30, 0));
    stepFrames(60);
    EXPECT_NEAR(node->getPosition().x, 330, 0.5);
    stone->setDynamic(false);
    EXPECT_EQ(stone->getVelocity(), Vec2::ZERO);
    const Vec2 stop = node->getPosition();
    stepFrames(30);
    EXPECT_EQ(node->getPosition(), stop);
    EXPECT_TRUE(stone->getPosition().fuzzyEquals(stop, 1e-3f));
}

TEST_F(BodyInWorld, VelocityAtAPointAddsTheSpin) {
    PhysicsBody* b = ball(10, 1);
    place(b, Vec2(100, 100));
    b->setVelocity(Vec2(5, 0));
    b->setAngularVelocity(2);  // counter-clockwise
    // Spin adds a speed at right angles to the arm. An arm of 10 to the right at 2 radians a
    // second adds 20 upward; the same arm upward adds 20 to the left, giving 5 - 20 = -15.
    EXPECT_TRUE(b->getVelocityAtWorldPoint(Vec2(110, 100)).fuzzyEquals(Vec2(5, 20), 1e-4f));
    EXPECT_TRUE(b->getVelocityAtWorldPoint(Vec2(100, 110)).fuzzyEquals(Vec2(-15, 0), 1e-4f));
    // Switching rotation off clears the spin at once, before any step.
    b->setRotationEnable(false);
    EXPECT_EQ(b->getAngularVelocity(), 0);
    stepFrames(10);
    EXPECT_NEAR(b->getRotation(), 0, 1e-5);
}

TEST_F(BodyInWorld, BodyMasksReachEveryShapeAlsoLaterOnes) {
    PhysicsBody* body = ball(10, 1);
    // Three different values are used so that one mask written in place of another would show.
    body->setCategoryBitmask(18);
    body->setContactTestBitmask(17);
    body->setCollisionBitmask(20);
    // The shape arrives with its default masks and must take over the body's when it is added.
    PhysicsShape* later = body->addShape(PhysicsShapeCircle::create(3, PhysicsMaterial(), Vec2(20, 0)));
    for (PhysicsShape* s : body->getShapes()) {
        EXPECT_EQ(s->getCategoryBitmask(), 18u);
        EXPECT_EQ(s->getContactTestBitmask(), 17u);
        EXPECT_EQ(s->getCollisionBitmask(), 20u);
    }
    EXPECT_EQ(later->getBody(), body);
    PhysicsShape* plain = PhysicsShapeCircle::create(1);
    EXPECT_EQ(plain->getCategoryBitmask(), kPhysicsMaskAll);
    EXPECT_EQ(plain->getCollisionBitmask(), kPhysicsMaskAll);
    // A shape reports no contacts by default, although it collides with everything; reports have
    // to be asked for through this mask.
    EXPECT_EQ(plain->getContactTestBitmask(), 0u);
}

TEST_F(BodyInWorld, GravityPullsOnlyBodiesThatWantIt) {
    world().setGravity(Vec2(0, -100));
    PhysicsBody* falling = ball(5, 1);
    PhysicsBody* floating = ball(5, 2);
    floating->setGravityEnable(false);
    place(falling, Vec2(100, 500));
    place(floating, Vec2(200, 500));
    stepFrames(60);
    // One second at 100 points per second squared gives -100. The floating body must stay at
    // exactly zero, since nothing may act on it.
    EXPECT_NEAR(falling->getVelocity().y, -100, 1);
    EXPECT_EQ(floating->getVelocity(), Vec2::ZERO);
}

TEST_F(BodyInWorld, ANewWorldFallsAndStepsWithTheFramesUntilAutoStepIsOff) {
    Scene* fresh = Scene::createWithPhysics();
    PhysicsWorld* w = fresh->getPhysicsWorld();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isAutoStep());
    EXPECT_EQ(w->getGravity(), Vec2(0, -98));
    // The default pull is checked above and then removed, so the ball travels in a straight line.
    w->setGravity(Vec2::ZERO);
    PhysicsBody* b = ball(5, 1);
    b->setVelocity(Vec2(60, 0));
    Node* node = place(b, Vec2(100, 100), fresh);
    harness().runScene(fresh);
    harness().advance(1);
    // One second at 60 takes the ball from 100 to 160. It moves one point a frame, so the
    // tolerance allows for a frame more or less.
    EXPECT_NEAR(node->getPosition().x, 160, 1.5);
    w->setAutoStep(false);
    const float x = node->getPosition().x;
    harness().advance(1);
    // The comparison is exact because no step may run at all once auto step is off.
    EXPECT_EQ(node->getPosition().x, x);
}

}  // namespace
