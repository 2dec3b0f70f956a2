/*
 * Runs a cpp-httplib server on a background thread and answers requests from a table of replies
 * keyed by exact path. The constructor binds a port, starts the thread and waits until the library
 * reports it running. Each handled request is logged first, then its reply is looked up, delayed
 * if asked and sent in one of four body forms. Tests change the table and read the log from their
 * own threads, so one mutex guards both.
 */
#include "tests/support/http_server.h"

// The Debian library is built with these; its types only match when they are defined here too, which
// the test_http_server target's flags do.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#error "build with the cpp-httplib package's flags: link the test_http_server target"
#endif
#include <httplib.h>
#include <strings.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace testing_support {

std::string HttpServer::Request::header(const std::string& name) const {
    for (const auto& entry : headers)
        if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return entry.second;
    return {};
}

struct HttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    // Guards `stopping`, `replies` and `log`, which handlers and test threads share. `port` needs
    // no lock: it is set before the server thread starts and not changed afterwards.
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> log;

    void handle(const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, {}, in.body};
        for (const auto& header : in.headers) request.headers.emplace_back(header.first, header.second);
        Reply reply;
        reply.status = 404;
        reply.body = "not scripted";
        {
            // The request is logged before the delay, so a test can see it while its answer is
            // still pending. The reply is copied out of the table, so a `setReply` during the wait
            // doesn't alter this answer.
            std::unique_lock<std::mutex> lock(mutex);
            log.push_back(std::move(request));
            auto found = replies.find(in.path);
            if (found != replies.end()) reply = found->second;
            // Waiting releases the mutex, so other requests and the accessors go on meanwhile. A
            // zero delay returns at once, and so does any delay once `stopping` is set.
            stopped.wait_for(lock, reply.delay, [this] { return stopping; });
        }
        // Left unset for 200, the library answers a byte range with 206 and the range's part.
        if (reply.status != 200) out.status = reply.status;
        for (const auto& header : reply.headers) out.set_header(header.first, header.second);
        // The forms exclude each other in this order: `dropConnection` wins over `cutAfter`, which
        // wins over `noLength`. The extra byte in the promised length keeps it above zero even for
        // an empty body.
        if (reply.dropConnection) {
            // A promised body that never comes: the connection closes after the headers.
            out.set_content_provider(reply.body.size() + 1, reply.contentType,
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        } else if (reply.cutAfter > 0) {
            // Counts the bytes sent across provider calls, shared so that copies of the lambda see
            // the same total. With a 10-byte body and `cutAfter` 4, the first call writes 4 bytes;
            // the next finds 4 - 4 = 0 left and returns false, which aborts the transfer.
            auto sent = std::make_shared<std::size_t>(0);
            const std::string body = reply.body;
            const std::size_t most = reply.cutAfter;
            out.set_content_provider(
                body.size(), reply.contentType,
                [body, most, sent](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    const std::size_t count = std::min(length, most - *sent);
                    if (count == 0) return false;
                    sink.write(body.data() + offset, count);
                    *sent += count;
                    return true;
                });
        } else if (reply.noLength) {
            const std::string body = reply.body;
            out.set_chunked_content_provider(reply.contentType,
                                             [body](std::size_t offset, httplib::DataSink& sink) {
                                                 // The first call writes the whole body; the next
                                                 // arrives with `offset` at its end and finishes the
                                                 // chunks. An empty body finishes at once.
                                                 if (offset < body.size())
                                                     sink.write(body.data() + offset, body.size() - offset);
                                                 else
                                                     sink.done();
                                                 return true;
                                             });
        } else {
            out.set_content(reply.body, reply.contentType);
        }
    }
};

HttpServer::HttpServer() : m_impl(std::make_unique<Impl>()) {
    Impl& impl = *m_impl;
    // Holding `Impl` by reference is sound because it lives on the heap at a fixed address and the
    // destructor joins the server thread before freeing it.
    const auto handler = [&impl](const httplib::Request& in, httplib::Response& out) {
        impl.handle(in, out);
    };
    const std::string any = ".*";
    impl.server.Get(any, handler)
        .Post(any, handler)
        .Put(any, handler)
        .Delete(any, handler)
        .Patch(any, handler);
    // One request per connection, so no idle keep-alive connection holds the server open at stop.
    impl.server.set_keep_alive_max_count(1);
    // Binding here rather than on the thread makes the port known before the constructor returns.
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    if (impl.port <= 0) return;  // port() tells the test; there is nothing to stop
    // The wait that follows matters for shutdown too: the library's `stop()` acts only on a
    // running server, so an earlier call would leave the destructor's join waiting.
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpServer::~HttpServer() {
    {
        // Set under the lock so that a handler between checking `stopping` and going to sleep
        // can't miss the notification. Delayed handlers must wake before the join, which otherwise
        // would last as long as their delays.
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->stopping = true;
    }
    m_impl->stopped.notify_all();
    m_impl->server.stop();
    if (m_impl->thread.joinable()) m_impl->thread.join();
}

int HttpServer::port() const {
    return m_impl->port;
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_impl->port) + path;
}

void HttpServer::setReply(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Replaces any earlier reply for the path.
    m_impl->replies[path] = std::move(reply);
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->log;
}

std::size_t HttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->log.size();
}

}  // namespace testing_support
