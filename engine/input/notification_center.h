#pragma once
// Notifications by name: observers (a target with a member function or a closure) hear a name,
// optionally only from one sender object. Posting is synchronous, in registration order; an
// observer removed during a post is not called after its removal. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

using SEL_CallFuncO = void (Ref::*)(Ref*);
#define callfuncO_selector(_SELECTOR) static_cast<engine::SEL_CallFuncO>(&_SELECTOR)

class NotificationCenter {
  public:
    static NotificationCenter* getInstance();
    // Drops every observer (tests).
    static void destroyInstance();

    // `target->selector(object)` on each post of `name`; with a non-null `sender`, only posts whose
    // object is that sender. Adding the same target, selector and name twice keeps one observer.
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* sender = nullptr);
    // A closure observer owned by `target` (used only to remove it).
    void addObserver(void* target, const std::string& name, std::function<void(Ref*)> callback);
    void removeObserver(const void* target, const std::string& name);
    // Removes every observer of target; returns how many went.
    int removeAllObservers(const void* target);
    void postNotification(const std::string& name, Ref* object = nullptr);
    // How many observers hear `name`.
    size_t observerCount(const std::string& name) const;

  private:
    struct Observer {
        void* target;
        SEL_CallFuncO selector;
        std::function<void(Ref*)> callback;
        std::string name;
        Ref* sender;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> m_observers;
};

}  // namespace engine
