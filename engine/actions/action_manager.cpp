#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::registerWith(Scheduler& scheduler) {
    scheduler.scheduleUpdate(this, kPrioritySystem, false, [this](float dt) { update(dt); });
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    for (const auto& e : m_entries) {
        if (e->action == action && !e->removed) {
            log("ActionManager: the action is already running; ignored");
            return;
        }
    }
    action->retain();
    m_entries.push_back(std::make_shared<Entry>(Entry{target, action}));
    ++m_liveByTarget[target];
    if (paused) pauseTarget(target);
    action->startWithTarget(target);
}

void ActionManager::removeEntry(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    const auto live = m_liveByTarget.find(entry.target);
    if (live != m_liveByTarget.end() && --live->second == 0) m_liveByTarget.erase(live);
    Action* action = entry.action;
    action->stop();
    action->release();
    if (!m_inPass) purge();
}

void ActionManager::removeAction(Action* action) {
    for (const auto& e : m_entries)
        if (e->action == action && !e->removed) return removeEntry(*e);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (hasEntries(target)) {
        // Only the target's own entries are held (a stopping action may change the list), not a
        // copy of the whole list.
        std::vector<std::shared_ptr<Entry>> own;
        for (const auto& e : m_entries)
            if (e->target == target && !e->removed) own.push_back(e);
        for (const auto& e : own) removeEntry(*e);
    }
    m_paused.erase(target);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (!hasEntries(target)) return;
    for (const auto& e : m_entries)
        if (!e->removed && e->target == target && e->action->getTag() == tag) return removeEntry(*e);
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    if (!hasEntries(target)) return;
    auto entries = m_entries;
    for (const auto& e : entries)
        if (!e->removed && e->target == target && e->action->getTag() == tag) removeEntry(*e);
}

void ActionManager::removeAllActions() {
    auto entries = m_entries;
    for (const auto& e : entries) removeEntry(*e);
    m_paused.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (!hasEntries(target)) return nullptr;
    for (const auto& e : m_entries)
        if (!e->removed && e->target == target && e->action->getTag() == tag) return e->action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const auto live = m_liveByTarget.find(target);
    return live == m_liveByTarget.end() ? 0 : live->second;
}

size_t ActionManager::getNumberOfRunningActions() const {
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->removed; }));
}

void ActionManager::pauseTarget(const Node* target) {
    m_paused.insert(target);
}
void ActionManager::resumeTarget(const Node* target) {
    m_paused.erase(target);
}

void ActionManager::purge() {
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->removed; }),
        m_entries.end());
}

void ActionManager::update(float dt) {
    m_inPass = true;
    // Nothing is purged during the pass, so every entry stays alive and in its place (the list may
    // move, the entries do not); those added during it lie beyond `count` and first run next pass.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *m_entries[i];
        if (e.removed || isTargetPaused(e.target)) continue;
        Node* target = e.target;
        Action* action = e.action;
        target->retain();
        action->retain();
        action->step(dt);
        if (!e.removed && action->isDone()) removeEntry(e);
        action->release();
        target->release();
    }
    m_inPass = false;
    purge();
}

}  // namespace engine
