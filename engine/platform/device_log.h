#pragma once
// The device log: debug lines with a tag, the role the Android log plays on the device.
//
// Lines go to standard error as "D/<tag>: <message>" unless a sink is set; tests catch them with a
// DeviceLogRecorder. Safe from any thread (the Java side's threads log too); each line reaches the
// sink whole. A sink must not itself write to the device log.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

using DeviceLogSink = std::function<void(const std::string& tag, const std::string& message)>;

// Formats and writes one debug line under `tag`.
void deviceLog(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Replaces the sink; an empty sink restores standard error. Returns the previous sink.
DeviceLogSink setDeviceLogSink(DeviceLogSink sink);

// One line of the device log.
struct DeviceLogLine {
    std::string tag;
    std::string message;
    bool operator==(const DeviceLogLine& other) const { return tag == other.tag && message == other.message; }
};

// Records every device-log line while alive and puts the previous sink back when it goes.
class DeviceLogRecorder {
  public:
    DeviceLogRecorder();
    ~DeviceLogRecorder();
    DeviceLogRecorder(const DeviceLogRecorder&) = delete;
    DeviceLogRecorder& operator=(const DeviceLogRecorder&) = delete;

    // The lines so far, oldest first.
    std::vector<DeviceLogLine> lines() const;
    // The messages written under `tag`, oldest first.
    std::vector<std::string> messages(const std::string& tag) const;
    void clear();

  private:
    mutable std::mutex m_mutex;
    std::vector<DeviceLogLine> m_lines;
    DeviceLogSink m_previous;
};

}  // namespace engine
