/*
 * Converts between UTF-8 bytes and UTF-16 units one code point at a time, with no state kept
 * between calls. Towards UTF-16, decodeOne consumes the bytes and its caller splits values beyond
 * the basic plane into surrogate pairs. Towards UTF-8, the caller first joins pairs and replaces
 * lone surrogates, so appendUtf8 is never handed one. Both loops consume at least one input
 * element per pass, so they end on malformed input too.
 */
#include "engine/platform/utf16.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads one code point at `i` and moves `i` past it; a malformed piece yields U+FFFD and moves past
// its longest valid-looking prefix (at least one byte), so the next character is not swallowed.
char32_t decodeOne(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra;
    char32_t value;
    char32_t minimum;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII; they end
    // in the last branch with stray continuation bytes and leads above 0xF4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so it is read next as a lead: E2 82 41
        // gives one U+FFFD, then 'A'.
        if (i >= text.size() || !isContinuation(static_cast<unsigned char>(text[i]))) return kReplacement;
        value = (value << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Checked only after all the bytes are consumed, so E0 80 80, which decodes to 0 and is below
    // 0x800, costs three bytes and gives one U+FFFD.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
    return value;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    // Enough for any input: sequences of one to three bytes give one unit, and those of four give
    // two.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = decodeOne(text, i);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // The 20 bits left after subtracting 0x10000 are halved: U+1F600 leaves 0xF600, giving
            // 0xD83D and 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* units, std::size_t length) {
    std::string out;
    // Only a lower bound, exact for ASCII; a single unit can need three bytes, and the string then
    // grows.
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t u = units[i];
        // The length test comes before the read of the next unit, so a high surrogate at the end
        // of the buffer counts as lone.
        if (isHighSurrogate(u) && i + 1 < length && isLowSurrogate(units[i + 1])) {
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& text) {
    return utf16ToUtf8(text.data(), text.size());
}

}  // namespace engine
