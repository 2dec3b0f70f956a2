/*
 * Stores observers as shared records and calls the matching ones when a name is posted. A post
 * walks a copy of the list that shares the records, so callbacks may add or remove observers
 * freely: additions wait for the next post, and removals show through the `removed` flag. Targets
 * and senders are not retained, so observers must be removed before their target is destroyed.
 */
#include "engine/input/notification_center.h"

#include <algorithm>

namespace engine {

namespace {
NotificationCenter* g_center = nullptr;
}

NotificationCenter* NotificationCenter::getInstance() {
    if (!g_center) g_center = new NotificationCenter();
    return g_center;
}

void NotificationCenter::destroyInstance() {
    delete g_center;
    g_center = nullptr;
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name,
                                     Ref* sender) {
    // The sender is not compared: adding the same observer with another sender changes nothing,
    // and the first sender stays in force.
    for (const auto& o : m_observers)
        if (!o->removed && o->target == target && o->selector == selector && o->name == name) return;
    m_observers.push_back(std::make_shared<Observer>(Observer{target, selector, nullptr, name, sender}));
}

void NotificationCenter::addObserver(void* target, const std::string& name,
                                     std::function<void(Ref*)> callback) {
    // Closures cannot be compared, so each call adds another observer.
    m_observers.push_back(
        std::make_shared<Observer>(Observer{target, nullptr, std::move(callback), name, nullptr}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    // The flag is set before erasing because a running post may still hold the record in its
    // snapshot.
    for (auto& o : m_observers)
        if (o->target == target && o->name == name) o->removed = true;
    m_observers.erase(
        std::remove_if(m_observers.begin(), m_observers.end(), [](auto& o) { return o->removed; }),
        m_observers.end());
}

int NotificationCenter::removeAllObservers(const void* target) {
    int count = 0;
    for (auto& o : m_observers) {
        if (o->target == target && !o->removed) {
            o->removed = true;
            ++count;
        }
    }
    m_observers.erase(
        std::remove_if(m_observers.begin(), m_observers.end(), [](auto& o) { return o->removed; }),
        m_observers.end());
    return count;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    const auto snapshot = m_observers;
    for (const auto& o : snapshot) {
        if (o->removed || o->name != name) continue;
        // An observer with a null sender hears every post of the name; one bound to a sender also
        // skips posts without an object.
        if (o->sender && o->sender != object) continue;
        // Only the overload taking a `Ref*` sets a selector, so the cast gives back the pointer
        // that was stored.
        if (o->selector)
            (static_cast<Ref*>(o->target)->*(o->selector))(object);
        else if (o->callback)
            o->callback(object);
    }
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                             [&](const auto& o) { return !o->removed && o->name == name; }));
}

}  // namespace engine
