// The world's answer to the simulation's collision call-backs: the collision and contact-test rules,
// the order of the two shapes, and the life of a PhysicsContact (made at begin, kept on the
// simulation's arbiter, deleted at separate).

#include <chipmunk/chipmunk.h>

#include <memory>

#include "engine/physics/chipmunk_convert.h"
#include "engine/physics/world.h"

namespace engine {

using physics_detail::toVec2;

namespace {

PhysicsShape* shapeOf(const cpShape* shape) {
    return static_cast<PhysicsShape*>(cpShapeGetUserData(shape));
}

}  // namespace

// Both directions must match. With categories 1 and 2 and both collision masks 1, the first test
// gives 1 but the second gives 2 & 1 = 0, so the shapes pass through each other.
bool PhysicsWorld::collides(const PhysicsShape& a, const PhysicsShape& b) {
    return (a.getCategoryBitmask() & b.getCollisionBitmask()) &&
           (b.getCategoryBitmask() & a.getCollisionBitmask());
}

bool PhysicsWorld::reports(const PhysicsShape& a, const PhysicsShape& b) {
    return (a.getCategoryBitmask() & b.getContactTestBitmask()) &&
           (b.getCategoryBitmask() & a.getContactTestBitmask());
}

// A dynamic body's shape comes before a static one's; between equals the lower serial wins, so the
// order does not hang on how the simulation happens to pair them. Both shapes must be on a body.
bool PhysicsWorld::precedes(const PhysicsShape& a, const PhysicsShape& b) {
    const bool aDynamic = a.getBody()->isDynamic(), bDynamic = b.getBody()->isDynamic();
    if (aDynamic != bDynamic) return aDynamic;
    return a.m_serial < b.m_serial;
}

// Asked again before each call-back and at the separation, since a shape may have left its body,
// or a body its node, after the contact began.
bool PhysicsWorld::deliverable(const PhysicsContact& contact) {
    const PhysicsBody* a = contact.getShapeA()->getBody();
    const PhysicsBody* b = contact.getShapeB()->getBody();
    return a && b && a->getNode() && b->getNode();
}

struct PhysicsWorld::Callbacks {
    static cpBool begin(cpArbiter* arb, cpSpace*, cpDataPointer data) {
        auto* world = static_cast<PhysicsWorld*>(data);
        CP_ARBITER_GET_SHAPES(arb, first, second);
        PhysicsShape* a = shapeOf(first);
        PhysicsShape* b = shapeOf(second);
        const bool swapped = !precedes(*a, *b);
        auto* contact = swapped ? new PhysicsContact(b, a) : new PhysicsContact(a, b);
        cpArbiterSetUserData(arb, contact);

        const cpContactPointSet set = cpArbiterGetContactPointSet(arb);
        contact->m_data.count = set.count;
        // The two surfaces' points differ when the shapes overlap, so the midpoint is taken: x of
        // 10 and 12 gives 11.
        for (int i = 0; i < set.count; ++i)
            contact->m_data.points[i] = toVec2(cpvlerp(set.points[i].pointA, set.points[i].pointB, 0.5));
        // The simulation's normal points from its first shape to its second, so it turns round
        // with the swap to keep pointing from A to B.
        contact->m_data.normal = toVec2(swapped ? cpvneg(set.normal) : set.normal);

        // A pair that is not reported keeps m_accepted true, which leaves its collision to the
        // masks alone.
        if (reports(*a, *b) && deliverable(*contact)) {
            contact->m_reported = true;
            contact->m_accepted = world->deliverBegin(*contact);
        }
        // True even when a listener refused: the verdict is kept on the contact and applied by
        // preSolve.
        return cpTrue;
    }

    static cpBool preSolve(cpArbiter* arb, cpSpace*, cpDataPointer) {
        const auto* contact = static_cast<const PhysicsContact*>(cpArbiterGetUserData(arb));
        // Runs on every step of the contact, so a mask changed midway takes effect, while a
        // refusal holds until the end. False only skips the response for that step.
        return contact && contact->m_accepted && collides(*contact->getShapeA(), *contact->getShapeB());
    }

    static void postSolve(cpArbiter*, cpSpace*, cpDataPointer) {}

    static void separate(cpArbiter* arb, cpSpace*, cpDataPointer data) {
        auto* world = static_cast<PhysicsWorld*>(data);
        // Owning the contact here frees it on every path, also when nobody is told.
        std::unique_ptr<PhysicsContact> contact(static_cast<PhysicsContact*>(cpArbiterGetUserData(arb)));
        cpArbiterSetUserData(arb, nullptr);
        if (contact && contact->m_reported && !world->m_destroying && deliverable(*contact))
            world->deliverSeparate(*contact);
    }
};

// The default handler serves pairs without a handler of their own; userData comes back to the
// call-backs as `data`, which is how they find this world.
void PhysicsWorld::installContactHandler() {
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(m_space);
    handler->beginFunc = &Callbacks::begin;
    handler->preSolveFunc = &Callbacks::preSolve;
    handler->postSolveFunc = &Callbacks::postSolve;
    handler->separateFunc = &Callbacks::separate;
    handler->userData = this;
}

}  // namespace engine
