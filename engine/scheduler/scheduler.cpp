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
    double elapsed = 0;
    float interval = 0;
    float delay = 0;
    unsigned int repeat = 0;
    unsigned int fired = 0;
    bool delayDone = false;
    bool cancelled = false;

    bool matches(SEL_SCHEDULE s, const std::string& k) const { return s ? selector == s : key == k; }
    void fire(float dt) {
        if (selector)
            (static_cast<Ref*>(owner)->*selector)(dt);
        else
            callback(dt);
    }
};

struct Scheduler::UpdateEntry {
    void* target;
    int priority;
    std::function<void(float)> callback;
    bool cancelled = false;
};

struct Scheduler::TargetEntry {
    void* target;
    std::vector<std::shared_ptr<Timer>> timers;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::findTarget(const void* target) const {
    for (const auto& entry : m_targets)
        if (entry->target == target) return entry.get();
    return nullptr;
}

Scheduler::TargetEntry& Scheduler::targetFor(void* target, bool paused) {
    if (paused) pauseTarget(target);
    if (TargetEntry* entry = findTarget(target)) return *entry;
    m_targets.push_back(std::make_unique<TargetEntry>(TargetEntry{target, {}}));
    return *m_targets.back();
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback) {
    for (auto& entry : m_updates) {
        if (entry->target == target && !entry->cancelled) {
            if (entry->priority == priority) return;
            entry->cancelled = true;  // re-added below with the new priority
        }
    }
    if (paused) pauseTarget(target);
    auto entry = std::make_shared<UpdateEntry>(UpdateEntry{target, priority, std::move(callback)});
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto& entry : m_updates)
        if (entry->target == target) entry->cancelled = true;
    if (!m_inPass) purge();
}

void Scheduler::addTimer(void* target, bool paused, SEL_SCHEDULE selector, const std::string& key,
                         ScheduleCallback callback, float interval, unsigned int repeat, float delay) {
    TargetEntry& entry = targetFor(target, paused);
    for (auto& timer : entry.timers) {
        if (!timer->cancelled && timer->matches(selector, key)) {
            timer->interval = interval;
            timer->repeat = repeat;
            timer->delay = delay;
            if (!selector) timer->callback = std::move(callback);
            return;
        }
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
    entry.timers.push_back(std::move(timer));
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
    TargetEntry* entry = findTarget(target);
    if (!entry) return;
    for (auto& timer : entry->timers)
        if (timer->matches(selector, key)) timer->cancelled = true;
    if (!m_inPass) purge();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    removeTimer(target, selector, std::string());
}

void Scheduler::unschedule(const std::string& key, void* target) {
    removeTimer(target, nullptr, key);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    const TargetEntry* entry = findTarget(target);
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const auto& t) { return !t->cancelled && t->matches(selector, std::string()); });
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    const TargetEntry* entry = findTarget(target);
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const auto& t) { return !t->cancelled && t->matches(nullptr, key); });
}

void Scheduler::unscheduleAllForTarget(void* target) {
    if (TargetEntry* entry = findTarget(target))
        for (auto& timer : entry->timers) timer->cancelled = true;
    for (auto& entry : m_updates)
        if (entry->target == target) entry->cancelled = true;
    m_pausedTargets.erase(std::remove(m_pausedTargets.begin(), m_pausedTargets.end(), target),
                          m_pausedTargets.end());
    if (!m_inPass) purge();
}

void Scheduler::unscheduleAll() {
    for (auto& entry : m_targets)
        for (auto& timer : entry->timers) timer->cancelled = true;
    for (auto& entry : m_updates) entry->cancelled = true;
    m_pausedTargets.clear();
    if (!m_inPass) purge();
}

void Scheduler::pauseTarget(void* target) {
    if (!isTargetPaused(target)) m_pausedTargets.push_back(target);
}

void Scheduler::resumeTarget(void* target) {
    m_pausedTargets.erase(std::remove(m_pausedTargets.begin(), m_pausedTargets.end(), target),
                          m_pausedTargets.end());
}

bool Scheduler::isTargetPaused(const void* target) const {
    return std::find(m_pausedTargets.begin(), m_pausedTargets.end(), target) != m_pausedTargets.end();
}

void Scheduler::purge() {
    m_updates.erase(
        std::remove_if(m_updates.begin(), m_updates.end(), [](const auto& e) { return e->cancelled; }),
        m_updates.end());
    for (auto& entry : m_targets) {
        auto& timers = entry->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->cancelled; }),
                     timers.end());
    }
    m_targets.erase(
        std::remove_if(m_targets.begin(), m_targets.end(), [](const auto& e) { return e->timers.empty(); }),
        m_targets.end());
}

void Scheduler::update(float rawDt) {
    const float dt = rawDt * m_timeScale;
    m_inPass = true;

    const auto updates = m_updates;  // entries added during the pass wait for the next one
    for (const auto& entry : updates) {
        if (entry->cancelled || isTargetPaused(entry->target)) continue;
        entry->callback(dt);
    }

    std::vector<std::shared_ptr<Timer>> timers;
    for (const auto& target : m_targets) {
        if (isTargetPaused(target->target)) continue;
        timers.insert(timers.end(), target->timers.begin(), target->timers.end());
    }
    for (const auto& timer : timers) {
        if (timer->cancelled) continue;
        // A call-back earlier in this pass may have paused this timer's target.
        if (isTargetPaused(timer->owner)) continue;
        timer->elapsed += dt;
        const double sinceLastFire = timer->elapsed;
        const float goal = timer->delayDone ? timer->interval : timer->delay;
        if (timer->elapsed + kEpsilon < goal) continue;
        timer->elapsed = std::max(0.0, timer->elapsed - goal);
        timer->delayDone = true;
        const bool last = timer->repeat != kRepeatForever && timer->fired >= timer->repeat;
        ++timer->fired;
        if (last) timer->cancelled = true;
        timer->fire(static_cast<float>(sinceLastFire));
    }

    m_inPass = false;
    purge();
}

void Scheduler::performInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(m_postedMutex);
    m_posted.push_back(std::move(function));
}

void Scheduler::runPostedFunctions() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(m_postedMutex);
        functions.swap(m_posted);
    }
    for (auto& function : functions) function();
}

}  // namespace engine
