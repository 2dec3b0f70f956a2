#pragma once
// A loopback HTTP server for tests: in-process on 127.0.0.1 at a port the system picks, answering
// each path from a script and logging every request it gets.
//
// Unscripted paths answer 404. A scripted reply may wait before answering (the wait is cut short
// when the server stops), drop the connection after its status and headers or after part of its
// body, or come without a length. A reply of status 200 answers a request for a byte range
// ("Range: bytes=N-") with 206 and that part of its body. The server is ready
// when the constructor returns and gone when the destructor returns. Thread-safe.
//
// Test programs that use it link `test_http_server` (it brings the cpp-httplib library).

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class HttpServer {
  public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // One request as it arrived.
    struct Request {
        std::string method;
        std::string path;  // without the query
        Headers headers;
        std::string body;
        // The value of the first header named `name` (any case), or empty text.
        std::string header(const std::string& name) const;
    };

    // What to answer.
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        Headers headers;
        std::chrono::milliseconds delay{0};  // wait this long before answering
        bool dropConnection = false;         // send status and headers, then close without a body
        // Send at most this many bytes of the body (0: all of it), then close: the transfer is cut.
        std::size_t cutAfter = 0;
        bool noLength = false;  // send the body in chunks, without a Content-Length
    };

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port><path>".
    std::string url(const std::string& path) const;
    // Answers every later request for `path` (any method) with `reply`.
    void setReply(const std::string& path, Reply reply);
    // Every request so far, in order of arrival.
    std::vector<Request> requests() const;
    std::size_t requestCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace testing_support
