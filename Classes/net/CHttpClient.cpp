#include "net/CHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/network/bounded_body.h"
#include "engine/network/redirect_protocols.h"
#include "engine/scene/director.h"
#include "engine/scheduler/scheduler.h"
#include "engine/storage/file_utils.h"
#include "net/CHttpRequest.h"
#include "net/CHttpResponse.h"
#include "net/CookieJar.h"

namespace {

const int kDefaultConnectTimeout = 20;
const int kDefaultReadTimeout = 30;
const char* const kCookieFileName = "cookieFile.txt";
const char* const kAllowedProtocols = "http,https";
const long kMaxRedirects = 8;
const char* const kFilePartType = "Image/jpeg";

CHttpClient* s_pHttpClient = nullptr;

// Everything a worker needs to carry one request: plain copies made on the main thread.
struct TransferJob {
    std::uint64_t id = 0;
    int type = CHttpRequest::UNKNOWN;
    std::string url;
    std::vector<char> data;
    std::vector<std::string> headers;
    std::vector<CHttpForm> forms;
    long connectTimeout = 0;
    long readTimeout = 0;
    std::size_t maxResponseSize = engine::kDefaultMaxDataResponseSize;
    std::string cookieFile;  // empty: no cookies
    std::string caFile;      // empty: the system's CA store
};

// What a worker hands back for one job.
struct TransferResult {
    bool succeed = false;
    long code = -1;
    std::vector<char> body;
    std::vector<char> header;
    std::string error;
};

// The one cookie jar of every transfer. Lives for the process: detached workers may still use it
// at exit.
CookieJar& sharedCookieJar() {
    static CookieJar* jar = new CookieJar();
    return *jar;
}

std::size_t appendResponseHeader(char* data, std::size_t size, std::size_t count, void* stream) {
    auto* bytes = static_cast<std::vector<char>*>(stream);
    bytes->insert(bytes->end(), data, data + size * count);
    return size * count;
}

int abortWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

// One transfer: the easy handle and the header list and form it points at, freed together.
class CURLRaii {
  public:
    CURLRaii() : m_curl(curl_easy_init()) {}
    ~CURLRaii() {
        if (m_curl) curl_easy_cleanup(m_curl);
        curl_slist_free_all(m_headers);
        curl_mime_free(m_form);
    }
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;

    CURL* get() const { return m_curl; }
    // The first refusal of the set-up, CURLE_OK while there was none.
    CURLcode error() const { return m_error; }

    // Everything every kind of request shares: limits, TLS, protocols, headers, cookies, address
    // and where the reply goes.
    bool init(const TransferJob& job, TransferResult& result, engine::BoundedBody& body, char* errorBuffer,
              std::atomic<bool>& cancel) {
        if (!m_curl) return check(CURLE_FAILED_INIT);
        check(curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, errorBuffer));
        check(curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L));
        check(curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, job.connectTimeout));
        check(curl_easy_setopt(m_curl, CURLOPT_TIMEOUT, job.readTimeout));
        check(curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 1L));
        check(curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 2L));
        if (!job.caFile.empty()) check(curl_easy_setopt(m_curl, CURLOPT_CAINFO, job.caFile.c_str()));
        check(curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols));
        check(curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, engine::redirectProtocolsFor(job.url)));
        check(curl_easy_setopt(m_curl, CURLOPT_MAXREDIRS, kMaxRedirects));
        for (const std::string& line : job.headers) {
            curl_slist* longer = curl_slist_append(m_headers, line.c_str());
            if (longer) m_headers = longer;
            check(longer ? CURLE_OK : CURLE_OUT_OF_MEMORY);
        }
        if (m_headers) check(curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, m_headers));
        if (!job.cookieFile.empty()) check(sharedCookieJar().attach(m_curl, job.cookieFile, &cancel));
        check(curl_easy_setopt(m_curl, CURLOPT_URL, job.url.c_str()));
        check(body.attach(m_curl));
        check(curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, appendResponseHeader));
        check(curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, &result.header));
        check(curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L));
        check(curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled));
        check(curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &cancel));
        return m_error == CURLE_OK;
    }

    // The method and body of the request's kind.
    bool setMethod(const TransferJob& job) {
        switch (job.type) {
            case CHttpRequest::GET:
                check(curl_easy_setopt(m_curl, CURLOPT_FOLLOWLOCATION, 1L));
                break;
            case CHttpRequest::POST:
                check(curl_easy_setopt(m_curl, CURLOPT_POST, 1L));
                setBody(job.data);
                break;
            case CHttpRequest::PUT:
                check(curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, "PUT"));
                setBody(job.data);
                break;
            case CHttpRequest::DELETE:
                check(curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, "DELETE"));
                check(curl_easy_setopt(m_curl, CURLOPT_FOLLOWLOCATION, 1L));
                break;
            case CHttpRequest::POST_FORM:
                setFormadd(job.forms);
                break;
            default:
                return false;
        }
        return m_error == CURLE_OK;
    }

    // The multipart form: a text part carries its value, a file part the file at its value.
    bool setFormadd(const std::vector<CHttpForm>& parts) {
        curl_mime_free(m_form);
        m_form = curl_mime_init(m_curl);
        if (!m_form) return check(CURLE_OUT_OF_MEMORY);
        for (const CHttpForm& part : parts) {
            curl_mimepart* field = curl_mime_addpart(m_form);
            if (!field) return check(CURLE_OUT_OF_MEMORY);
            check(curl_mime_name(field, part.name.c_str()));
            if (part.isFile()) {
                check(curl_mime_filedata(field, part.value.c_str()));
                check(curl_mime_type(field, kFilePartType));
            } else {
                check(curl_mime_data(field, part.value.data(), part.value.size()));
            }
        }
        return check(curl_easy_setopt(m_curl, CURLOPT_MIMEPOST, m_form));
    }

  private:
    bool check(CURLcode code) {
        if (code != CURLE_OK && m_error == CURLE_OK) m_error = code;
        return code == CURLE_OK;
    }

    void setBody(const std::vector<char>& data) {
        check(curl_easy_setopt(m_curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(data.size())));
        check(curl_easy_setopt(m_curl, CURLOPT_POSTFIELDS, data.empty() ? "" : data.data()));
    }

    CURL* m_curl;
    curl_slist* m_headers = nullptr;
    curl_mime* m_form = nullptr;
    CURLcode m_error = CURLE_OK;
};

// Carries one job on the calling (worker) thread.
TransferResult processHttpResponse(const TransferJob& job, std::atomic<bool>& cancel) {
    TransferResult result;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURLRaii curl;
    engine::BoundedBody body(job.maxResponseSize);
    if (!curl.init(job, result, body, errorBuffer, cancel) || !curl.setMethod(job)) {
        result.error = curl.error() != CURLE_OK ? curl_easy_strerror(curl.error())
                                                : engine::formatString("unknown request type %d", job.type);
        return result;
    }
    const CURLcode status = curl_easy_perform(curl.get());
    long code = 0;
    const CURLcode info = curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &code);
    if (info == CURLE_OK && code > 0) result.code = code;
    if (body.exceeded(status)) {
        result.error = body.exceededText();
    } else if (status != CURLE_OK) {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(status);
    } else if (info != CURLE_OK || code < 200 || code > 299) {
        engine::log("Curl curl_easy_getinfo failed: %s", curl_easy_strerror(info));
    } else {
        result.succeed = true;
    }
    result.body = body.take();
    // A client that has gone set `cancel` before letting go of the jar's file: the jar reads the flag
    // under the lock that the letting go takes, so no transfer of it writes the file after that.
    if (!job.cookieFile.empty()) sharedCookieJar().save(curl.get(), job.cookieFile, &cancel);
    return result;
}

}  // namespace

// What the main thread and the workers share. Workers hold it too, so it outlives a client that
// goes while they run; posted deliveries hold it weakly and do nothing once it is gone.
struct CHttpClient::Core : std::enable_shared_from_this<CHttpClient::Core> {
    explicit Core(CHttpClient* client) : owner(client) {}

    // Main thread: keeps `request` until its answer is delivered; returns its id.
    std::uint64_t keep(CHttpRequest* request) {
        useScheduler(engine::Director::getInstance()->getScheduler());
        request->retain();
        const std::uint64_t id = nextId++;
        pending.emplace(id, request);
        return id;
    }

    // Main thread: deliveries go to the scheduler of the Director of the latest send.
    void useScheduler(engine::Scheduler* current) {
        if (current == scheduler) return;
        if (current) current->retain();
        engine::Scheduler* previous = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex);
            previous = scheduler;
            scheduler = current;
        }
        if (previous) previous->release();
    }

    // Any thread: runs `work` on the main thread unless the client has gone by then.
    void post(std::function<void(Core&)> work) {
        std::weak_ptr<Core> self = shared_from_this();
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping || !scheduler) return;
        scheduler->performInMainThread([self, work]() {
            if (std::shared_ptr<Core> core = self.lock()) work(*core);
        });
    }

    // Main thread: answers request `id` and lets it go.
    void deliver(std::uint64_t id, TransferResult result) {
        auto found = pending.find(id);
        if (found == pending.end()) return;
        CHttpRequest* request = found->second;
        pending.erase(found);
        auto* response = new CHttpResponse(request);
        response->setSucceed(result.succeed);
        response->setResponseCode(result.code);
        response->setErrorBuffer(result.error.c_str());
        response->setResponseData(std::move(result.body));
        response->setResponseHeader(std::move(result.header));
        // A copy: the callback may replace the request's own.
        const std::function<void(CHttpClient*, CHttpResponse*)> callback = request->getCallback();
        if (callback) {
            callback(owner, response);
        } else if (request->getTarget() && request->getSelector()) {
            (request->getTarget()->*request->getSelector())(owner, response);
        }
        response->release();
        request->release();
    }

    // Main thread: answers request `id` as failed in the next frame (no worker could carry it).
    void failSoon(std::uint64_t id) {
        TransferResult failed;
        failed.error = "no thread for the transfer";
        post([id, failed](Core& owner) { owner.deliver(id, failed); });
    }

    // Main thread: delivers the oldest answer of the queued worker.
    void dispatchOne() {
        std::pair<std::uint64_t, TransferResult> answer;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (responseQueue.empty()) return;
            answer = std::move(responseQueue.front());
            responseQueue.pop_front();
        }
        deliver(answer.first, std::move(answer.second));
    }

    // Main thread: ends the workers' business with this client.
    void stop() {
        engine::Scheduler* previous = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            previous = scheduler;
            scheduler = nullptr;
            requestQueue.clear();
            responseQueue.clear();
        }
        // Transfers still running write no cookies once the client has gone: its folder may be
        // going too (the app ending, or a test's folder), and nobody hears their answers. The flag
        // comes first: a save that read it before ends inside `forget`, and none after writes.
        cancel.store(true);
        sharedCookieJar().forget();
        requestAdded.notify_all();
        for (auto& entry : pending) entry.second->release();
        pending.clear();
        if (previous) previous->release();
    }

    // The per-request worker.
    static void networkThreadAlone(const std::shared_ptr<Core>& core, const TransferJob& job) {
        TransferResult result = processHttpResponse(job, core->cancel);
        const std::uint64_t id = job.id;
        core->post([id, result](Core& owner) mutable { owner.deliver(id, std::move(result)); });
    }

    // The queued worker: carries queued jobs in order until the client goes.
    static void networkThread(const std::shared_ptr<Core>& core) {
        for (;;) {
            TransferJob job;
            {
                std::unique_lock<std::mutex> lock(core->mutex);
                core->requestAdded.wait(lock,
                                        [&core] { return core->stopping || !core->requestQueue.empty(); });
                if (core->stopping) return;
                job = std::move(core->requestQueue.front());
                core->requestQueue.pop_front();
            }
            TransferResult result = processHttpResponse(job, core->cancel);
            {
                std::lock_guard<std::mutex> lock(core->mutex);
                if (core->stopping) return;
                core->responseQueue.emplace_back(job.id, std::move(result));
            }
            core->post([](Core& owner) { owner.dispatchOne(); });
        }
    }

    CHttpClient* owner;
    // Main thread only.
    std::map<std::uint64_t, CHttpRequest*> pending;
    std::uint64_t nextId = 1;
    bool queueWorkerStarted = false;
    // Shared, under `mutex`; the scheduler is retained and replaced on the main thread only.
    std::mutex mutex;
    std::condition_variable requestAdded;
    std::deque<TransferJob> requestQueue;
    std::deque<std::pair<std::uint64_t, TransferResult>> responseQueue;
    engine::Scheduler* scheduler = nullptr;
    bool stopping = false;
    std::atomic<bool> cancel{false};
};

namespace {

// The plain copy of `request` and of the client's current settings that a worker carries.
TransferJob copyRequest(CHttpRequest& request, int connectTimeout, int readTimeout,
                        const std::string& cookieFile, const std::string& caFile) {
    TransferJob job;
    job.type = request.getRequestType();
    job.url = request.getUrl();
    const char* data = request.getRequestData();
    if (data) job.data.assign(data, data + request.getRequestDataSize());
    job.headers = request.getHeaders();
    job.forms = request.getRequestFormData();
    job.maxResponseSize = request.getMaxResponseSize();
    job.connectTimeout = connectTimeout;
    job.readTimeout = readTimeout;
    job.cookieFile = cookieFile;
    job.caFile = caFile;
    return job;
}

}  // namespace

CHttpClient* CHttpClient::getInstance() {
    if (!s_pHttpClient) s_pHttpClient = new CHttpClient();
    return s_pHttpClient;
}

void CHttpClient::destroyInstance() {
    delete s_pHttpClient;
    s_pHttpClient = nullptr;
}

CHttpClient::CHttpClient()
    : m_core(std::make_shared<Core>(this)),
      m_iTimeoutForConnect(kDefaultConnectTimeout),
      m_iTimeoutForRead(kDefaultReadTimeout) {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

CHttpClient::~CHttpClient() {
    m_core->stop();
    if (s_pHttpClient == this) s_pHttpClient = nullptr;
}

void CHttpClient::enableCookies(const char* path) {
    m_szCookieFilename = path ? path : engine::FileUtils::getInstance()->getWritablePath() + kCookieFileName;
}

void CHttpClient::sendImmediate(CHttpRequest* request) {
    if (!request) return;
    TransferJob job =
        copyRequest(*request, m_iTimeoutForConnect, m_iTimeoutForRead, m_szCookieFilename, m_szCaFilename);
    job.id = m_core->keep(request);
    std::shared_ptr<Core> core = m_core;
    try {
        std::thread([core, job]() { Core::networkThreadAlone(core, job); }).detach();
    } catch (const std::system_error&) {
        m_core->failSoon(job.id);
    }
}

bool CHttpClient::lazyInitThreadSemphore() {
    if (m_core->queueWorkerStarted) return true;
    std::shared_ptr<Core> core = m_core;
    try {
        std::thread([core]() { Core::networkThread(core); }).detach();
        m_core->queueWorkerStarted = true;
    } catch (const std::system_error&) {
        engine::log("CHttpClient: the queued worker could not start");
    }
    return m_core->queueWorkerStarted;
}

void CHttpClient::send(CHttpRequest* request) {
    const bool workerRuns = lazyInitThreadSemphore();
    if (!request) return;
    TransferJob job =
        copyRequest(*request, m_iTimeoutForConnect, m_iTimeoutForRead, m_szCookieFilename, m_szCaFilename);
    job.id = m_core->keep(request);
    if (!workerRuns) {
        m_core->failSoon(job.id);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_core->mutex);
        m_core->requestQueue.push_back(std::move(job));
    }
    m_core->requestAdded.notify_one();
}

void CHttpClient::dispatchResponseCallbacks() {
    m_core->dispatchOne();
}
