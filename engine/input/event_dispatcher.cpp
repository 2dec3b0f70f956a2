/*
 * Keeps the registry of listeners and delivers touches and custom events to them. Both kinds of
 * registration end in `enlist` and single removals go through `forget`, which keep the main list,
 * the touch list, the per-node counts and the claims in step. `dispatchTouch` turns a phase into a
 * tracked touch, asks `touchListenersInOrder` whom to visit, and checks `canHear` again before
 * each call, because callbacks may change the registry. Claims are recorded twice, as ids in the
 * listener and as listeners per id in `m_claimants`, and both sides must change together.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>

#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Numbers the nodes of a tree in draw order (what visit would do).
void numberInDrawOrder(Node* node, unsigned long& counter) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children.at(i), counter);
    node->setTraversalOrder(++counter);
    for (; i < children.size(); ++i) numberInDrawOrder(children.at(i), counter);
}
}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    // The pool holds the only reference, so the listener must be registered or retained before the
    // pool is cleared.
    l->autorelease();
    return l;
}

bool EventListenerTouchOneByOne::claims(const Touch* touch) const {
    return m_claimed.count(touch->getId()) != 0;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* l = new EventListenerCustom();
    l->m_name = eventName;
    l->m_callback = std::move(callback);
    l->autorelease();
    return l;
}

EventDispatcher::~EventDispatcher() {
    // The map owns one reference to each live touch.
    for (auto& entry : m_touches) entry.second->release();
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener can be registered only once at a time; a second attempt is ignored and keeps the
    // first priority. The node is stored without being retained.
    if (!listener || !node || listener->m_registered) return;
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    enlist(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Zero is refused because it marks scene-graph listeners when the bands are sorted.
    if (!listener || listener->m_registered || priority == 0) return;
    listener->m_node = nullptr;
    listener->m_fixedPriority = priority;
    enlist(listener);
}

void EventDispatcher::enlist(EventListener* listener) {
    listener->m_registered = true;
    listener->m_order = ++m_nextOrder;
    m_listeners.pushBack(listener);
    if (listener->m_node) ++m_listenersOfNode[listener->m_node];
    if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener)) m_touchListeners.pushBack(touch);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& name,
                                                             std::function<void(EventCustom*)> callback) {
    auto* listener = EventListenerCustom::create(name, std::move(callback));
    // The priority only has to be nonzero here: custom events go out in registration order and
    // never compare it.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::forget(EventListener* listener) {
    listener->m_registered = false;
    if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
        // Its claims go with the registration: registered again, it claims afresh.
        for (int id : touch->m_claimed) {
            // `m_claimants` holds unretained pointers, so the listener must leave these lists
            // before it can be deleted.
            std::vector<EventListenerTouchOneByOne*>& claimants = m_claimants[id];
            claimants.erase(std::remove(claimants.begin(), claimants.end(), touch), claimants.end());
        }
        touch->m_claimed.clear();
        m_touchListeners.eraseObject(touch);
    }
    if (listener->m_node) {
        const auto count = m_listenersOfNode.find(listener->m_node);
        // Entries are dropped at zero, so a node is in the map only while it has listeners.
        if (count != m_listenersOfNode.end() && --count->second == 0) m_listenersOfNode.erase(count);
    }
    // This comes last because it may drop the final reference; `listener` must not be used
    // afterwards.
    m_listeners.eraseObject(listener);
}

void EventDispatcher::endClaims(int id) {
    const auto claimants = m_claimants.find(id);
    if (claimants == m_claimants.end()) return;
    for (EventListenerTouchOneByOne* l : claimants->second) l->m_claimed.erase(id);
    m_claimants.erase(claimants);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener && listener->m_registered) forget(listener);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    // Spares nodes without listeners a scan of the whole list.
    if (m_listenersOfNode.count(node) == 0) return;
    // Matches are collected first, since `forget` erases from the list being walked.
    std::vector<EventListener*> doomed;
    for (EventListener* l : m_listeners)
        if (l->m_node == node) doomed.push_back(l);
    for (EventListener* l : doomed) forget(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    std::vector<EventListener*> doomed;
    for (EventListener* l : m_listeners) {
        auto* custom = dynamic_cast<EventListenerCustom*>(l);
        if (custom && custom->m_name == name) doomed.push_back(l);
    }
    for (EventListener* l : doomed) forget(l);
}

void EventDispatcher::removeAllEventListeners() {
    // The flags are cleared while the lists still hold their references. A dispatch in progress
    // then skips these listeners, and one kept alive elsewhere can be registered again.
    for (EventListener* l : m_listeners) l->m_registered = false;
    for (EventListenerTouchOneByOne* l : m_touchListeners) l->m_claimed.clear();
    m_claimants.clear();
    m_listenersOfNode.clear();
    m_touchListeners.clear();
    m_listeners.clear();
}

// Fixed-priority listeners have no node and depend only on the two flags.
bool EventDispatcher::canHear(const EventListener* listener) const {
    if (!listener->m_registered || !listener->m_enabled) return false;
    const Node* node = listener->m_node;
    if (!node) return true;
    return node->isRunning() && !node->isPaused() && node->isVisibleInTree();
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::touchListenersInOrder(const Touch* claimedTouch) {
    // Listeners of nodes away from the running scene (pages kept for later, say) cannot hear this
    // touch: they stay out of the sort.
    const auto away = [](const EventListenerTouchOneByOne* t) {
        return t->m_node && !t->m_node->isRunning();
    };
    std::vector<EventListenerTouchOneByOne*> list;
    if (claimedTouch) {
        const auto claimants = m_claimants.find(claimedTouch->getId());
        if (claimants == m_claimants.end()) return list;
        for (EventListenerTouchOneByOne* t : claimants->second)
            if (!away(t)) list.push_back(t);
        return list;
    }
    for (EventListenerTouchOneByOne* t : m_touchListeners)
        if (!away(t)) list.push_back(t);
    // The walk that numbers the scene's nodes costs far more than the sort: a moving finger is
    // claimed by one listener most of the time, which needs no order.
    if (list.size() < 2) return list;
    if (Director::exists()) {
        if (Scene* scene = Director::getInstance()->getRunningScene()) {
            unsigned long counter = 0;
            numberInDrawOrder(scene, counter);
        }
    }
    // The bands put negative priorities first, then scene-graph listeners, then positive ones.
    // With priorities -5 and 3 and two nodes of equal global z numbered 2 and 7, the visiting
    // order is -5, node 7, node 2, 3. The higher number is drawn later, so it lies on top and is
    // asked first.
    auto band = [](const EventListener* l) {
        return l->m_fixedPriority < 0 ? 0 : l->m_fixedPriority == 0 ? 1 : 2;
    };
    std::stable_sort(list.begin(), list.end(), [&](const EventListener* a, const EventListener* b) {
        if (band(a) != band(b)) return band(a) < band(b);
        if (a->m_node && b->m_node) {
            if (a->m_node->getGlobalZOrder() != b->m_node->getGlobalZOrder())
                return a->m_node->getGlobalZOrder() > b->m_node->getGlobalZOrder();
            if (a->m_node->getTraversalOrder() != b->m_node->getTraversalOrder())
                return a->m_node->getTraversalOrder() > b->m_node->getTraversalOrder();
            return a->m_order > b->m_order;  // the later listener of one node is on top
        }
        if (a->m_fixedPriority != b->m_fixedPriority) return a->m_fixedPriority < b->m_fixedPriority;
        return a->m_order < b->m_order;
    });
    return list;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& location) {
    // Only new touches are turned away while disabled. Later phases still run, so the position
    // stays current and an end still cleans up; the loop below keeps them from the listeners.
    if (!m_enabled && phase == TouchPhase::Began) return;
    Touch* touch = nullptr;
    if (phase == TouchPhase::Began) {
        auto old = m_touches.find(id);
        if (old != m_touches.end()) {  // a lost end: the finger is down again
            old->second->release();
            m_touches.erase(old);
        }
        // Claims on the lost touch end with it.
        endClaims(id);
        // The initial reference belongs to `m_touches`.
        touch = new Touch(id, location);
        m_touches[id] = touch;
    } else {
        auto it = m_touches.find(id);
        if (it == m_touches.end()) return;
        touch = it->second;
        // Ended and Cancelled move the touch too, so their delta is measured from the previous
        // phase: from (10, 20) to (13, 25) it is (3, 5).
        touch->moveTo(location);
    }
    // A callback may dispatch again and drop the map's reference; this one lasts until the end of
    // the method.
    touch->retain();

    // Past its start a touch goes only to the listeners that claimed it.
    std::vector<EventListenerTouchOneByOne*> ordered =
        touchListenersInOrder(phase == TouchPhase::Began ? nullptr : touch);
    // A callback may remove any listener in the list; these references keep the pointers valid
    // until the loop is over.
    Vector<EventListenerTouchOneByOne*> keepAlive;
    for (auto* l : ordered) keepAlive.pushBack(l);

    Event event;
    for (EventListenerTouchOneByOne* listener : ordered) {
        // Checked again because an earlier callback may have unregistered the listener, which ends
        // its claim even if it was registered again.
        if (phase != TouchPhase::Began && !listener->claims(touch)) continue;
        if (!m_enabled || !canHear(listener)) continue;
        event.setCurrentTarget(listener->m_node);
        bool claimed = true;
        switch (phase) {
            case TouchPhase::Began:
                claimed = listener->onTouchBegan && listener->onTouchBegan(touch, &event);
                // A listener that removed itself inside `onTouchBegan` gets no claim, as nothing
                // would take its pointer out of `m_claimants` before it is deleted. The result of
                // `insert` keeps a listener from being listed twice.
                if (claimed && listener->m_registered && listener->m_claimed.insert(id).second)
                    m_claimants[id].push_back(listener);
                break;
            case TouchPhase::Moved:
                if (listener->onTouchMoved) listener->onTouchMoved(touch, &event);
                break;
            case TouchPhase::Ended:
                if (listener->onTouchEnded) listener->onTouchEnded(touch, &event);
                break;
            case TouchPhase::Cancelled:
                if (listener->onTouchCancelled) listener->onTouchCancelled(touch, &event);
                break;
        }
        if ((claimed && listener->m_swallow) || event.isStopped()) break;
    }

    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // Claims end with the touch, also those of listeners whose node has left the scene since.
        endClaims(id);
        auto it = m_touches.find(id);
        // A callback may have begun a new touch under this id; the comparison leaves that entry in
        // the map.
        if (it != m_touches.end() && it->second == touch) {
            touch->release();
            m_touches.erase(it);
        }
    }
    touch->release();
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    // The copy retains every listener. Those added by a callback wait for the next event, and
    // those removed fail `canHear`.
    Vector<EventListener*> snapshot = m_listeners;
    EventCustom event(name);
    event.setUserData(userData);
    for (EventListener* l : snapshot) {
        auto* custom = dynamic_cast<EventListenerCustom*>(l);
        if (!custom || custom->m_name != name || !canHear(custom) || !custom->m_callback) continue;
        event.setCurrentTarget(custom->m_node);
        custom->m_callback(&event);
        if (event.isStopped()) break;
    }
}

}  // namespace engine
