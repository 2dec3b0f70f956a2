#pragma once
// The engine's log: printf-style lines to one sink (standard output unless a sink is set).
// Safe to call from any thread; lines reach the sink whole and one at a time.

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

// Formats and writes one line (no trailing newline needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes one line as it is.
void logLine(const std::string& line);
// Replaces the sink; an empty sink restores standard output. Returns the previous sink.
// The sink runs under the log's lock, so it must not log itself.
LogSink setLogSink(LogSink sink);

// printf-style formatting into a std::string.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with a va_list (left unused for the caller to end).
std::string vformatString(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace engine
