#pragma once
// The worker's half of the HTTP client: one blocking transfer on libcurl, working only on plain
// copied data (no Ref crosses to a worker).
//
// Promises: only http and https are spoken, for the first address and for every redirect;
// redirects are followed (at most 8); TLS peers and host names are verified; the transfer gives up
// after the connect time-out while connecting and after the read time-out in all; it aborts soon
// after `cancel` turns true; a reply body past `maxResponseSize` fails the transfer and none of it
// is kept (bounded_body.h).

#include <curl/curl.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/network/http_request.h"
#include "engine/network/http_response.h"

namespace engine {

// Everything a worker needs to carry one request.
struct HttpTransferSpec {
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::Get;
    std::vector<std::string> headers;
    std::vector<char> body;
    long connectTimeoutMs = 0;
    long readTimeoutMs = 0;
    std::size_t maxResponseSize = kDefaultMaxDataResponseSize;
};

// One curl easy handle, kept by a worker across transfers so connections can be reused.
class CurlHandle {
  public:
    CurlHandle();
    ~CurlHandle();
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;
    CURL* get() const { return m_handle; }

  private:
    CURL* m_handle;
};

// Carries out one transfer on `handle` and reports how it went.
HttpResult performTransfer(const CurlHandle& handle, const HttpTransferSpec& spec,
                           const std::atomic<bool>& cancel);

}  // namespace engine
