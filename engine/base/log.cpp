/*
 * Formats printf-style text and passes finished lines to a replaceable sink, or to standard output
 * when none is set. Formatting happens before the lock is taken, so the mutex covers just the sink
 * and its output.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// Function-local statics are built on first use, so logging works even during other files' static
// initialisation.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
LogSink& sink() {
    static LogSink s;
    return s;
}
}  // namespace

std::string vformatString(const char* format, va_list args) {
    // Most lines fit a small buffer: they are formatted once; a longer one is formatted again at
    // its length.
    char small[256];
    va_list copy;
    // Formatting consumes a va_list, so the first pass uses a copy and args stays fresh for a
    // possible second.
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    // n excludes the terminator: 255 characters fit the buffer, 256 need the second pass.
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n), '\0');
    // The extra byte lets the terminator land on the string's own.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

void logLine(const std::string& line) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(line);
    } else {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = vformatString(format, args);
    va_end(args);
    logLine(line);
}

LogSink setLogSink(LogSink newSink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink old = std::move(sink());
    sink() = std::move(newSink);
    return old;
}

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = vformatString(format, args);
    va_end(args);
    return out;
}

}  // namespace engine
