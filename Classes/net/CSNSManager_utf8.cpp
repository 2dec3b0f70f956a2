// Cleaning of the names that arrive from the web service: bytes that break the UTF-8 of a name are
// dropped rather than the name refused.
#include <cstddef>

#include "net/CSNSManager.h"

namespace {

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// The length of the sequence that starts with `byte` (1 to 6), or 0 when it starts none.
std::size_t sequenceLength(unsigned char byte) {
    if (byte < 0x80) return 1;
    if (byte >= 0xC0 && byte <= 0xDF) return 2;
    if (byte >= 0xE0 && byte <= 0xEF) return 3;
    if (byte >= 0xF0 && byte <= 0xF7) return 4;
    if (byte >= 0xF8 && byte <= 0xFB) return 5;
    if (byte >= 0xFC && byte <= 0xFD) return 6;
    return 0;
}

// The length of the complete, well-formed sequence at `at`, or 0 when the byte there is faulty.
std::size_t wellFormedAt(const std::string& text, std::size_t at) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if (!isContinuation(static_cast<unsigned char>(text[at + k]))) return 0;
    }
    return length;
}

}  // namespace

int CSNSManager::checkUtfBytes(const std::string& text, const char** reason) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        std::size_t following = 0;
        if (byte < 0x80) {
            following = 0;
        } else if (byte >= 0xC0 && byte <= 0xDF) {
            following = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            following = 2;
        } else {
            if (reason) *reason = "start";
            return static_cast<int>(i) + 1;
        }
        for (std::size_t k = 1; k <= following; ++k) {
            // A sequence cut by the end of the text is faulty at the end.
            if (i + k >= text.size() || !isContinuation(static_cast<unsigned char>(text[i + k]))) {
                if (reason) *reason = "continuation";
                return static_cast<int>(i + k) + 1;
            }
        }
        i += following + 1;
    }
    return 0;
}

std::string CSNSManager::filter_none_utf8_chars(const std::string& text) {
    std::size_t firstFault = 0;
    while (firstFault < text.size()) {
        const std::size_t length = wellFormedAt(text, firstFault);
        if (length == 0) break;
        firstFault += length;
    }
    if (firstFault == text.size()) return text;

    std::string out = text.substr(0, firstFault);
    for (std::size_t i = firstFault + 1; i < text.size();) {
        const std::size_t length = wellFormedAt(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}

void CSNSManager::convertUtf8(std::string& out, const std::string& text) {
    const char* reason = nullptr;
    out = checkUtfBytes(text, &reason) == 0 ? text : filter_none_utf8_chars(text);
}
