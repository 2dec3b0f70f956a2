/*
 * Holds all actions in one list, in the order they were added, and steps them from the scheduler.
 * Removing an entry only marks it, stops its action and gives up the manager's reference; it
 * leaves the list once no pass or walk counted in m_walks is running. Indexes therefore stay valid
 * while call-backs add or remove actions. The live count per target must change together with
 * those marks, as lookups trust it to skip the list.
 */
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
    for (const Entry& e : m_entries) {
        // An entry already marked removed does not count, so an action stopped during a pass can
        // be added again in that pass.
        if (e.action == action && !e.removed) {
            log("ActionManager: the action is already running; ignored");
            return;
        }
    }
    action->retain();
    m_entries.push_back(Entry{target, action});
    ++m_liveByTarget[target];
    // Pauses the whole target, including actions it was already running. Passing false does not
    // resume a paused target.
    if (paused) pauseTarget(target);
    // Comes last, so that a start which calls back into the manager finds the entry and its count
    // in place.
    action->startWithTarget(target);
}

void ActionManager::removeAt(size_t index) {
    Entry& entry = m_entries[index];
    if (entry.removed) return;
    // Marked before the stop, so a call-back removing the same action returns early and the
    // reference is released only once.
    entry.removed = true;
    const auto live = m_liveByTarget.find(entry.target);
    if (live != m_liveByTarget.end() && --live->second == 0) m_liveByTarget.erase(live);
    // Copied out because stop may add entries and move the list, after which `entry` would no
    // longer be valid.
    Action* action = entry.action;
    action->stop();
    action->release();
}

void ActionManager::purgeIfIdle() {
    // During a pass or walk, erasing would shift the entries under its index; whoever brings
    // m_walks back to 0 purges.
    if (m_walks > 0) return;
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.removed; }),
        m_entries.end());
}

template <typename Match>
void ActionManager::removeWhere(const Match& match) {
    // Entries added by a stopping action lie beyond `count` and are not removed.
    ++m_walks;
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i)
        if (!m_entries[i].removed && match(m_entries[i])) removeAt(i);
    --m_walks;
    purgeIfIdle();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].action == action && !m_entries[i].removed) {
            removeAt(i);
            // Leaves the loop at once, since stopping may have changed the list and the purge may
            // shift it.
            return purgeIfIdle();
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (hasEntries(target)) removeWhere([target](const Entry& e) { return e.target == target; });
    // Done even without entries: pauses are keyed by address, and one left behind would hold a
    // later node at the same address.
    m_paused.erase(target);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (!hasEntries(target)) return;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        // Only the first match in order of adding goes; others with the same tag keep running.
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            removeAt(i);
            return purgeIfIdle();
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    if (!hasEntries(target)) return;
    removeWhere([tag, target](const Entry& e) { return e.target == target && e.action->getTag() == tag; });
}

void ActionManager::removeAllActions() {
    removeWhere([](const Entry&) { return true; });
    m_paused.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (!hasEntries(target)) return nullptr;
    for (const Entry& e : m_entries)
        if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const auto live = m_liveByTarget.find(target);
    // A target without live actions has no record here, which counts as 0.
    return live == m_liveByTarget.end() ? 0 : live->second;
}

size_t ActionManager::getNumberOfRunningActions() const {
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(const Node* target) {
    m_paused.insert(target);
}
void ActionManager::resumeTarget(const Node* target) {
    m_paused.erase(target);
}

void ActionManager::update(float dt) {
    // Entries added during the pass lie beyond `count` and first run next pass.
    ++m_walks;
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Each step reads its action and target from memory: the next entry's are asked for while
        // this one steps.
        if (i + 1 < count) {
            __builtin_prefetch(m_entries[i + 1].action);
            __builtin_prefetch(m_entries[i + 1].target);
        }
        const Entry& e = m_entries[i];
        // A paused target's actions get no dt at all, so they resume where they were.
        if (e.removed || isTargetPaused(e.target)) continue;
        // Copied because a step may add actions and move the list, leaving `e` invalid; the entry
        // is looked up by index again afterwards.
        Node* target = e.target;
        Action* action = e.action;
        // The step may drop the last other references to the node or the action, so both are held
        // until it returns.
        target->retain();
        action->retain();
        action->step(dt);
        // A call-back may have removed this entry already; otherwise a finished action is removed
        // here, in the same pass.
        if (!m_entries[i].removed && action->isDone()) removeAt(i);
        action->release();
        target->release();
    }
    --m_walks;
    purgeIfIdle();
}

}  // namespace engine
