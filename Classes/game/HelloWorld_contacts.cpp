// Contacts of the creatures: every contact is accepted, and when one ends the creature of its first
// shape is kept moving (a kick frees one sliding along an edge), walks the way it goes and faces it;
// a train's cars walk with their leader; kinds 3 and 9 refresh the walk of their form. A creature in
// the middle of a turn is left standing with its turn, whose end drives its form.
#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"

using namespace engine;

namespace {

// Tags above this are creatures (887 + species).
constexpr int kCreatureTagFloor = 880;
// The train's tag (species 8): its cars walk with the leader instead of being kicked.
constexpr int kTrainTag = 895;
// A creature slower than this along either axis gets this much more on both.
constexpr float kStuckSpeed = 3;
constexpr float kKick = 6;

}  // namespace

bool HelloWorld::onContactBegin(PhysicsContact& /*contact*/) {
    return true;
}

void HelloWorld::onContactSeperate(PhysicsContact& contact) {
    PhysicsShape* shape = contact.getShapeA();
    PhysicsBody* body = shape ? shape->getBody() : nullptr;
    Node* node = body ? body->getNode() : nullptr;
    if (!node) return;
    const int tag = node->getTag();
    const bool refreshed = m_vPutongAnimals.contains(node);
    const bool turning = isCreatureTurning(node);

    if (tag > kCreatureTagFloor && !refreshed && tag != kTrainTag && !turning) {
        Vec2 velocity = body->getVelocity();
        if (std::fabs(velocity.x) < kStuckSpeed || std::fabs(velocity.y) < kStuckSpeed) {
            velocity += Vec2(kKick, kKick);
            body->setVelocity(velocity);
        }
        if (velocity.y != 0) playCreatureMovement(node, velocity.y > 0 ? "walk1" : "walk0", true);
        // The art faces right; a creature moving left is mirrored.
        if (isCreature(node) && velocity.x != 0) {
            const float size = std::fabs(node->getScaleX());
            node->setScaleX(velocity.x > 0 ? size : -size);
        }
    }

    if (m_vTrainCars.size() > 2 && tag == kTrainTag) {
        const long index = m_vTrainCars.getIndex(node);
        const float vy = body->getVelocity().y;
        if (index >= 0 && index % static_cast<long>(kCarsPerTrain) == 0 && vy != 0) {
            const size_t leader = static_cast<size_t>(index);
            for (size_t car = leader; car < leader + kCarsPerTrain && car < m_vTrainCars.size(); ++car)
                playCreatureMovement(m_vTrainCars.at(car), vy > 0 ? "walk1" : "walk0", true);
        }
    }

    if (refreshed && !turning) playCreatureWalk(node, node->getName() == "teshu");
}
