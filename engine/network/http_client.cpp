/*
 * Carries requests from the main thread to a small pool of workers and their results back. A send
 * copies the request into a Job, keeps the request itself in `pending` under the job's id, and
 * queues the job. A worker takes it, runs the blocking transfer without the lock, and posts id and
 * result to the scheduler. On the main thread `deliver` finds the request by that id and runs its
 * callback. The mutex guards the queue, the stop flag and the scheduler pointer, while `pending`
 * needs no lock because workers never touch it.
 */
#include "engine/network/http_client.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/network/http_transfer.h"
#include "engine/scene/director.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

namespace {

constexpr std::size_t kWorkerCount = 4;

HttpClient* g_client = nullptr;

struct Job {
    std::uint64_t id = 0;
    HttpTransferSpec spec;
};

// Rounds to the nearest millisecond: 0.25 s gives 250.5, cut to 250. Zero, negative and NaN inputs
// give 0, and so does anything under half a millisecond.
long toMilliseconds(float seconds) {
    return seconds > 0 ? static_cast<long>(seconds * 1000.0f + 0.5f) : 0;
}

}  // namespace

// The state shared by the main thread and the workers. Posted deliveries hold it weakly, so a
// delivery that arrives after the client has gone finds nothing and does nothing.
struct HttpClient::Core : std::enable_shared_from_this<Core> {
    explicit Core(HttpClient* owner) : owner(owner) {}

    // What is still in `pending` here was never delivered, so the reference taken by `send` is
    // given back without a callback.
    ~Core() {
        for (auto& entry : pending) entry.second->release();
        if (scheduler) scheduler->release();
    }

    // Main thread: the scheduler that receives deliveries is the Director's of the latest send.
    void useScheduler(Scheduler* current) {
        // Reading without the lock is fine here, since only the main thread writes this pointer.
        if (current == scheduler) return;
        current->retain();
        Scheduler* previous;
        {
            std::lock_guard<std::mutex> lock(mutex);
            previous = scheduler;
            scheduler = current;
        }
        // Released after the swap and outside the lock: by now no worker can pick up the old
        // pointer, and a destructor run by this release does not hold up the workers.
        if (previous) previous->release();
    }

    void startWorkers() {
        while (workers.size() < kWorkerCount) workers.emplace_back([this] { work(); });
    }

    void stopWorkers() {
        // Set before the joins, because a worker inside a transfer looks at this flag and not at
        // `stopping`.
        cancel.store(true);
        {
            // Without the lock a worker could test its wait condition, miss the notification and
            // then sleep forever. The lock must be gone again before the joins, as workers need it
            // to finish.
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& worker : workers) worker.join();
        workers.clear();
    }

    // Worker thread.
    void work() {
        CurlHandle handle;
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                // Stopping wins over queued work: jobs still in the queue are dropped.
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            HttpResult result = performTransfer(handle, job.spec, cancel);
            // A weak pointer, so that neither a worker nor a queued delivery keeps the Core alive.
            std::weak_ptr<Core> self = weak_from_this();
            std::lock_guard<std::mutex> lock(mutex);
            // The lock is held through the post, so `useScheduler` cannot swap and release the
            // scheduler in the middle of the call.
            if (stopping) return;
            scheduler->performInMainThread([self, id = job.id, result = std::move(result)]() mutable {
                // The locked pointer keeps the Core alive until `deliver` returns, even if the
                // callback destroys the client.
                if (std::shared_ptr<Core> core = self.lock()) core->deliver(id, std::move(result));
            });
        }
    }

    // Main thread.
    void deliver(std::uint64_t id, HttpResult result) {
        auto found = pending.find(id);
        if (found == pending.end()) return;
        HttpRequest* request = found->second;
        // Erased before the callback runs, so the callback may send again or destroy the client
        // without meeting this entry.
        pending.erase(found);
        auto* response = new HttpResponse(request, std::move(result));
        // The response has retained the request in its constructor, so the request stays valid
        // until the response is released.
        request->release();
        // A copy: the callback may set a new one on its own request.
        if (HttpResponseCallback callback = request->getResponseCallback()) callback(owner, response);
        // Gives up the creating reference; a callback that wants to keep the response must retain
        // it.
        response->release();
    }

    HttpClient* owner;
    // Main thread only.
    std::map<std::uint64_t, HttpRequest*> pending;
    std::uint64_t nextId = 1;
    std::vector<std::thread> workers;
    // Shared under `mutex`; the scheduler is retained and only replaced on the main thread.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    Scheduler* scheduler = nullptr;
    // Atomic rather than guarded, since a running transfer polls it without the mutex.
    std::atomic<bool> cancel{false};
};

HttpClient* HttpClient::getInstance() {
    if (!g_client) g_client = new HttpClient();
    return g_client;
}

void HttpClient::destroyInstance() {
    delete g_client;
    g_client = nullptr;
}

HttpClient::HttpClient() : m_core(std::make_shared<Core>(this)) {
    // A static local, so curl's global set-up runs once per process, before the first worker
    // thread starts, and is not repeated when a fresh client is made.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

HttpClient::~HttpClient() {
    // The workers hold a plain pointer to the Core, so they must be joined before `m_core` lets go
    // of it.
    m_core->stopWorkers();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    // Comes before the job is queued, because a worker uses the scheduler as soon as its transfer
    // ends.
    m_core->useScheduler(Director::getInstance()->getScheduler());
    m_core->startWorkers();
    request->retain();
    // The transfer sees the request as it is now; later changes to its address, headers or body
    // have no effect. The callback is the exception, as `deliver` reads it on arrival.
    Job job;
    job.id = m_core->nextId++;
    job.spec.url = request->getUrl();
    job.spec.type = request->getRequestType();
    job.spec.headers = request->getHeaders();
    job.spec.body = request->getRequestData();
    job.spec.maxResponseSize = request->getMaxResponseSize();
    job.spec.connectTimeoutMs = toMilliseconds(m_connectTimeout);
    job.spec.readTimeoutMs = toMilliseconds(m_readTimeout);
    // Keyed by id and not by request, so the same request may be in flight twice, with one
    // reference for each send. The id is read here before the job is moved into the queue.
    m_core->pending.emplace(job.id, request);
    {
        std::lock_guard<std::mutex> lock(m_core->mutex);
        m_core->jobs.push_back(std::move(job));
    }
    m_core->wake.notify_one();
}

}  // namespace engine
