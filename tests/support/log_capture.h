#pragma once
// Captures every engine log line while alive, and restores the previous sink when it goes.

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace testing_support {

class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // Whether some line contains `text`.
    bool contains(const std::string& text) const;
    // Index of the first line containing `text`, or -1.
    int indexOf(const std::string& text) const;
    void clear();

  private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    engine::LogSink m_previous;
};

}  // namespace testing_support
