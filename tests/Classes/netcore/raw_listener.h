/*
 * Opens a loopback socket, takes a single connection on a thread of its own and answers it with a
 * fixed body. The constructor finishes the whole set-up, so a test can use the origin at once and
 * read the request after the answer has come. The request text is shared between the two threads
 * under a mutex, and destruction waits for the thread to end.
 */
#pragma once
// A one-shot listener on 127.0.0.1 that keeps the raw bytes of the one request it gets and answers
// 200 with a JSON body. The loopback server hands multipart bodies over parsed; the picture-upload
// tests want the parts as they went over the wire.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace netcore_testing {

class RawListener {
  public:
    explicit RawListener(std::string replyBody)
        : m_reply(std::move(replyBody)), m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The zeroed port lets the system choose a free one, which getsockname reads back.
        // Listening starts before the thread does, so an early client waits in the backlog.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_socket, 1);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serveOne(); });
    }
    // Shutting the socket down wakes an accept that is still waiting, so join returns even when no
    // request came. The close comes last because the thread may use the descriptor until it ends.
    ~RawListener() {
        ::shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        ::close(m_socket);
    }
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    // "http://127.0.0.1:<port>".
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // The request as it arrived, complete once it has been answered.
    std::string request() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_request;
    }

  private:
    void serveOne() {
        const int connection = ::accept(m_socket, nullptr, nullptr);
        if (connection < 0) return;
        std::string received;
        std::size_t wanted = std::string::npos;
        char buffer[4096];
        while (wanted == std::string::npos || received.size() < wanted) {
            const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            received.append(buffer, static_cast<std::size_t>(count));
            const std::size_t headEnd = received.find("\r\n\r\n");
            if (wanted == std::string::npos && headEnd != std::string::npos) {
                // The field must lie before the blank line, so the same words in a body do not
                // count. With the head ending at 100 and a length of 20, wanted is 100 + 4 + 20 =
                // 124 bytes.
                const std::size_t field = received.find("Content-Length: ");
                const std::size_t length = field != std::string::npos && field < headEnd
                                               ? std::strtoul(received.c_str() + field + 16, nullptr, 10)
                                               : 0;
                wanted = headEnd + 4 + length;
            }
        }
        {
            // Stored before the answer is sent, so a client that holds the answer finds the
            // request complete.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_request = received;
        }
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                   std::to_string(m_reply.size()) + "\r\nConnection: close\r\n\r\n" + m_reply;
        ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    std::string m_reply;
    int m_socket;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::string m_request;
};

}  // namespace netcore_testing
