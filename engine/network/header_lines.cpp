/*
 * Filters the header lines of a reply as they arrive and searches the kept ones in order, so a
 * repeated header yields its first value.
 */
#include "engine/network/header_lines.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool sameLetters(char a, char b) {
    // The casts matter: tolower is undefined for a negative char, which bytes above 127 can be.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

void keepHeaderLine(std::vector<std::string>& lines, const char* data, std::size_t size) {
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.pop_back();
    if (line.compare(0, 5, "HTTP/") == 0) {
        lines.clear();
    } else if (!line.empty()) {
        lines.push_back(std::move(line));
    }
}

std::string findHeader(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(':');
        // Comparing lengths first also protects std::equal: the line then holds at least
        // name.size() characters, and a line without a colon (npos) is skipped.
        if (colon != name.size() || !std::equal(name.begin(), name.end(), line.begin(), sameLetters))
            continue;
        const std::size_t start = line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

}  // namespace engine
