#pragma once
// A port on 127.0.0.1 that is bound but not listening, so connecting to it is refused.

#include <string>

namespace testing_support {

class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    // An http address on the port.
    std::string url() const;

private:
    int m_socket;
    int m_port = 0;
};

}  // namespace testing_support
