/*
 * Installs a log sink that appends each line to a list under a mutex, and keeps the sink it
 * displaced to put back on destruction. Captures that overlap must therefore end in reverse order
 * of creation.
 */
#include "tests/support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture() {
    m_previous = engine::setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    });
}

LogCapture::~LogCapture() {
    engine::setLogSink(std::move(m_previous));
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

bool LogCapture::contains(const std::string& text) const {
    // Takes no lock itself: `indexOf` locks the mutex, which isn't recursive.
    return indexOf(text) >= 0;
}

int LogCapture::indexOf(const std::string& text) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

}  // namespace testing_support
