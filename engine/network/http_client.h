#pragma once
// HttpClient: the engine's asynchronous HTTP client on libcurl.
//
// Promises:
// - `send` returns at once; the transfer runs on one of the client's worker threads, and the
//   request's callback runs later on the main thread, from the posted-function queue of the
//   Director's scheduler (at the start of a frame), exactly once per request, failures included.
//   (The scheduler is the one of the Director at the latest send.)
// - Workers see only plain copies of the request: every Ref is made, retained and released on the
//   main thread.
// - Only http and https are spoken, redirects included; TLS is verified; connect and read
//   time-outs apply to every transfer (see http_transfer.h).
// - A reply body larger than its request's cap (HttpRequest::setMaxResponseSize) fails the
//   transfer: the response is not a success, says so in its error text and holds no body.
// - `destroyInstance` aborts running transfers; requests not yet answered are released without
//   their callback.
// All members are for the main thread.

#include <memory>

#include "engine/network/http_request.h"
#include "engine/network/http_response.h"

namespace engine {

class HttpClient {
  public:
    // The shared client, made on first use.
    static HttpClient* getInstance();
    // Stops the workers and drops the shared client; the next getInstance makes a fresh one.
    static void destroyInstance();

    // Sends `request` (retained until its callback has run).
    void send(HttpRequest* request);
    // Seconds allowed for connecting (0: curl's own limit); 30 by default. Applies to requests sent
    // afterwards.
    void setTimeoutForConnect(float seconds) { m_connectTimeout = seconds; }
    float getTimeoutForConnect() const { return m_connectTimeout; }
    // Seconds allowed for a whole transfer (0: no limit); 60 by default. Applies to requests sent afterwards.
    void setTimeoutForRead(float seconds) { m_readTimeout = seconds; }
    float getTimeoutForRead() const { return m_readTimeout; }

  private:
    struct Core;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<Core> m_core;
    float m_connectTimeout = 30;
    float m_readTimeout = 60;
};

}  // namespace engine
