/*
 * Runs per-frame updates and timers from flat lists, and defers the changes that could move or
 * free an entry in use. update() raises m_passDepth while it walks the lists; removing only marks
 * an entry cancelled, and purge() drops the marked ones once no pass is under way. Pausing is a
 * separate set of targets, checked as each entry comes up. m_heldByTarget counts entries per
 * target, so lookups for a target without any skip the lists. Posted functions have their own
 * mutex-guarded queue; the other state has no lock.
 */
#include "engine/scheduler/scheduler.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kEpsilon = 1e-6f;
}

struct Scheduler::Timer {
    SEL_SCHEDULE selector = nullptr;  // set for member-function timers
    std::string key;                  // set for closure timers
    ScheduleCallback callback;        // closure timers
    void* owner = nullptr;
    double elapsed = 0;        // towards the next fire, with the remainder of the last one
    double sinceLastCall = 0;  // what the call-back is handed
    float interval = 0;
    float delay = 0;
    unsigned int repeat = 0;
    unsigned int fired = 0;
    bool delayDone = false;
    bool cancelled = false;

    bool is(const void* target, SEL_SCHEDULE s, const std::string& k) const {
        return !cancelled && owner == target && (s ? selector == s : key == k);
    }
    void fire(float dt) {
        if (selector) {
            (static_cast<Ref*>(owner)->*selector)(dt);
            return;
        }
        // The call-back may schedule its own key again with a new closure: this one, and what it
        // captured, lives until it returns.
        ScheduleCallback running = std::move(callback);
        callback = nullptr;
        running(dt);
        // Still empty means nobody gave this key a new closure during the call, so the running one
        // goes back for the next fire; otherwise the new one stays.
        if (!callback) callback = std::move(running);
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector,
                                       const std::string& key) const {
    if (!holdsEntriesOf(target)) return nullptr;
    for (const auto& timer : m_timers)
        if (timer->is(target, selector, key)) return timer.get();
    return nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback) {
    for (auto* list : {&m_updates, &m_addedUpdates}) {
        for (UpdateEntry& entry : *list) {
            if (entry.target == target && !entry.cancelled) {
                // Same priority keeps the existing entry with its old callback; the new callback
                // and `paused` are not used.
                if (entry.priority == priority) return;
                cancel(entry);  // re-added below with the new priority
            }
        }
    }
    if (paused) pauseTarget(target);
    UpdateEntry entry{target, priority, std::move(callback)};
    // update() holds a reference into m_updates while a callback runs, and an insert could move
    // the entries, so the new one waits for purge().
    if (m_passDepth > 0) {
        m_addedUpdates.push_back(std::move(entry));
        m_purgeDue = true;
    } else {
        insertUpdate(std::move(entry));
    }
    ++m_heldByTarget[target];
}

void Scheduler::insertUpdate(UpdateEntry entry) {
    // upper_bound lands behind equal priorities: adding 0 to 0, 0, 5 gives index 2, which keeps
    // ties in scheduling order.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), entry.priority,
                                [](int p, const UpdateEntry& e) { return p < e.priority; });
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    if (!holdsEntriesOf(target)) return;
    cancelUpdatesOf(target);
    if (m_passDepth == 0) purge();
}

void Scheduler::cancelUpdatesOf(const void* target) {
    for (auto* list : {&m_updates, &m_addedUpdates})
        for (UpdateEntry& entry : *list)
            if (entry.target == target) cancel(entry);
}

void Scheduler::addTimer(void* target, bool paused, SEL_SCHEDULE selector, const std::string& key,
                         ScheduleCallback callback, float interval, unsigned int repeat, float delay) {
    // Only a true `paused` has an effect: false does not resume a target that is already paused.
    if (paused) pauseTarget(target);
    if (Timer* timer = findTimer(target, selector, key)) {
        // elapsed, fired and delayDone are left alone, so `repeat` also counts the fires already
        // made: with 3 done, a new repeat of 5 leaves 3 more.
        timer->interval = interval;
        timer->repeat = repeat;
        timer->delay = delay;
        if (!selector) timer->callback = std::move(callback);
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->selector = selector;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->owner = target;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->delayDone = delay <= 0;
    m_timers.push_back(std::move(timer));
    ++m_heldByTarget[target];
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    addTimer(target, paused, selector, std::string(), nullptr, interval, repeat, delay);
}

void Scheduler::schedule(ScheduleCallback callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    addTimer(target, paused, nullptr, key, std::move(callback), interval, repeat, delay);
}

void Scheduler::removeTimer(const void* target, SEL_SCHEDULE selector, const std::string& key) {
    if (Timer* timer = findTimer(target, selector, key)) cancel(*timer);
    if (m_passDepth == 0) purge();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    removeTimer(target, selector, std::string());
}

void Scheduler::unschedule(const std::string& key, void* target) {
    removeTimer(target, nullptr, key);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, selector, std::string()) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, nullptr, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    // Done before the early return, since a target can be paused with no entries; a mark left
    // behind would also pause whatever is later scheduled under the same address.
    m_pausedTargets.erase(target);
    if (!holdsEntriesOf(target)) return;
    for (auto& timer : m_timers)
        if (timer->owner == target) cancel(*timer);
    cancelUpdatesOf(target);
    if (m_passDepth == 0) purge();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : m_timers) cancel(*timer);
    for (auto* list : {&m_updates, &m_addedUpdates})
        for (UpdateEntry& entry : *list) cancel(entry);
    m_pausedTargets.clear();
    if (m_passDepth == 0) purge();
}

void Scheduler::pauseTarget(void* target) {
    m_pausedTargets.insert(target);
}

void Scheduler::resumeTarget(void* target) {
    m_pausedTargets.erase(target);
}

void Scheduler::purge() {
    if (!m_purgeDue) return;
    m_purgeDue = false;
    // Each cancelled entry gives back the one count it took when scheduled; the key goes at 0
    // because holdsEntriesOf() tests only presence.
    const auto release = [this](const void* target) {
        const auto held = m_heldByTarget.find(target);
        if (held != m_heldByTarget.end() && --held->second == 0) m_heldByTarget.erase(held);
    };
    // The counts are settled first, while the cancelled entries still exist to name their targets.
    for (auto* list : {&m_updates, &m_addedUpdates})
        for (const UpdateEntry& entry : *list)
            if (entry.cancelled) release(entry.target);
    for (const auto& timer : m_timers)
        if (timer->cancelled) release(timer->owner);
    const auto cancelled = [](const UpdateEntry& e) { return e.cancelled; };
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), cancelled), m_updates.end());
    // In the order they were scheduled, each after the entries of its priority, as if they had been
    // inserted at once.
    for (UpdateEntry& entry : m_addedUpdates)
        if (!entry.cancelled) insertUpdate(std::move(entry));
    m_addedUpdates.clear();
    m_timers.erase(
        std::remove_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return t->cancelled; }),
        m_timers.end());
}

void Scheduler::update(float rawDt) {
    const float dt = rawDt * m_timeScale;
    // A depth rather than a flag: if a call-back runs update() itself, the inner pass must not
    // purge entries the outer one still walks.
    ++m_passDepth;

    // Nothing is purged during a pass, updates scheduled in it wait in m_addedUpdates and timers
    // are appended: the entries up to the sizes at its start are the pass's, and stay in place.
    const size_t updateCount = m_updates.size();
    const size_t timerCount = m_timers.size();
    for (size_t i = 0; i < updateCount; ++i) {
        UpdateEntry& entry = m_updates[i];
        if (entry.cancelled || isTargetPaused(entry.target)) continue;
        entry.callback(dt);
    }
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* timer = m_timers[i].get();  // the list may grow, the timer does not move
        // An earlier call-back in this pass may have unscheduled this timer or paused its target.
        if (timer->cancelled || isTargetPaused(timer->owner)) continue;
        timer->elapsed += dt;
        timer->sinceLastCall += dt;
        const float goal = timer->delayDone ? timer->interval : timer->delay;
        // Interval 0.5 with frames of 0.2: elapsed reaches 0.6 on the third frame, fires and keeps
        // 0.1, so the next fire comes two frames later, at 0.5. A frame longer than several
        // intervals still fires once: with interval 0.1, a 0.35 frame carries 0.25 over.
        if (timer->elapsed + kEpsilon < goal) continue;
        // Every frame is a fire for a timer without an interval: it has no remainder to carry.
        timer->elapsed = timer->interval > 0 ? std::max(0.0, timer->elapsed - goal) : 0;
        timer->delayDone = true;
        // `fired` is the count before this fire: repeat 0 ends with the first, repeat 2 with the
        // third.
        const bool last = timer->repeat != kRepeatForever && timer->fired >= timer->repeat;
        ++timer->fired;
        // Cancelled before the call: inside its last call-back the timer no longer counts as
        // scheduled, and scheduling the same key there creates a new timer. The object itself
        // lives until purge().
        if (last) cancel(*timer);
        const auto passed = static_cast<float>(timer->sinceLastCall);
        timer->sinceLastCall = 0;
        timer->fire(passed);
    }

    if (--m_passDepth == 0) purge();
}

void Scheduler::performInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(m_postedMutex);
    m_posted.push_back(std::move(function));
}

void Scheduler::runPostedFunctions() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(m_postedMutex);
        // Swapping empties the queue under a short lock; the functions then run unlocked, so one
        // that posts again neither deadlocks nor joins this batch.
        functions.swap(m_posted);
    }
    for (auto& function : functions) function();
}

}  // namespace engine
