/*
 * Keeps parsed armature data by armature name, remembers which names each file brought, and loads
 * files either at once or on a worker thread. An asynchronous request waits in m_pending and, if
 * its file is not loaded yet, also goes to the worker's queue. The worker only reads and parses;
 * deliver(), run by a scheduler timer, stores the results and runs the call-backs. The mutex
 * covers the queue, the flags and the worker's results. The store, m_pending and the counters are
 * used without it, so they belong to the thread that runs the scheduler.
 */
#include "engine/anim/armature_data_manager.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scheduler/scheduler.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {
ArmatureDataManager* g_instance = nullptr;
const char* const kDeliveryKey = "ArmatureDataManager.deliver";

// Reads and parses one file; on failure `error` says why.
bool loadFile(const std::string& file, std::vector<ArmatureData>& armatures, std::string& error) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) {
        error = "missing or empty";
        return false;
    }
    return parseArmatureFile(text, file, armatures, error);
}
}  // namespace

struct ArmatureDataManager::Request {
    std::string file;
    std::string key;
    LoadCallback callback;
    // Written by the worker before `done` is set under the mutex.
    bool done = false;
    bool needsStore = false;
    std::vector<ArmatureData> armatures;
    std::string error;
};

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!g_instance) g_instance = new ArmatureDataManager();
    return g_instance;
}

void ArmatureDataManager::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

// The worker finishes the file it is reading before join() returns; requests still queued are not
// read, and undelivered ones get no call-back. The timer's function captures `this`, so it has to
// go as well.
ArmatureDataManager::~ArmatureDataManager() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    if (Director::exists()) Director::getInstance()->getScheduler()->unschedule(kDeliveryKey, this);
}

// Using the full path lets different spellings of one file share an entry. A name that cannot be
// resolved stands for itself.
std::string ArmatureDataManager::keyFor(const std::string& file) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    return full.empty() ? file : full;
}

bool ArmatureDataManager::isFileLoaded(const std::string& file) const {
    return m_files.count(keyFor(file)) != 0;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    const std::string key = keyFor(file);
    if (m_files.count(key)) return true;
    std::vector<ArmatureData> armatures;
    std::string error;
    if (!loadFile(file, armatures, error)) {
        log("ArmatureDataManager: cannot load \"%s\": %s", file.c_str(), error.c_str());
        return false;
    }
    store(key, std::move(armatures));
    return true;
}

void ArmatureDataManager::store(const std::string& key, std::vector<ArmatureData> armatures) {
    // The entry is made even for a file with no armatures, so such a file counts as loaded too.
    std::set<std::string>& names = m_files[key];
    for (ArmatureData& armature : armatures) {
        names.insert(armature.name);
        // Copied because the next line moves the armature, name included, into the shared object.
        const std::string name = armature.name;
        // An armature of the same name is replaced here, while nodes already holding the old data
        // keep it through their shared_ptr.
        m_armatures[name] = std::make_shared<const ArmatureData>(std::move(armature));
    }
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& file) {
    auto it = m_files.find(keyFor(file));
    if (it == m_files.end()) return;
    for (const std::string& name : it->second) m_armatures.erase(name);
    m_files.erase(it);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = m_armatures.find(name);
    return it == m_armatures.end() ? nullptr : it->second;
}

// --- asynchronous loads

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& file, LoadCallback callback) {
    auto request = std::make_shared<Request>();
    request->file = file;
    request->key = keyFor(file);
    request->callback = std::move(callback);
    m_pending.push_back(request);
    ++m_requested;
    scheduleDelivery();
    if (m_files.count(request->key)) {
        request->done = true;  // nothing to read; reported at the next pass
        return;
    }
    request->needsStore = true;
    startWorker();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(request);
    }
    m_wake.notify_one();
}

void ArmatureDataManager::scheduleDelivery() {
    // Scheduling the key again keeps the one timer; a new Director gets its own.
    Director::getInstance()->getScheduler()->schedule([this](float) { deliver(); }, this, 0, kRepeatForever,
                                                      0, false, kDeliveryKey);
}

void ArmatureDataManager::startWorker() {
    // The thread stays joinable until the destructor joins it, so one worker serves all requests.
    if (!m_worker.joinable()) m_worker = std::thread([this] { workerLoop(); });
}

void ArmatureDataManager::workerLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop) return;
        std::shared_ptr<Request> request = m_queue.front();
        m_queue.pop_front();
        m_busy = true;
        // Reading happens outside the lock, so deliver() and new requests need not wait for the
        // disk.
        lock.unlock();
        std::vector<ArmatureData> armatures;
        std::string error;
        const bool ok = loadFile(request->file, armatures, error);
        lock.lock();
        request->armatures = std::move(armatures);
        // deliver() knows a failure by its non-empty error, so a failed load must never leave this
        // blank.
        request->error = ok ? "" : error.empty() ? "unknown error" : error;
        request->done = true;
        m_busy = false;
        if (m_queue.empty()) m_idle.notify_all();
    }
}

void ArmatureDataManager::waitForQueuedLoads() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // An empty queue is not enough, as the last file may still be in the worker's hands. On return
    // the results are read but not yet stored; deliver() does that.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void ArmatureDataManager::deliver() {
    while (!m_pending.empty()) {
        std::shared_ptr<Request> request = m_pending.front();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Stopping at the first unfinished request keeps call-backs in request order, even
            // when a later file is ready.
            if (!request->done) return;
        }
        m_pending.pop_front();
        // The same file may have been stored since the request was made, by a direct load or an
        // earlier request; the later copy is then dropped.
        if (request->needsStore) {
            if (!request->error.empty())
                log("ArmatureDataManager: cannot load \"%s\": %s", request->file.c_str(),
                    request->error.c_str());
            else if (!m_files.count(request->key))
                store(request->key, std::move(request->armatures));
        }
        ++m_reported;
        const float percent = float(m_reported) / float(m_requested);
        if (m_pending.empty()) {
            // Three requests made together report 1/3, 2/3 and 1, then the count starts afresh.
            // Both the reset and the unscheduling come before the call-back, so a load requested
            // inside it starts a new count and keeps its timer.
            m_requested = m_reported = 0;
            Director::getInstance()->getScheduler()->unschedule(kDeliveryKey, this);
        }
        if (request->callback) request->callback(percent);
    }
}

}  // namespace engine
