#pragma once
// The action manager: runs every action once per frame, as an update of the scheduler at system
// priority (before every other update).
//
// Promises: actions of a target run in the order they were added; actions added during a pass
// first run in the next pass; a paused target's actions hold their elapsed time; an action (and
// its target) stays alive through its own step, so a call-back may stop actions or remove the node
// it runs on; a removed action is stopped and never steps again.

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Action;
class Node;
class Scheduler;

class ActionManager : public Ref {
  public:
    ActionManager() = default;
    ~ActionManager() override;

    // Hooks the manager's pass into `scheduler`.
    void registerWith(Scheduler& scheduler);
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActions();
    // The first running action of target with tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const { return !m_paused.empty() && m_paused.count(target) != 0; }

    // One pass: steps every action by dt.
    void update(float dt);

  private:
    struct Entry {
        Node* target;
        Action* action;  // retained while the entry is live
        bool removed = false;
    };
    // Marks the entry at `index` removed and stops its action, which may add or remove entries: the
    // list may grow, and is purged only by purgeIfIdle.
    void removeAt(size_t index);
    // Drops the removed entries unless a pass or a walk of the list is under way.
    void purgeIfIdle();
    // Removes the entries up to the present end that `match`, then purges if idle.
    template <typename Match>
    void removeWhere(const Match& match);
    // Whether `target` has a live entry: most nodes never run an action, and every node asks when it
    // goes.
    bool hasEntries(const Node* target) const { return m_liveByTarget.count(target) != 0; }

    std::vector<Entry> m_entries;  // walked by index: an entry may move, never leaves while m_walks > 0
    std::unordered_map<const Node*, size_t> m_liveByTarget;  // live entries per target, none kept at 0
    std::unordered_set<const Node*> m_paused;
    int m_walks = 0;  // passes and removal walks under way
};

}  // namespace engine
