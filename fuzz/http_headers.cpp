// The header lines of a reply, split into lines as libcurl hands them over: whatever they hold,
// only the lines after the last status line are kept, none blank, none with its line end, and the
// first line of each name is the one its lookup finds.
#include <algorithm>
#include <cctype>

#include "engine/network/header_lines.h"
#include "fuzz/support/fuzz_harness.h"

namespace {

// Whether two names are the same but for the case of their ASCII letters, byte by byte.
bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = fuzzing::text(data, size);
    std::vector<std::string> lines;
    std::size_t sinceStatus = 0;  // the lines handed over after the last status line
    for (std::size_t start = 0; start < input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size() - 1) + 1;
        sinceStatus = input.compare(start, 5, "HTTP/") == 0 ? 0 : sinceStatus + 1;
        engine::keepHeaderLine(lines, input.data() + start, end - start);
        start = end;
    }
    if (lines.size() > sinceStatus) __builtin_trap();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line.back() == '\n' || line.back() == '\r' || line.back() == ' ')
            __builtin_trap();
        if (line.compare(0, 5, "HTTP/") == 0) __builtin_trap();
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string name = line.substr(0, colon);
        bool earlier = false;
        for (std::size_t j = 0; j < i && !earlier; ++j)
            earlier = lines[j].find(':') == colon && sameName(lines[j].substr(0, colon), name);
        if (earlier) continue;
        const std::string value = engine::findHeader(lines, name);
        if (line.compare(line.size() - value.size(), value.size(), value) != 0) __builtin_trap();
        if (line.find_first_not_of(" \t", colon + 1) == std::string::npos ? !value.empty() : value.empty())
            __builtin_trap();
    }
    return 0;
}
