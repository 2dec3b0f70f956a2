/*
 * Runs one blocking curl transfer and sorts its outcome into an HttpResult. `performTransfer`
 * resets the worker's handle, sets every option anew from the spec, and blocks in
 * curl_easy_perform. Meanwhile curl calls back into this code on the same thread: `appendHeader`
 * collects header lines and `checkCancel` polls the shared flag. Curl holds plain pointers into
 * the spec, the result and local variables, so these must stay in place until the transfer ends.
 */
#include "engine/network/http_transfer.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/network/bounded_body.h"
#include "engine/network/header_lines.h"
#include "engine/network/redirect_protocols.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 8;
constexpr const char* kAllowedProtocols = "http,https";

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

// Curl takes any return value other than the number of bytes offered as a failure and ends the
// transfer, so the full size is reported even for lines that are not kept.
std::size_t appendHeader(char* data, std::size_t size, std::size_t count, void* out) {
    keepHeaderLine(*static_cast<std::vector<std::string>*>(out), data, size * count);
    return size * count;
}

// A non-zero return makes curl end the transfer with an error, so a cancelled transfer goes down
// the ordinary failure path.
int checkCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

void setMethod(CURL* curl, const HttpTransferSpec& spec) {
    // curl sends a body only with POST set; PUT and DELETE keep it by naming their own method.
    const bool hasBody =
        spec.type != HttpRequest::Type::Get && !(spec.type == HttpRequest::Type::Delete && spec.body.empty());
    // A DELETE without a body is set up as a GET and renamed below; one with 3 bytes is set up as
    // a POST of 3 bytes and renamed.
    if (!hasBody) {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // Given explicitly because curl would otherwise measure the body with strlen and stop at
        // the first NUL.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
        // Curl does not copy these bytes, so the spec must outlive the transfer. An empty vector
        // may hold a null pointer, which would tell curl to fetch the body through its read
        // callback.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, spec.body.empty() ? "" : spec.body.data());
    }
    if (spec.type == HttpRequest::Type::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    if (spec.type == HttpRequest::Type::Delete) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
}

}  // namespace

CurlHandle::CurlHandle() : m_handle(curl_easy_init()) {}

CurlHandle::~CurlHandle() {
    if (m_handle) curl_easy_cleanup(m_handle);
}

HttpResult performTransfer(const CurlHandle& handle, const HttpTransferSpec& spec,
                           const std::atomic<bool>& cancel) {
    HttpResult result;
    CURL* curl = handle.get();
    if (!curl) {
        result.error = "could not start a transfer";
        return result;
    }
    // Drops the options of the previous transfer but keeps open connections, so they can be
    // reused.
    curl_easy_reset(curl);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Slist headers;
    // Appending may return a new list head, so ownership leaves the Slist for the call and comes
    // back with the result.
    for (const std::string& line : spec.headers)
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    // Without this curl waits for a "100 Continue" before sending larger bodies.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));

    curl_easy_setopt(curl, CURLOPT_URL, spec.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps curl from using signals for its time-outs, which would be unsafe with several worker
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocolsFor(spec.url));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, spec.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, spec.readTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    BoundedBody body(spec.maxResponseSize);
    body.attach(curl);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result.headers);
    // Progress reports are off by default, and without them `checkCancel` would never be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
    setMethod(curl, spec);

    const CURLcode status = curl_easy_perform(curl);
    // Read even after a failure, so a reply that broke off midway still reports its status;
    // without any reply it is 0.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
    // Tested first, so an oversized body is reported as such and not with curl's general error
    // text.
    if (body.exceeded(status)) {
        result.error = body.exceededText();
    } else if (status != CURLE_OK) {
        // Curl does not fill the buffer for every error; the general text for the code stands in
        // then.
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(status);
    } else if (result.code < 200 || result.code > 299) {
        result.error = formatString("HTTP status %ld", result.code);
    } else {
        result.succeeded = true;
    }
    // Taken on every outcome, so a 404 fails with "HTTP status 404" and still carries its page.
    result.body = body.take();
    // The handle outlives this call; it must not point at our stack or our lists any more.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    return result;
}

}  // namespace engine
