#pragma once
// A one-shot listener on 127.0.0.1 that keeps the raw bytes of the one request it gets (head and
// body) and answers 200 with a given body. The loopback server hands multipart bodies over parsed;
// upload tests want the parts as they went over the wire.

#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class RawListener {
  public:
    explicit RawListener(std::string replyBody, std::string contentType = "application/json");
    ~RawListener();
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    // "http://127.0.0.1:<port>".
    std::string origin() const;
    // The origin followed by `path`.
    std::string url(const std::string& path) const { return origin() + path; }
    // The request as it arrived, complete once it has been answered.
    std::string request() const;

  private:
    void serveOne();

    std::string m_reply;
    std::string m_contentType;
    int m_socket;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::string m_request;
};

}  // namespace testing_support
