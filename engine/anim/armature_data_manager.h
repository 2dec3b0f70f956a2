#pragma once
// ArmatureDataManager: the store of armature data, filled from armature files (armature_data.h)
// synchronously or on a worker thread. One per process; destroyInstance drops it (tests).
//
// Promises:
// - addArmatureFileInfo reads and parses on the calling (main) thread; a file already added is not
//   read again. A missing or malformed file adds nothing, logs, and gives false.
// - addArmatureFileInfoAsync reads and parses on the manager's worker thread. Every request is
//   reported exactly once, on the main thread, from the scheduler's pass of a later frame (never
//   inside the call), in request order, whether the file loaded, was already loaded (reported at the
//   next pass without reading it again) or could not be loaded (logged; the data stays absent). The
//   call-back gets the share of the pending requests reported so far, in (0, 1].
// - Data is shared: an armature built from it keeps it alive after removeArmatureFileInfo drops it
//   from the store. A name added again replaces the old data for new armatures.
// - Main thread only, except the worker's reading, which touches nothing but its own request.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/anim/armature_data.h"

namespace engine {

class ArmatureDataManager {
  public:
    using LoadCallback = std::function<void(float percent)>;

    static ArmatureDataManager* getInstance();
    // Stops the worker (after the read in progress), drops pending requests unreported and all data.
    static void destroyInstance();

    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

    bool addArmatureFileInfo(const std::string& file);
    void addArmatureFileInfoAsync(const std::string& file, LoadCallback callback);
    // Drops the armatures that `file` added.
    void removeArmatureFileInfo(const std::string& file);
    bool isFileLoaded(const std::string& file) const;

    // The data of the armature called `name`, or null.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    size_t getArmatureCount() const { return m_armatures.size(); }
    // Blocks until the worker has read every queued file (tests); reports still wait for a frame.
    void waitForQueuedLoads();

  private:
    struct Request;

    ArmatureDataManager() = default;
    ~ArmatureDataManager();
    // The key of a file: its full path, or the name itself when it is not found.
    static std::string keyFor(const std::string& file);
    void store(const std::string& key, std::vector<ArmatureData> armatures);
    void startWorker();
    void workerLoop();
    // The scheduler pass: reports the finished requests at the front, in order.
    void deliver();
    void scheduleDelivery();

    std::map<std::string, std::shared_ptr<const ArmatureData>> m_armatures;
    std::map<std::string, std::set<std::string>> m_files;  // file key -> armature names it added

    std::deque<std::shared_ptr<Request>> m_pending;  // main thread, request order
    size_t m_requested = 0, m_reported = 0;          // of the current batch

    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<std::shared_ptr<Request>> m_queue;  // for the worker
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_worker;
};

}  // namespace engine
