#pragma once
// A C stream that collects what is written to it, for the converter's messages.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace gif_testing {

class MessageStream {
  public:
    MessageStream() : m_pStream(open_memstream(&m_pBuffer, &m_uSize)) {}
    ~MessageStream() {
        std::fclose(m_pStream);
        std::free(m_pBuffer);
    }
    MessageStream(const MessageStream&) = delete;
    MessageStream& operator=(const MessageStream&) = delete;

    std::FILE* stream() { return m_pStream; }
    // Everything written so far.
    std::string text() {
        std::fflush(m_pStream);
        return std::string(m_pBuffer, m_uSize);
    }

  private:
    char* m_pBuffer = nullptr;
    std::size_t m_uSize = 0;
    std::FILE* m_pStream;
};

}  // namespace gif_testing
