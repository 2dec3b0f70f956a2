/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of whatever is not valid
 * on either side. Decoding takes the length from the lead byte, gathers the continuation bytes,
 * then checks the finished value.
 */
#include "engine/text/utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
}  // namespace

std::u32string utf8ToUtf32(const std::string& text) {
    std::u32string out;
    // No piece yields more than one code point per byte, so this room is enough.
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        // A stray continuation byte or a lead from 0xF8 up is replaced alone; decoding resumes at
        // the next byte.
        if (length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits. E2 82 AC has length 3 and mask 0x0F: 0x2, then
        // 0x82, then 0x20AC.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        size_t k = 1;
        for (; k < length && i + k < n && isContinuation(static_cast<unsigned char>(text[i + k])); ++k)
            value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (k < length) {  // truncated: the bytes read so far are one bad piece
            out.push_back(kReplacement);
            // k is at least 1, so the loop advances, and the byte that broke the sequence is read
            // afresh: E2 82 41 gives U+FFFD, then 'A'.
            i += k;
            continue;
        }
        // Smallest value allowed per length, indexed by length. C0 80 decodes to 0, below 0x80, so
        // it is rejected as overlong.
        static const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool bad = value < minimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF);
        out.push_back(bad ? kReplacement : value);
        i += length;
    }
    return out;
}

std::string utf32ToUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Replaced before the length is chosen, so a bad value is written as the three bytes of
        // U+FFFD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
