#pragma once
// Event listeners: one-by-one touch listeners and custom-event listeners.

#include <functional>
#include <set>
#include <string>

#include "engine/base/ref.h"

namespace engine {

class Node;
class Touch;

class Event {
  public:
    virtual ~Event() = default;
    // Stops the event from reaching later listeners.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    // The node of the listener being called, if any.
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }

  private:
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

class EventCustom : public Event {
  public:
    explicit EventCustom(std::string name) : m_name(std::move(name)) {}
    const std::string& getEventName() const { return m_name; }
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }

  private:
    std::string m_name;
    void* m_userData = nullptr;
};

class EventListener : public Ref {
  public:
    // A disabled listener gets nothing.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The node for scene-graph priority, or null for a fixed priority.
    Node* getSceneGraphNode() const { return m_node; }
    int getFixedPriority() const { return m_fixedPriority; }
    bool isRegistered() const { return m_registered; }

  protected:
    EventListener() = default;

  private:
    friend class EventDispatcher;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    unsigned long m_order = 0;  // order of registration
};

class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();
    // A claimed touch (began returned true) of a swallowing listener reaches no listener below.
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }
    bool claims(const Touch* touch) const;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

  private:
    friend class EventDispatcher;
    bool m_swallow = false;
    std::set<int> m_claimed;
};

class EventListenerCustom : public EventListener {
  public:
    static EventListenerCustom* create(const std::string& eventName,
                                       std::function<void(EventCustom*)> callback);
    const std::string& getEventName() const { return m_name; }

  private:
    friend class EventDispatcher;
    std::string m_name;
    std::function<void(EventCustom*)> m_callback;
};

}  // namespace engine
