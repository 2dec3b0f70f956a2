#include "engine/platform/device_log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/log.h"

namespace engine {

namespace {

// Function-local so that a line written during static initialisation finds them ready.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}
DeviceLogSink& sink() {
    static DeviceLogSink current;
    return current;
}

}  // namespace

void deviceLog(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string message = vformatString(format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(tag, message);
    } else {
        std::fprintf(stderr, "D/%s: %s\n", tag, message.c_str());
    }
}

DeviceLogSink setDeviceLogSink(DeviceLogSink newSink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    DeviceLogSink previous = std::move(sink());
    sink() = std::move(newSink);
    return previous;
}

DeviceLogRecorder::DeviceLogRecorder() {
    m_previous = setDeviceLogSink([this](const std::string& tag, const std::string& message) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back({tag, message});
    });
}

DeviceLogRecorder::~DeviceLogRecorder() {
    setDeviceLogSink(std::move(m_previous));
}

std::vector<DeviceLogLine> DeviceLogRecorder::lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

std::vector<std::string> DeviceLogRecorder::messages(const std::string& tag) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> result;
    for (const DeviceLogLine& line : m_lines)
        if (line.tag == tag) result.push_back(line.message);
    return result;
}

void DeviceLogRecorder::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

}  // namespace engine
