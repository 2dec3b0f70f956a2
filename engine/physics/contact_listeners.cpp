// Contact listeners of a world: registration, who hears, and delivery.

#include <algorithm>

#include "engine/input/event_dispatcher.h"
#include "engine/physics/world.h"
#include "engine/scene/director.h"

namespace engine {

// A null or already added listener is ignored. The owner counts only for a listener not yet
// registered with the dispatcher; one that is keeps the registration it has.
void PhysicsWorld::addContactListener(EventListenerPhysicsContact* listener, Node* owner) {
    if (!listener) return;
    for (const ListenerEntry& entry : m_listeners)
        if (entry.listener == listener) return;
    bool registeredHere = false;
    if (owner && !listener->isRegistered()) {
        // Without a director the listener could not be tied to its owner, so it is not added at
        // all.
        if (!Director::exists()) return;
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                              owner);
        registeredHere = true;
    }
    m_listeners.push_back({RefPtr<EventListenerPhysicsContact>(listener), registeredHere});
}

void PhysicsWorld::removeContactListener(EventListenerPhysicsContact* listener) {
    auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                           [&](const ListenerEntry& entry) { return entry.listener == listener; });
    if (it == m_listeners.end()) return;
    // Undoes only a registration made by addContactListener; one made elsewhere stays. It comes
    // before the erase, which invalidates `it` and may drop the last reference to the listener.
    if (it->registeredHere && Director::exists())
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    m_listeners.erase(it);
}

std::vector<EventListenerPhysicsContact*> PhysicsWorld::hearingListeners() {
    // A listener tied to a node that the dispatcher has let go of (the node died) is dropped; its node
    // pointer is never read again.
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [](const ListenerEntry& entry) {
                                         return entry.listener->getSceneGraphNode() &&
                                                !entry.listener->isRegistered();
                                     }),
                      m_listeners.end());
    std::vector<EventListenerPhysicsContact*> hearing;
    for (const ListenerEntry& entry : m_listeners) {
        EventListenerPhysicsContact* listener = entry.listener;
        const Node* node = listener->getSceneGraphNode();
        // A listener without a node hears whenever it is enabled.
        if (listener->isEnabled() && (!node || (node->isRunning() && !node->isPaused())))
            hearing.push_back(listener);
    }
    return hearing;
}

// Compares pointers without reading through them.
bool PhysicsWorld::isListening(const EventListenerPhysicsContact* listener) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [&](const ListenerEntry& entry) { return entry.listener == listener; });
}

// Works on a snapshot of the listeners, because call-backs may add or remove some: one added
// meanwhile waits for the next delivery, one removed is skipped.
void PhysicsWorld::deliver(PhysicsContact& contact,
                           const std::function<void(EventListenerPhysicsContact&)>& call) {
    const std::vector<EventListenerPhysicsContact*> hearing = hearingListeners();
    if (hearing.empty()) return;
    // Placed after the empty test, so a contact nobody hears does not pay for it, and before the
    // first call-back.
    if (m_nodesBehind) driveToTakenPoses();
    // Retains the whole snapshot: a listener removed by a call-back might otherwise be freed, and
    // a new one at the same address would pass isListening in its place.
    Vector<EventListenerPhysicsContact*> keepAlive;
    for (EventListenerPhysicsContact* listener : hearing) keepAlive.pushBack(listener);
    for (EventListenerPhysicsContact* listener : hearing) {
        // A call-back may remove a later listener, or destroy one of the two nodes.
        if (!deliverable(contact)) return;
        if (isListening(listener)) call(*listener);
    }
}

// One refusal is enough, but the later listeners still hear: answers of true, false, true give
// false. With no listener or no call-back set the contact is accepted, and when delivery stops
// early the answers so far count.
bool PhysicsWorld::deliverBegin(PhysicsContact& contact) {
    bool accepted = true;
    deliver(contact, [&](EventListenerPhysicsContact& listener) {
        if (listener.onContactBegin && !listener.onContactBegin(contact)) accepted = false;
    });
    return accepted;
}

void PhysicsWorld::deliverSeparate(PhysicsContact& contact) {
    deliver(contact, [&](EventListenerPhysicsContact& listener) {
        if (listener.onContactSeparate) listener.onContactSeparate(contact);
    });
}

}  // namespace engine
