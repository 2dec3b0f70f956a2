/*
 * Accepts a single connection on a background thread, reads one request up to its declared length,
 * stores the bytes and sends a fixed reply. The port is known once the constructor returns.
 */
#include "tests/support/raw_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_support {

namespace {
// Loops because `send` may take only part of the text. MSG_NOSIGNAL turns a connection closed by
// the client into an error return instead of a SIGPIPE that would end the test program.
void sendAll(int connection, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = ::send(connection, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (count <= 0) return;
        done += static_cast<std::size_t>(count);
    }
}
}  // namespace

RawListener::RawListener(std::string replyBody, std::string contentType)
    : m_reply(std::move(replyBody)),
      m_contentType(std::move(contentType)),
      m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_socket, 1);
    ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    // Started last, when the socket listens and all members are initialized, including the mutex
    // declared after `m_thread`.
    m_thread = std::thread([this] { serveOne(); });
}

// The shutdown wakes a thread still blocked in `accept`, so the join returns even if no client
// came. The socket is closed only after the thread is done with it.
RawListener::~RawListener() {
    ::shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    ::close(m_socket);
}

std::string RawListener::origin() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::string RawListener::request() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_request;
}

void RawListener::serveOne() {
    const int connection = ::accept(m_socket, nullptr, nullptr);
    if (connection < 0) return;
    std::string received;
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = 0;
    char buffer[4096];
    // Until the head is complete the target is unknown. With the blank line found at 120 and a
    // declared length of 50, reading goes on to 120 + 4 + 50 = 174 bytes.
    while (headEnd == std::string::npos || received.size() < headEnd + 4 + wanted) {
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        received.append(buffer, static_cast<std::size_t>(count));
        if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
            const std::size_t at = received.find("Content-Length: ");
            if (at != std::string::npos && at < headEnd)
                wanted = std::strtoul(received.c_str() + at + 16, nullptr, 10);
            // A client that sent this header may hold its body back until told to continue. When
            // the header is absent, `find` gives `npos`, which is never below `headEnd`.
            if (received.find("Expect: 100-continue") < headEnd)
                sendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
        }
    }
    {
        // Stored before the reply goes out, so a client that has its answer can already read the
        // request.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_request = received;
    }
    sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: " + m_contentType + "\r\nContent-Length: " +
                            std::to_string(m_reply.size()) + "\r\nConnection: close\r\n\r\n" + m_reply);
    ::close(connection);
}

}  // namespace testing_support
