#pragma once
// The scheduler: per-frame updates by priority, interval and one-shot timers per target, pausing by
// target, and the thread-safe queue of functions posted to the main thread.
//
// Promises (the frame rules every module relies on):
// - `update(dt)` runs per-frame updates in ascending priority (ties in order of scheduling), then
//   timers in order of scheduling. Entries added during a pass first run in the next pass.
// - A timer fires at most once per frame; the time beyond its interval carries to the next frame.
//   A timer with a delay fires first when the delay has elapsed, then every interval.
//   Elapsed times within 1e-6 s of the goal count as reached, so 60 frames of 1/60 s make 1 s.
// - A timer's call-back is handed the time since its own last call (since it was scheduled, for the
//   first call), never the carried remainder; a timer without an interval gets the frame's dt.
// - Scheduling a key that is already scheduled for the target updates its interval, repeat and delay
//   and keeps its elapsed time: there is never a second timer for one key. A closure given so takes
//   over from the next fire; one that schedules its own key so runs on to its end.
// - Unscheduling (even from inside the call-back, even the entry that is running) is safe; an
//   unscheduled entry never runs again, not even later in the same pass.
// - A paused target's timers and updates hold their elapsed time until it is resumed.
// - `performInMainThread` may be called from any thread; the functions run first in, first out when
//   the Director next calls `runPostedFunctions` (at the start of a frame). Functions posted while the
//   queue runs wait for the next frame.

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

using SEL_SCHEDULE = void (Ref::*)(float);
#define schedule_selector(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)

using ScheduleCallback = std::function<void(float)>;

// Repeat count meaning "until unscheduled".
constexpr unsigned int kRepeatForever = UINT_MAX - 1;
// Priority of the action manager's update: before every other update.
constexpr int kPrioritySystem = INT_MIN;

class Scheduler : public Ref {
  public:
    Scheduler();
    ~Scheduler() override;

    // Runs one frame of updates and timers with `dt` seconds (scaled by the time scale).
    void update(float dt);
    // Multiplies every dt from now on; 1 by default.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    // Calls `target->update(dt)`-style `callback` every frame, lower priority first.
    void scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback);
    void unscheduleUpdate(Ref* target);

    // A timer of a member function of `target`: `repeat` extra fires after the first
    // (kRepeatForever for ever), the first after `delay` seconds, then every `interval` seconds.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    // A timer of a closure, known by `key` among the target's timers.
    void schedule(ScheduleCallback callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const void* target) const;
    // Removes every timer and the update of `target`.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const {
        return !m_pausedTargets.empty() && m_pausedTargets.count(target) != 0;
    }

    // Thread-safe: queues `function` for the main thread.
    void performInMainThread(std::function<void()> function);
    // Main thread: runs what was queued before this call, in order.
    void runPostedFunctions();

  private:
    struct Timer;
    struct UpdateEntry {
        void* target;
        int priority;
        std::function<void(float)> callback;
        bool cancelled = false;
    };

    // The live timer of `selector` (or of `key` when `selector` is null) for `target`.
    Timer* findTimer(const void* target, SEL_SCHEDULE selector, const std::string& key) const;
    void addTimer(void* target, bool paused, SEL_SCHEDULE selector, const std::string& key,
                  ScheduleCallback callback, float interval, unsigned int repeat, float delay);
    void removeTimer(const void* target, SEL_SCHEDULE selector, const std::string& key);
    // Puts `entry` after the updates of its priority and below.
    void insertUpdate(UpdateEntry entry);
    void cancelUpdatesOf(const void* target);
    // Every entry is cancelled here, so that the next purge knows it has work.
    template <typename Entry>
    void cancel(Entry& entry) {
        entry.cancelled = true;
        m_purgeDue = true;
    }
    // Drops cancelled entries and inserts the updates scheduled during a pass, when there are any.
    void purge();
    // Whether an update or timer of `target` is held, cancelled or not: most targets have none, and
    // every node asks when it goes.
    bool holdsEntriesOf(const void* target) const { return m_heldByTarget.count(target) != 0; }

    std::vector<UpdateEntry> m_updates;            // by priority; held in place during a pass
    std::vector<UpdateEntry> m_addedUpdates;       // scheduled during a pass, inserted when it ends
    std::vector<std::shared_ptr<Timer>> m_timers;  // in order of scheduling
    // Entries of m_updates and m_timers per target, until purged; none kept at 0.
    std::unordered_map<const void*, size_t> m_heldByTarget;
    std::unordered_set<const void*> m_pausedTargets;
    float m_timeScale = 1;
    int m_passDepth = 0;  // passes under way: purges wait until none is
    // An entry was cancelled, or an update scheduled during a pass, since the last purge: most
    // frames do neither, and the purge that ends each pass then reads nothing.
    bool m_purgeDue = false;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace engine
