#pragma once
// The event dispatcher: touches and custom events to their listeners.
//
// Touch order: fixed-priority listeners with a negative priority (lowest first), then scene-graph
// listeners in draw order, topmost first (global z, then tree order), then fixed priorities above
// zero. A scene-graph listener hears nothing while its node is not running, is paused, or is hidden
// through an ancestor; one whose node is not running when a touch phase arrives is left out of that
// phase, even if its node enters during it. `began` claims a touch by returning true; later phases
// of that touch go only to the listeners that claimed it, in the same order. A claim by a swallowing
// listener stops the touch there. A listener removed during dispatch is not called again.
// Custom events reach their listeners in registration order.

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/vector.h"
#include "engine/input/event_listener.h"

namespace engine {

class Node;
class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher : public Ref {
  public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    // Registers a listener whose priority follows `node`'s draw order; retained until removed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Registers a listener with a fixed priority (not 0).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // The same for a custom event name; returns the listener.
    EventListenerCustom* addCustomEventListener(const std::string& name,
                                                std::function<void(EventCustom*)> callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeCustomEventListeners(const std::string& name);
    void removeAllEventListeners();
    // While disabled, no touch reaches any listener (used during scene transitions).
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Delivers a touch in design coordinates. `id` tells fingers apart.
    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);
    // The touch listeners in the order a new touch would visit them; when `claimedTouch` is given,
    // only those that claim it, in the order they claimed it.
    std::vector<EventListenerTouchOneByOne*> touchListenersInOrder(const Touch* claimedTouch = nullptr);

  private:
    bool canHear(const EventListener* listener) const;
    void enlist(EventListener* listener);
    void forget(EventListener* listener);
    // Ends every claim on the touch `id`.
    void endClaims(int id);

    Vector<EventListener*> m_listeners;
    Vector<EventListenerTouchOneByOne*> m_touchListeners;  // the touch ones of m_listeners, in order
    // Registered listeners per scene-graph node: most nodes have none, and every node asks when it goes.
    std::unordered_map<const Node*, size_t> m_listenersOfNode;
    // Per live touch id, the registered listeners that claim it, in the order they claimed it.
    std::map<int, std::vector<EventListenerTouchOneByOne*>> m_claimants;
    std::map<int, Touch*> m_touches;  // live touches, retained
    unsigned long m_nextOrder = 0;
    bool m_enabled = true;
};

}  // namespace engine
