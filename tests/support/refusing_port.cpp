/*
 * Binds a loopback socket without ever calling `listen`, and holds it for the object's lifetime so
 * the system doesn't hand the port to another listener meanwhile.
 */
#include "tests/support/refusing_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

RefusingPort::RefusingPort() : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    // The zeroed port asks the system for a free one; `getsockname` reads back which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { ::close(m_socket); }

std::string RefusingPort::url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/nobody"; }

}  // namespace testing_support
