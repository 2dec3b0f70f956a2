/*
 * Creates contact listeners already autoreleased, so a caller that keeps one must retain it.
 */
#include "engine/physics/contact.h"

namespace engine {

EventListenerPhysicsContact* EventListenerPhysicsContact::create() {
    auto* listener = new EventListenerPhysicsContact();
    listener->autorelease();
    return listener;
}

}  // namespace engine
