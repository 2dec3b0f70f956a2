#pragma once
// Contacts between two shapes and the listener that hears them.
//
// A contact begins when two shapes of which at least one is on a dynamic body start touching and
// the contact-test rule of world.h lets them report; it separates when they stop touching or one
// of them leaves the simulation. The order of the two shapes and the delivery rules are in world.h.

#include <functional>

#include "engine/base/geometry.h"
#include "engine/input/event_listener.h"
#include "engine/physics/shape.h"

namespace engine {

// Where two shapes touched when their contact began.
struct PhysicsContactData {
    // Number of valid points (0 to 2).
    int count = 0;
    Vec2 points[2];
    // Unit normal pointing from shape A towards shape B.
    Vec2 normal;
};

class PhysicsContact {
  public:
    PhysicsShape* getShapeA() const { return m_shapeA; }
    PhysicsShape* getShapeB() const { return m_shapeB; }
    // Touch points and normal at the beginning (the same data is passed again at the separation).
    const PhysicsContactData& getContactData() const { return m_data; }

  private:
    friend class PhysicsWorld;
    PhysicsContact(PhysicsShape* a, PhysicsShape* b) : m_shapeA(a), m_shapeB(b) {}

    PhysicsShape* m_shapeA;
    PhysicsShape* m_shapeB;
    PhysicsContactData m_data;
    bool m_reported = false;  // begin went to the listeners, so separate will too
    bool m_accepted = true;   // no listener refused the collision
};

// Hears the contacts of a world (PhysicsWorld::addContactListener). When registered for a node, it
// hears only while that node is in the running scene and not paused, and is dropped when the node
// goes away.
class EventListenerPhysicsContact : public EventListener {
  public:
    static EventListenerPhysicsContact* create();

    // A contact began; returning false refuses the collision for as long as the contact lasts.
    std::function<bool(PhysicsContact&)> onContactBegin;
    // A contact that began has ended.
    std::function<void(PhysicsContact&)> onContactSeparate;

  protected:
    EventListenerPhysicsContact() = default;
};

}  // namespace engine
